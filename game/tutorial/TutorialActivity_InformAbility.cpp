#include "game/tutorial/TutorialActivity_InformAbility.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialActivity_InformAbility::TutorialActivity_InformAbility(const TutorialScreen& screen)
    : TutorialActivity_Base(
          TutorialType::INFORM_ABILITY,
          {"既然來到了異世界，\n當然少不了魔法技能。", "右邊這些可以查看你所擁有的技能。",
           "輪到你的回合時，\n你可以在擲骰子前使用一個技能。",
           "不過魔力有限，\n因此技能都有一定的冷卻天數，\n必須等冷卻結束、\n魔力回滿才能使用技能。",
           "STOP"}),
      screen_(screen) {}

// "右邊這些": the buttons at the right of the screen, where the screen has them.
void TutorialActivity_InformAbility::SetTargetImage(TutorialAgent& agent) {
    if (screen_.abilityButtons != nullptr) {
        agent.CreateTeachImageChild(*screen_.abilityButtons);
    } else {
        agent.CreateTeachImageChild(TeachRect{201, -277, 500, 156});
    }
}

}  // namespace vb
