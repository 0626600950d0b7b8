#pragma once

#include "game/board/TileData.h"
#include "platform/json/EnumRange.h"

namespace vb {

// What a dragon-valley square holds, and what the whole valley holds.
enum class DVStatus : int { CRYSTAL = 0, MONSTER = 1, NOTHING = 2 };

template <>
struct EnumRange<DVStatus> {
    static constexpr int min = 0, max = 2;
};

// State of one dragon-valley square, saved with the stage.
struct DragonValleyTileData : TileData {
    using DVStatus = vb::DVStatus;

    DVStatus _this_status = DVStatus::NOTHING;

    template <class V>
    void Visit(V& v) {
        v("_this_status", _this_status);
    }

    DVStatus ThisStatus() const { return _this_status; }
    void SetThisStatus(DVStatus status) { _this_status = status; }

    bool operator==(const DragonValleyTileData& other) const {
        return _this_status == other._this_status;
    }
};

}  // namespace vb
