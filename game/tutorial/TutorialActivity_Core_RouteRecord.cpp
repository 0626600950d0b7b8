/*
 * Walks the player through the route record one line at a time. SetTargetImage adds the title
 * plate to the panel's highlights at the start, then OnLineIdxShown moves highlight and pulse
 * between the status box and the ad button as the lines appear. The handles in img_record and
 * img_blackmarketPT carry a highlight from the line that makes it to the line that removes it.
 */
#include "game/tutorial/TutorialActivity_Core_RouteRecord.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/panels/RouteRecordPanelCtrl.h"

namespace vb {

TutorialActivity_Core_RouteRecord::TutorialActivity_Core_RouteRecord(const TutorialScreen& screen,
                                                                     TutorialAgent& agent)
    : TutorialActivity_Panel(
          screen, TutorialType::CORE_ROUTE_RECORD,
          {"這是選區核心格子。", "當候選人經過某個選區核心，\n即達成該選區的競選行程。",
           "已達成的行程會對應選區的顏色\n記錄在這裡。",
           "達成競選行程時能獲得經費補助，\n是很重要的資金來源。",
           "當所有選區核心的行程都達成後，\n再回到競選總部便能完成\n一整趟行程，領取高額補助。",
           "按下BONUS並觀看廣告，\n還能夠再得到黑市贊助，\n獲得更多資金！",
           "每看一次廣告就能獲得\n黑市贊助點數1點，可用來\n升級技能。",
           "善用技能將會帶來很大的優勢，\n把握機會收集黑市贊助點數吧！", "STOP"},
          Look{.endOnConfirm = true, .endOnAd = true}),
      _TA(agent) {}

void TutorialActivity_Core_RouteRecord::SetTargetImage(TutorialAgent& agent) {
    TutorialActivity_Panel::SetTargetImage(agent);
    if (auto* panel = PanelAs<RouteRecordPanelCtrl>())
        agent.CreateTeachImageChild(panel->TitlePlate);
}

void TutorialActivity_Core_RouteRecord::OnLineIdxShown(int lineID) {
    // lineID counts from 0, so 2 is the third line, the one ending in 記錄在這裡.
    switch (lineID) {
        // The box stays at the top, beside the status box it points into and clear of the
        // panel's BONUS button that the later lines are about.
        case 2:
            if (screen_.routeRecordPlate != nullptr)
                img_record = _TA.CreateTeachImageChild(*screen_.routeRecordPlate);
            _TA.DoPingPong(screen_.routeRecordPlate);
            break;
        case 5:
            _TA.DestroyTeachImageChild(img_record);
            PulseAd();
            break;
        case 6:
            if (screen_.blackMarketPoints != nullptr)
                img_blackmarketPT = _TA.CreateTeachImageChild(*screen_.blackMarketPoints);
            _TA.StopPingPong();
            _TA.DoPingPong(screen_.blackMarketPoints);
            break;
        case 7:
            _TA.DestroyTeachImageChild(img_blackmarketPT);
            PulseAd();
            break;
        default:
            break;
    }
}

void TutorialActivity_Core_RouteRecord::PulseAd() {
    // The previous pulse is stopped before one starts on the ad button; AdNode() is null when the
    // panel has none.
    _TA.StopPingPong();
    _TA.DoPingPong(AdNode());
}

}  // namespace vb
