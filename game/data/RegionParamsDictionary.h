#pragma once

#include "game/board/BoardTypes.h"
#include "game/data/Parameters.h"
#include "platform/json/SerializableMap.h"

namespace vb {

// Per region: one candidate's own multipliers.
using RegionParamsDictionary = SerializableMap<Region, Parameters>;

}  // namespace vb
