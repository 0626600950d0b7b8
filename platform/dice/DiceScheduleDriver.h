#pragma once

#include "platform/clock/Scheduler.h"
#include "platform/dice/DiceWorld.h"

namespace vb {

// Advances a dice world on every frame of the scheduler for as long as it lives. The
// world turns the frame times into fixed steps, so the throw is the same at any frame rate.
class DiceScheduleDriver {
  public:
    DiceScheduleDriver(Scheduler& scheduler, DiceWorld& world);
    ~DiceScheduleDriver();
    DiceScheduleDriver(const DiceScheduleDriver&) = delete;
    DiceScheduleDriver& operator=(const DiceScheduleDriver&) = delete;

  private:
    Scheduler& scheduler_;
    Scheduler::Handle update_;
};

}  // namespace vb
