/*
 * Explains the reward for a finished route over its panel. The lesson takes its end from the
 * confirm button or a watched ad, in place of the end of the dialogue.
 */
#include "game/tutorial/TutorialActivity_HQ_RouteComplete.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/ui/panels/RouteCompletePanelCtrl.h"

namespace vb {

TutorialActivity_HQ_RouteComplete::TutorialActivity_HQ_RouteComplete(const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::HQ_ROUTE_COMPLETE,
          {"這是競選總部格子。",
           "終於跑完所有選區核心的行程了，\n現在回到總部這樣就算是\n完成一整趟競選行程了，辛苦啦！",
           "這是完成行程的獎勵，\n是高額的經費補助！\n這個金額真是天降甘霖呢～",
           "除了經費之外，完成行程的同時，\n也會將所有技能的冷卻天數歸零。",
           "不過可別以為跑一次行程就夠了，\n到投票前一刻都不能鬆懈！",
           "接下來將重啟一趟行程，\n繼續重新拜訪各地。\n角色頭像旁的記錄也會清空。",
           "那麼就趕快領取補助，\n繼續拜票去吧！\n按下BONUS並觀看廣告\n可獲得更多加倍的補助金額。"},
          Look{.endOnConfirm = true, .endOnAd = true}) {}

void TutorialActivity_HQ_RouteComplete::SetTargetImage(TutorialAgent& agent) {
    TutorialActivity_Panel::SetTargetImage(agent);
    // The title plate is an extra highlight besides the panel's usual ones, and is skipped if
    // another kind of panel is open.
    if (auto* panel = PanelAs<RouteCompletePanelCtrl>())
        agent.CreateTeachImageChild(panel->TitlePlate);
}

}  // namespace vb
