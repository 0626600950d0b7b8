/*
 * Compares the two dice for equality alone: 4 and 4 release, 4 and 5 punish.
 */
#include "game/events/supervisor/DetermineResultEvent.h"

#include "platform/log/Log.h"

namespace vb {

Supervisor::Feature DetermineResultEvent::DetermineResult(int dice0, int dice1) {
    Log::Info("DetermineResult");
    return dice0 == dice1 ? Supervisor::Feature::Release : Supervisor::Feature::Punishment;
}

}  // namespace vb
