#include "platform/dice/DieFaces.h"

#include <cmath>

namespace vb {

DieFaces::Up DieFaces::FaceUp(const DicePose& pose) {
    // The world's up axis (0, 1, 0) seen in the die's own frame: the second row of the
    // rotation matrix of the quaternion.
    const float x = pose.rotation[0], y = pose.rotation[1], z = pose.rotation[2],
                w = pose.rotation[3];
    const float local[3] = {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)};
    // Pips per local axis: {positive end, negative end}.
    constexpr int kPips[3][2] = {{3, 4}, {1, 6}, {2, 5}};
    int axis = 0;
    for (int i = 1; i < 3; ++i) {
        if (std::fabs(local[i]) > std::fabs(local[axis])) axis = i;
    }
    return {kPips[axis][local[axis] >= 0 ? 0 : 1], std::fabs(local[axis])};
}

}  // namespace vb
