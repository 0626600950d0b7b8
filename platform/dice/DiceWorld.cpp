/*
 * Simulates dice in a Bullet world with a floor and optional walls. Step collects frame time and
 * spends it in fixed steps; each one prepares the dice, advances the physics, reports contacts
 * that have just begun and then tells each die whether it is on the floor. Contacts are traced
 * back to dice through the Tag in each body's user pointer, so every body added to this world must
 * carry one.
 */
#include "platform/dice/DiceWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

namespace vb {

namespace {

constexpr btScalar kGravity = -9.81;
constexpr btScalar kFloorFriction = 0.6;
constexpr btScalar kFloorRestitution = 0.4;
constexpr float kWallHeight = 6;
// Closer than this counts as touching.
constexpr btScalar kTouchDistance = 0.005;
// A handful of bodies needs small pools, which keeps making a world cheap.
constexpr int kPoolSize = 64;

}  // namespace

DiceWorld::DiceWorld(bool walls) {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    // Built in order of dependency: the dispatcher uses the configuration, and the world keeps raw
    // pointers to all four parts, so they must outlive it.
    config_ = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get());
    world_->setGravity(btVector3(0, kGravity, 0));
    const float w = kTrayHalfWidth;
    // Half extents: a centre at -0.5 with half height 0.5 puts the floor's top at y = 0. The extra
    // 1 carries it under the walls, which are 1 thick with their inner faces at w.
    const float floor_half[3] = {w + 1, 0.5f, w + 1}, floor_centre[3] = {0, -0.5f, 0};
    AddStatic(floor_half, floor_centre, "Floor");
    if (!walls) return;
    const float h = kWallHeight / 2;
    const float x_half[3] = {0.5f, h, w}, z_half[3] = {w, h, 0.5f};
    const float east[3] = {w + 0.5f, h, 0}, west[3] = {-w - 0.5f, h, 0};
    const float north[3] = {0, h, w + 0.5f}, south[3] = {0, h, -w - 0.5f};
    AddStatic(x_half, east, "Wall");
    AddStatic(x_half, west, "Wall");
    AddStatic(z_half, north, "Wall");
    AddStatic(z_half, south, "Wall");
}

DiceWorld::~DiceWorld() {
    // Bodies go while the world still exists, since it holds only raw pointers to them.
    dice_.clear();
    for (auto& body : statics_)
        world_->removeRigidBody(body.get());
}

void DiceWorld::AddStatic(const float half[3], const float centre[3], const char* tag) {
    auto shape = std::make_unique<btBoxShape>(btVector3(half[0], half[1], half[2]));
    // Mass 0 makes the body static in Bullet, so it needs no inertia or motion state.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
    info.m_startWorldTransform.setOrigin(btVector3(centre[0], centre[1], centre[2]));
    info.m_friction = kFloorFriction;
    info.m_restitution = kFloorRestitution;
    auto body = std::make_unique<btRigidBody>(info);
    // Allocated separately so that the user pointer stays valid when the vector grows. The null
    // die marks scenery, which FindTouches does not notify.
    static_tags_.push_back(std::make_unique<Die::Tag>(Die::Tag{tag, nullptr}));
    body->setUserPointer(static_tags_.back().get());
    world_->addRigidBody(body.get());
    static_shapes_.push_back(std::move(shape));
    statics_.push_back(std::move(body));
}

Die& DiceWorld::AddDie(const float position[3], Random& random) {
    // One box shape, made on first use, serves all dice. Each die is held by pointer, so the
    // returned reference survives later additions.
    if (!die_shape_) {
        const btScalar half = kDieSize / 2;
        die_shape_ = std::make_unique<btBoxShape>(btVector3(half, half, half));
    }
    dice_.push_back(std::make_unique<Die>(*world_, *die_shape_, position, random));
    return *dice_.back();
}

void DiceWorld::Step(double dt) {
    // A little slack so that frame times that add up to a step do not lose it to rounding.
    constexpr double kSlack = 1e-9;
    pending_ += dt;
    // A frame of 2.5 steps runs two and leaves half a step pending for the next call. The slack
    // can leave pending_ a hair below zero, which the next frame makes up.
    while (pending_ + kSlack >= kStep) {
        pending_ -= kStep;
        StepFixed();
    }
}

void DiceWorld::StepFixed() {
    for (auto& die : dice_)
        die->BeforeStep();
    // With 0 substeps Bullet advances by exactly this time and does no splitting or interpolation
    // of its own.
    world_->stepSimulation(kStep, 0);
    ++steps_;
    std::vector<Touch> touches = FindTouches();
    for (const Touch& t : touches) {
        // Only contacts absent from the previous step are reported, so a die resting on the floor
        // is told once, and again only after it has left.
        if (std::find(touches_.begin(), touches_.end(), t) == touches_.end()) {
            t.die->Touched(static_cast<const Die::Tag*>(t.other->getUserPointer())->name);
        }
    }
    touches_ = std::move(touches);
    for (auto& die : dice_) {
        const bool on_floor = std::any_of(touches_.begin(), touches_.end(), [&](const Touch& t) {
            // The text must match the tag the constructor gives the floor, or no die would count
            // as lying on it.
            return t.die == die.get() &&
                   static_cast<const Die::Tag*>(t.other->getUserPointer())->name == "Floor";
        });
        die->AfterStep(on_floor);
    }
}

std::vector<DiceWorld::Touch> DiceWorld::FindTouches() const {
    std::vector<Touch> touches;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        bool touching = false;
        for (int p = 0; p < m->getNumContacts() && !touching; ++p) {
            // A manifold can exist while the bodies are merely near each other, so at least one
            // contact point must be close enough.
            touching = m->getContactPoint(p).getDistance() < kTouchDistance;
        }
        if (!touching) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Both dice of a die-to-die contact hear it.
        if (Die* die = static_cast<const Die::Tag*>(a->getUserPointer())->die) {
            touches.push_back({die, b});
        }
        if (Die* die = static_cast<const Die::Tag*>(b->getUserPointer())->die) {
            touches.push_back({die, a});
        }
    }
    return touches;
}

}  // namespace vb
