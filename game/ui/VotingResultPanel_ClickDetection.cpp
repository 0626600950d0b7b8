/*
 * Passes the borrowed button's clicks on to OnClickedEvent; the handler captures this.
 */
#include "game/ui/VotingResultPanel_ClickDetection.h"

namespace vb {

VotingResultPanel_ClickDetection::VotingResultPanel_ClickDetection(ui::Button& button)
    : button_(button) {
    button.onClick.Add([this] { Click(); });
}

}  // namespace vb
