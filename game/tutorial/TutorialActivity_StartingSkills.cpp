/*
 * Holds the black market lines; the highlight comes from titlePlate through GetTargetImage, which
 * returns null until the agent sets it.
 */
#include "game/tutorial/TutorialActivity_StartingSkills.h"

namespace vb {

TutorialActivity_StartingSkills::TutorialActivity_StartingSkills()
    : TutorialActivity_Base(
          TutorialType::STARTING_SKILLS,
          {"在第一次打完選戰之後，再次挑戰選戰時，便可以進入到黑市的魔法卷軸商店。",
           "黑市可以買到各種禁忌魔法卷軸，\n來這裡和商人們打好關係，\n觀看他們的廣告，\n就能在選戰"
           "一開始增加優勢！",
           "（包裝得這麼漂亮，\n簡單來說就是看廣告可以\n啟動開場外掛技能啦。）",
           "欸欸，這可不是什麼作弊或奧步，\n選舉本來就是黑白混雜的嘛～", "STOP"}) {}

}  // namespace vb
