#pragma once

#include "platform/dice/DicePose.h"

namespace vb {

// The pips of our die, by the die's local axes (a right-handed die: 1, 2, 3 run
// counter-clockwise around their shared corner, and opposite faces sum to 7):
//   +Y 1   +Z 2   +X 3   -X 4   -Z 5   -Y 6
// A die shows the face that points up; the face on the floor is its opposite.
class DieFaces {
  public:
    // The face pointing most nearly up, and how nearly: the cosine between its normal
    // and the world's up axis (1 when the die lies flat).
    struct Up {
        int value = 0;
        float alignment = 0;
    };
    static Up FaceUp(const DicePose& pose);

    // The opposite face's value: the one lying on the floor when `value` shows.
    static int Opposite(int value) { return 7 - value; }
};

}  // namespace vb
