#pragma once

namespace vb {

// Where a die is and how it is turned: a position and a unit quaternion (x, y, z, w).
// Plain floats so that drawing and recorded throws need no physics headers.
struct DicePose {
    float position[3] = {0, 0, 0};
    float rotation[4] = {0, 0, 0, 1};
};

}  // namespace vb
