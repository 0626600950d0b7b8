#pragma once

#include "game/board/BoardTypes.h"
#include "platform/json/SerializableMap.h"

namespace vb {

// Per region: the region's district core has been visited on the current campaign route.
using RouteDictionary = SerializableMap<Region, bool>;

}  // namespace vb
