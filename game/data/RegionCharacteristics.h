#pragma once

#include <string>

#include "game/board/BoardTypes.h"
#include "game/data/Parameters.h"

namespace vb {

// One region of a stage: its name, popularity per money and the multipliers every candidate
// starts with there.
class RegionCharacteristics {
  public:
    vb::Region _region = vb::Region::NONE;
    std::string _region_name;
    Parameters _default_params;
    float _region_CP = 0;

    vb::Region Region() const { return _region; }
    void SetRegion(vb::Region region) { _region = region; }
    const std::string& Region_name() const { return _region_name; }
    float Region_CP() const { return _region_CP; }
    void SetRegion_CP(float cp) { _region_CP = cp; }
    // A fresh copy every time, so a candidate's changes never reach the content.
    Parameters Default_params() const { return _default_params.Clone(); }
};

}  // namespace vb
