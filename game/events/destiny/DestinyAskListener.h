#pragma once

#include <string>

namespace vb {

struct DestinyBaseEvent;
struct DestinyResult;
class DestinyTileEventHandler;

// Answers the asks of a destiny square beside the stage screen: the opponent's decisions on
// its turns, a tutorial agent on the user's. Each answer it does not give is ignored.
class DestinyAskListener {
  public:
    virtual ~DestinyAskListener() = default;

    // The square's event starts (true) or ends (false) with this listener attached.
    virtual void SetupListeners(DestinyTileEventHandler*, bool /*setup*/) {}

    virtual void AskAcceptDestiny(DestinyTileEventHandler*, const DestinyBaseEvent&) {}
    virtual void GetDestinyResult(DestinyTileEventHandler*, const std::string& /*eventTitle*/,
                                  const DestinyResult&) {}
};

}  // namespace vb
