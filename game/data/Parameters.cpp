/*
 * Scales a region's multipliers in place after a shared range test. A refused call changes
 * nothing: when either factor of a pair is out of range, neither is applied.
 */
#include "game/data/Parameters.h"

#include "platform/log/Log.h"

namespace vb {

namespace {

// Both ends count as inside, so 0.5 and its reciprocal 2 are both accepted and a halving can be
// undone. NaN compares false and is therefore refused.
bool FactorInRange(float f) {
    return f >= 0.5f && f <= 2.0f;
}

}  // namespace

bool Parameters::InRange(float money, float pop) {
    if (FactorInRange(money) && FactorInRange(pop)) return true;
    Log::Error("params must be greater than 0.5 and lesser than 2.0f");
    return false;
}

void Parameters::MultiplyOwnerParams(float money, float pop) {
    if (!InRange(money, pop)) return;
    owner_cost_money_mul *= money;
    owner_cost_pop_mul *= pop;
}

void Parameters::MultiplyTrespassParams(float money, float pop) {
    if (!InRange(money, pop)) return;
    trespass_money_discount *= money;
    trespass_pop_discount *= pop;
}

void Parameters::MultiplyGrabParams(float money, float pop) {
    if (!InRange(money, pop)) return;
    grab_money_discount *= money;
}

void Parameters::MultiplyOccupyDiscount(float money) {
    if (!InRange(money)) return;
    occupy_money_discount *= money;
}

void Parameters::MultiplyLoyaltyParams(float money, float pop) {
    if (!InRange(money, pop)) return;
    loyalty_money_mul *= money;
    loyalty_pop_mul *= pop;
}

void Parameters::MultiplyUpgradeDiscount(float money) {
    if (!InRange(money)) return;
    upgrade_discount *= money;
}

}  // namespace vb
