#pragma once

#include "platform/events/Event.h"

namespace vb {

// One face probe of a die. It sits on the face opposite the one it stands for, so while it
// touches the floor the die shows number.
class DiceSideCheck {
  public:
    explicit DiceSideCheck(int number = 0) : number(number) {}

    int number;
    Event<int> OnDiceLandEvent;

    // The probe is on the floor.
    void OnFloorContact() { OnDiceLandEvent.Invoke(number); }
};

}  // namespace vb
