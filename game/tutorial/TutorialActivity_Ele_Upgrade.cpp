/*
 * Supplies lines and one box over the upgrade panel; with no end flag set, the lesson ends with
 * its dialogue.
 */
#include "game/tutorial/TutorialActivity_Ele_Upgrade.h"

namespace vb {

TutorialActivity_Ele_Upgrade::TutorialActivity_Ele_Upgrade(const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::ELE_INFORMUPGRADE,
          {"停留在我方票倉時，\n如果經費足夠的話，\n可以對票倉進行升級。", "STOP"},
          Look{.rects = {TeachRect{190, 30, 495, 387}}}) {}

}  // namespace vb
