/*
 * Supplies three lines and one box over the upgrade panel; confirm and cancel both end it, so
 * declining the upgrade still completes the lesson.
 */
#include "game/tutorial/TutorialActivity_Gen_Upgrade.h"

namespace vb {

TutorialActivity_Gen_Upgrade::TutorialActivity_Gen_Upgrade(const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::GEN_UPGRADE,
          {"升級票倉就是繼續砸錢掃街拜票，\n鞏固民心，提升打擊效果。",
           "下次對手誤闖時，\n便必須支付我方更多的\n金錢和支持度。", "趕快升級看看吧！"},
          Look{.rects = {TeachRect{190, 30, 495, 387}},
               .pulseConfirm = true,
               .endOnConfirm = true,
               .endOnCancel = true}) {}

}  // namespace vb
