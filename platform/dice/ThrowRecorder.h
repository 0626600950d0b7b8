#pragma once

#include <optional>

#include "platform/dice/RecordedThrow.h"
#include "platform/random/Random.h"

namespace vb {

// Throws one die with the physics and keeps what it did as a recorded throw.
class ThrowRecorder {
  public:
    static constexpr int kRate = 30;

    // nullopt if the die did not come to rest in time.
    static std::optional<RecordedThrow> Record(Random& random);
};

}  // namespace vb
