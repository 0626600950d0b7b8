#include "game/events/core/SellCrystalEvent.h"

#include <algorithm>
#include <climits>

#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

int SellCrystalEvent::SellCrystal(PlayerSessionDataManager& P, const StageData& stage,
                                  int crystal_num) {
    P.SetCrystalNum(0);
    // In 64 bits: a large authored price saturates instead of wrapping.
    const long long money = static_cast<long long>(crystal_num) * stage.Crystal_money();
    const int paid = static_cast<int>(std::clamp<long long>(money, INT_MIN, INT_MAX));
    P.Cost_or_Earn(paid, 0);
    return paid;
}

}  // namespace vb
