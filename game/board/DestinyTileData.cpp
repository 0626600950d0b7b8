/*
 * Looks up a destiny event by index; until SetupEvents has run the count is 0, so any index is
 * refused.
 */
#include "game/board/DestinyTileData.h"

#include "platform/log/Log.h"

namespace vb {

const DestinyBaseEvent* DestinyTileData::GetEvent(int idx) const {
    if (idx < 0 || idx >= GetEventCount()) {
        Log::Errorf("Failed to access destiny events due to index {0} out of range!", idx);
        return nullptr;
    }
    return &(*events)[static_cast<std::size_t>(idx)];
}

}  // namespace vb
