/*
 * Carries out an alliance decision on the candidate's ally list and moves the ally's effect along
 * with it. The notification then goes through the instance registered for the current thread.
 * Without a live instance the change is still made, but nothing is raised.
 */
#include "game/events/core/FormAllianceEvent.h"

#include "game/abilities/AllyEffects.h"
#include "game/data/AllyBaseData.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/log/Log.h"

namespace vb {

thread_local FormAllianceEvent* FormAllianceEvent::self_ = nullptr;

FormAllianceEvent::FormAllianceEvent() {
    self_ = this;
}

FormAllianceEvent::~FormAllianceEvent() {
    // A newer instance may have taken the slot, and destroying an older one must not unregister
    // it.
    if (self_ == this) self_ = nullptr;
}

FormAllianceEvent* FormAllianceEvent::self() {
    return self_;
}

void FormAllianceEvent::FormAlliance(PlayerSessionDataManager& P, const AllyBaseData& ally,
                                     AllianceStatus status) {
    // Read before the list changes, so an ally already held does not get its effect twice.
    const bool held = P.FindAlly(&ally);
    if (status == AllianceStatus::CAN_BREAK) {
        Log::Info("和" + ally.character_name() + "解除結盟");
        P.RemoveAlly(&ally);
        if (held) AllyEffects::Apply(ally, P, false);
    } else if (status == AllianceStatus::CAN_FORM) {
        P.AddAlly(&ally);
        if (!held && P.FindAlly(&ally)) AllyEffects::Apply(ally, P, true);
    }
    if (FormAllianceEvent* notice = self()) notice->OnFormAllianceEvent.Invoke(P, ally, status);
}

}  // namespace vb
