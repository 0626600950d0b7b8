#include "platform/dice/Die.h"

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/dice/DieFaces.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr btScalar kMass = 1;
constexpr btScalar kFriction = 0.6;
constexpr btScalar kRestitution = 0.3;
constexpr btScalar kLinearDamping = 0.05;
constexpr btScalar kAngularDamping = 0.1;
// A drawn torque acts for one 50 Hz tick, as a push of the hand would.
constexpr btScalar kTorqueImpulse = 0.02;
// Faster spins than this only blur; the hold caps them.
constexpr btScalar kMaxHeldSpin = 15;
constexpr btScalar kStillSpeed = 0.05;
constexpr btScalar kStillSpin = 0.2;
// A face this nearly level counts as lying on the floor (about 8 degrees).
constexpr float kFlat = 0.99f;

}  // namespace

Die::Die(btDiscreteDynamicsWorld& world, btCollisionShape& shape, const float position[3],
         Random& random)
    : world_(world), random_(random) {
    btTransform start;
    start.setIdentity();
    start.setOrigin(btVector3(position[0], position[1], position[2]));
    motion_ = std::make_unique<btDefaultMotionState>(start);
    btVector3 inertia;
    shape.calculateLocalInertia(kMass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kMass, motion_.get(), &shape, inertia);
    info.m_friction = kFriction;
    info.m_restitution = kRestitution;
    info.m_linearDamping = kLinearDamping;
    info.m_angularDamping = kAngularDamping;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(&tag_);
    body_->setActivationState(DISABLE_DEACTIVATION);
    world_.addRigidBody(body_.get());
}

Die::~Die() {
    world_.removeRigidBody(body_.get());
}

void Die::Start() {
    started_ = true;
    TurnToRandomFace();
    body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body_->setGravity(btVector3(0, 0, 0));
}

DicePose Die::Pose() const {
    const btTransform& t = body_->getWorldTransform();
    const btVector3& p = t.getOrigin();
    const btQuaternion q = t.getRotation();
    return {{float(p.x()), float(p.y()), float(p.z())},
            {float(q.x()), float(q.y()), float(q.z()), float(q.w())}};
}

void Die::BeforeStep() {
    if (!started_ || rolled_) return;
    if (step_ == kReleaseStep) {
        rolled_ = true;
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(world_.getGravity());
        return;
    }
    if (step_ % kSpinEverySteps == 0) Spin(-100);
}

void Die::AfterStep(bool on_floor) {
    if (!started_ || Stopped()) return;
    ++step_;
    if (!rolled_) return;
    still_steps_ = Still() ? still_steps_ + 1 : 0;
    ++unsettled_steps_;
    if (still_steps_ >= kRestSteps) {
        const DieFaces::Up up = DieFaces::FaceUp(Pose());
        if (on_floor && up.alignment >= kFlat) {
            value_ = up.value;
            OnStopped.Invoke(value_);
            return;
        }
        Kick();
    } else if (unsettled_steps_ >= kSettleSteps) {
        Kick();
    }
}

void Die::Touched(std::string_view tag) {
    OnContact.Invoke(tag);
}

void Die::TurnToRandomFace() {
    // Picked up any of the 24 ways a cube can lie square. The cube looks the same each way,
    // so the throw that follows moves the same and only the pips differ: each face is
    // equally likely whatever the torques do.
    const btScalar s = std::sqrt(btScalar(0.5));
    const btQuaternion kFaceUp[6] = {{0, 0, 0, 1},  {1, 0, 0, 0},  {0, 0, s, s},
                                     {0, 0, -s, s}, {-s, 0, 0, s}, {s, 0, 0, s}};
    const int way = random_.Range(0, 24);
    const btQuaternion turn(btVector3(0, 1, 0), SIMD_HALF_PI * btScalar(way % 4));
    btTransform t = body_->getWorldTransform();
    t.setRotation(turn * kFaceUp[way / 4]);
    body_->setWorldTransform(t);
    motion_->setWorldTransform(t);
}

void Die::Spin(int x_lo) {
    const int x = random_.Range(x_lo, 100);
    const int y = random_.Range(0, 100);
    const int z = random_.Range(0, 100);
    body_->applyTorqueImpulse(btVector3(x, y, z) * kTorqueImpulse);
    if (!rolled_) {
        const btVector3 spin = body_->getAngularVelocity();
        if (spin.length() > kMaxHeldSpin)
            body_->setAngularVelocity(spin.normalized() * kMaxHeldSpin);
    }
}

bool Die::Still() const {
    return body_->getLinearVelocity().length2() < kStillSpeed * kStillSpeed &&
           body_->getAngularVelocity().length2() < kStillSpin * kStillSpin;
}

void Die::Kick() {
    Log::Info("stucked");
    still_steps_ = 0;
    unsettled_steps_ = 0;
    Spin(0);
}

}  // namespace vb
