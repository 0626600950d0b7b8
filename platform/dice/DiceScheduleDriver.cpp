/*
 * Steps the world from an EveryFrame update, cancelled on destruction because its callback refers
 * to the world.
 */
#include "platform/dice/DiceScheduleDriver.h"

namespace vb {

DiceScheduleDriver::DiceScheduleDriver(Scheduler& scheduler, DiceWorld& world)
    : scheduler_(scheduler),
      update_(scheduler.EveryFrame([&world](double dt) { world.Step(dt); })) {}

DiceScheduleDriver::~DiceScheduleDriver() {
    scheduler_.Cancel(update_);
}

}  // namespace vb
