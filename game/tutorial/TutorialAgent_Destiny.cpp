/*
 * Arms the destiny lesson at setup if it is unrecorded, then lets both callbacks run into one
 * guarded step that teaches it.
 */
#include "game/tutorial/TutorialAgent_Destiny.h"

namespace vb {

TutorialAgent_Destiny::TutorialAgent_Destiny(TutorialManager& manager) : TutorialAgent(manager) {}

void TutorialAgent_Destiny::SetupListeners(DestinyTileEventHandler*, bool setup) {
    armed_ = setup && !Recorded(TutorialType::DESTINY);
}

void TutorialAgent_Destiny::AskAcceptDestiny(DestinyTileEventHandler*, const DestinyBaseEvent&) {
    Teach();
}

void TutorialAgent_Destiny::GetDestinyResult(DestinyTileEventHandler*, const std::string&,
                                             const DestinyResult&) {
    Teach();
}

void TutorialAgent_Destiny::Teach() {
    if (!armed_) return;
    // Cleared before teaching, so a result that follows the message in the same setup stops at the
    // check above.
    armed_ = false;
    TeachActivity(destinyActivity);
}

}  // namespace vb
