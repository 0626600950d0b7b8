#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"

namespace vb {

struct DestinyResult;

// A destiny result during a stage: whose money and popularity change, by how much, and the
// payment. Outside a stage (the record book) the amounts are the defaults and the target is
// taken as written.
class DestinyPayout {
  public:
    // The candidate whose money and popularity change.
    static int GetTargetIdx(const DestinyResult& r);
    static int Money(const DestinyResult& r);
    static int Popularity(const DestinyResult& r);
    // Pays the result, times Post_ad_multiplier after a watched ad.
    static void DoResult(const DestinyResult& r, bool ad);
    static void Do_Cost_or_Earn(const DestinyResult& r, float multiplier);

  private:
    // A share of the target's amount within range, or fallback.
    static int Share(const DestinyResult& r, float ratio, std::int32_t fallback, Vector2 range,
                     bool money);
};

}  // namespace vb
