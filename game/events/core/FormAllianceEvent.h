#pragma once

#include "game/events/core/AllianceStatus.h"
#include "platform/events/Event.h"

namespace vb {

class PlayerSessionDataManager;
struct AllyBaseData;

// Forming or breaking an alliance at a core. One instance per stage carries the
// notification; the rule raises it through self(), so a rule run on its own raises nothing.
class FormAllianceEvent {
  public:
    FormAllianceEvent();
    ~FormAllianceEvent();
    FormAllianceEvent(const FormAllianceEvent&) = delete;
    FormAllianceEvent& operator=(const FormAllianceEvent&) = delete;

    // The live instance of this thread, or none.
    static FormAllianceEvent* self();

    // Raised after every FormAlliance, whatever the status, with its candidate, ally and status.
    Event<const PlayerSessionDataManager&, const AllyBaseData&, AllianceStatus> OnFormAllianceEvent;

    // CAN_BREAK removes the ally from P and undoes its effect, CAN_FORM adds it and applies
    // the effect, CANNOT_FORM does nothing. The effect moves only with the ally list: a
    // refused add or a missing ally leaves the multipliers alone.
    static void FormAlliance(PlayerSessionDataManager& P, const AllyBaseData& ally,
                             AllianceStatus status);

  private:
    static thread_local FormAllianceEvent* self_;
};

}  // namespace vb
