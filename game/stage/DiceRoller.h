#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/stage/DiceAnimationEndCtrl.h"
#include "game/stage/DiceSideCheck.h"
#include "game/stage/DiceSoundCtrl.h"
#include "platform/dice/Die.h"
#include "platform/events/Subscription.h"

namespace vb {

// One die of a roll. A physical die is a body in the roll's tray: the tray holds, spins,
// releases and kicks it (a die that rests without a face flat on the floor is kicked
// again), and the die reports through the probe of the face it shows. A scripted die has
// no body and plays a recorded throw instead.
class DiceRoller {
  public:
    explicit DiceRoller(Die& body);
    // Drawn offset_x to the side of the tray's centre, where the throws were recorded.
    DiceRoller(Scheduler& scheduler, const RecordedThrow* clip, float offset_x);
    DiceRoller(const DiceRoller&) = delete;
    DiceRoller& operator=(const DiceRoller&) = delete;

    // The physical body; none for a scripted die.
    Die* const rb;
    std::array<DiceSideCheck, 6> sideChecks{DiceSideCheck(1), DiceSideCheck(2), DiceSideCheck(3),
                                            DiceSideCheck(4), DiceSideCheck(5), DiceSideCheck(6)};
    // Raised once with the value shown, when a physical die has come to rest.
    Event<int> OnDiceStoppedRollingEvent;

    // The scripted die's animation; none for a physical die.
    DiceAnimationEndCtrl* AnimationEnd() const { return animation_.get(); }
    // Where to draw the die.
    DicePose Pose() const;
    // The face the die shows once it has come to rest (a scripted die: its throw is over);
    // 0 while it is still rolling.
    int RestingFace() const;

  private:
    void OnDiceLand(int number);

    DiceSoundCtrl sound_;
    std::unique_ptr<DiceAnimationEndCtrl> animation_;
    float offset_x_ = 0;
    bool reported_ = false;
    int face_ = 0;
    std::vector<Subscription> subscriptions_;
};

}  // namespace vb
