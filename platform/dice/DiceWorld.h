#pragma once

#include <memory>
#include <vector>

#include "platform/dice/Die.h"

class btBoxShape;
class btBroadphaseInterface;
class btCollisionObject;
class btCollisionDispatcher;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btRigidBody;
class btSequentialImpulseConstraintSolver;

namespace vb {

// The dice tray: a Bullet world with a floor tagged "Floor", walls tagged "Wall" that keep
// the dice on it, and the dice. It advances in fixed steps only, whatever time it is
// given, so the same draws always give the same throw.
class DiceWorld {
  public:
    static constexpr double kStep = Die::kStep;
    static constexpr float kDieSize = 1;
    static constexpr float kTrayHalfWidth = 4;
    static constexpr float kDropHeight = 3;

    explicit DiceWorld(bool walls = true);
    ~DiceWorld();
    DiceWorld(const DiceWorld&) = delete;
    DiceWorld& operator=(const DiceWorld&) = delete;

    // A die at rest at the given position, not yet started.
    Die& AddDie(const float position[3], Random& random);
    const std::vector<std::unique_ptr<Die>>& Dice() const { return dice_; }

    // Runs as many fixed steps as fit into the time given so far.
    void Step(double dt);
    void StepFixed();
    // Seconds simulated.
    double Time() const { return steps_ * kStep; }

  private:
    struct Touch {
        Die* die;
        const btCollisionObject* other;
        bool operator==(const Touch&) const = default;
    };

    void AddStatic(const float half[3], const float centre[3], const char* tag);
    std::vector<Touch> FindTouches() const;

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btBoxShape> die_shape_;
    std::vector<std::unique_ptr<btBoxShape>> static_shapes_;
    std::vector<std::unique_ptr<Die::Tag>> static_tags_;
    std::vector<std::unique_ptr<btRigidBody>> statics_;
    std::vector<std::unique_ptr<Die>> dice_;
    std::vector<Touch> touches_;
    double pending_ = 0;
    long long steps_ = 0;
};

}  // namespace vb
