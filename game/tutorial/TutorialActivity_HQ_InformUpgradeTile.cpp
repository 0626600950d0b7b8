/*
 * Supplies lines and one box for the upgrade at headquarters; the look has no end flag, so the
 * dialogue ends the lesson.
 */
#include "game/tutorial/TutorialActivity_HQ_InformUpgradeTile.h"

namespace vb {

TutorialActivity_HQ_InformUpgradeTile::TutorialActivity_HQ_InformUpgradeTile(
    const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::HQ_INFORMUPGRADE_TILE,
          {"停留在競選總部時，\n如果經費足夠的話，\n可以對任一個自己的票倉進行升級。", "STOP"},
          Look{.rects = {TeachRect{190, 30, 495, 387}}}) {}

}  // namespace vb
