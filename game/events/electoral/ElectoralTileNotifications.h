#pragma once

#include "platform/events/Event.h"

namespace vb {

class ElectoralTile;

// The notifications of the electoral square rules, one set per stage: the board effects
// listen to them. The rules raise them through self(), so a stage without this set (a rule
// tested on its own) simply raises nothing.
class ElectoralTileNotifications {
  public:
    ElectoralTileNotifications();
    ~ElectoralTileNotifications();
    ElectoralTileNotifications(const ElectoralTileNotifications&) = delete;
    ElectoralTileNotifications& operator=(const ElectoralTileNotifications&) = delete;

    // The live set of this thread, or none.
    static ElectoralTileNotifications* self();

    // A square was occupied (OccupyTileEvent), grabbed (GrabTileEvent), upgraded
    // (UpgradeTileEvent).
    Event<ElectoralTile*> OnOccuptTileEvent;
    Event<ElectoralTile*> OnGrabTileEvent;
    Event<ElectoralTile*> OnUpgradeTileEvent;

  private:
    static thread_local ElectoralTileNotifications* self_;
};

}  // namespace vb
