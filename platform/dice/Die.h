#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/dice/DicePose.h"
#include "platform/events/Event.h"
#include "platform/random/Random.h"

class btCollisionShape;
class btDiscreteDynamicsWorld;
class btRigidBody;
struct btDefaultMotionState;

namespace vb {

// One physical die and its throw: it hangs without gravity and is spun by random torques
// until it is released, then falls, and reports the face it shows once it rests flat on
// the floor. A die that rests any other way (on an edge, against a wall, on another die)
// or never settles is kicked again. Time is counted in the world's fixed steps.
class Die {
  public:
    // What a body is, kept as the body's user data: "Floor", "Wall" or "Dice".
    struct Tag {
        std::string name;
        Die* die = nullptr;
    };

    Die(btDiscreteDynamicsWorld& world, btCollisionShape& shape, const float position[3],
        Random& random);
    ~Die();
    Die(const Die&) = delete;
    Die& operator=(const Die&) = delete;

    // Starts holding and spinning the die.
    void Start();
    // True once gravity has been switched on.
    bool Rolled() const { return rolled_; }
    // True once the die has reported its face.
    bool Stopped() const { return value_ != 0; }
    // The face reported, 0 before.
    int Value() const { return value_; }
    DicePose Pose() const;

    // Raised once with the face the die shows when it has come to rest on the floor.
    Event<int> OnStopped;
    // Raised whenever the die starts touching another body, with that body's tag.
    Event<std::string_view> OnContact;

    // The world's fixed step, and the throw's times in steps of it.
    static constexpr int kStepsPerSecond = 120;
    static constexpr double kStep = 1.0 / kStepsPerSecond;
    static constexpr int kSpinEverySteps = kStepsPerSecond / 10;  // 0.1 s
    static constexpr int kReleaseStep = kStepsPerSecond / 2;      // 0.5 s
    static constexpr int kRestSteps = kStepsPerSecond / 10;       // still 0.1 s: at rest
    static constexpr int kSettleSteps = kStepsPerSecond * 6;      // kicked if unsettled by 6 s

  private:
    friend class DiceWorld;

    // Driven by the world around each fixed step.
    void BeforeStep();
    void AfterStep(bool on_floor);
    void Touched(std::string_view tag);
    void TurnToRandomFace();
    void Spin(int x_lo);
    bool Still() const;
    void Kick();

    btDiscreteDynamicsWorld& world_;
    Random& random_;
    Tag tag_{"Dice", this};
    std::unique_ptr<btDefaultMotionState> motion_;
    std::unique_ptr<btRigidBody> body_;
    bool started_ = false;
    bool rolled_ = false;
    int value_ = 0;
    int step_ = 0;
    int still_steps_ = 0;
    int unsettled_steps_ = 0;
};

}  // namespace vb
