#pragma once

#include "game/data/TileCase.h"
#include "platform/json/SerializableMap.h"

namespace vb {

// The opponent's weight for each situation; tuning content of the game file.
struct OpponentAI_TileEvaluateTable {
    SerializableMap<TileCase, float> table;
};

}  // namespace vb
