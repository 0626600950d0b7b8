#pragma once

#include <string>
#include <vector>

#include "platform/events/Subscription.h"

namespace vb {

class StageScene;

// Watches a stage being played for states the rules must never reach: money or popularity
// past their limits, crystals outside 0 to 9, a square's owner outside -1 to 1 or its level
// outside 0 to 4, turns that do not alternate, a countdown that does not fall by exactly one
// a day. Checks at every turn start and every change of a candidate's figures; the soak and
// the simulator read what it found.
class SessionInvariants {
  public:
    explicit SessionInvariants(StageScene& scene);
    SessionInvariants(const SessionInvariants&) = delete;
    SessionInvariants& operator=(const SessionInvariants&) = delete;

    // Every check once more (at the end of a stage).
    void CheckNow();
    const std::vector<std::string>& Violations() const { return violations_; }
    bool Ok() const { return violations_.empty(); }

  private:
    void OnTurnStart(int who);
    void CheckPlayers();
    void CheckSquares();
    void Report(std::string text);

    StageScene& scene_;
    std::vector<std::string> violations_;
    std::vector<Subscription> subscriptions_;
    int last_who_ = -1;
    int last_countdown_ = -1;
};

}  // namespace vb
