/*
 * Checks how the multiply operations of Parameters change its factors and refuse values out of
 * range, and that a region hands out independent copies of its defaults. The table kOps describes
 * each operation by the fields it may change, and two tests run through it with the distinct
 * values from Distinct.
 */
#include "game/data/Parameters.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/data/RegionCharacteristics.h"
#include "platform/log/Log.h"

namespace vb {
namespace {

constexpr const char* kRangeError = "params must be greater than 0.5 and lesser than 2.0f";

// One multiply operation and the fields it changes (nullptr: the factor changes nothing).
struct MultiplyOp {
    const char* name;
    // Gives all operations one signature. Those with a single factor ignore the second argument.
    std::function<void(Parameters&, float money, float pop)> call;
    float Parameters::*money_field;
    float Parameters::*pop_field;
    // False when the operation has no popularity factor, so a bad one cannot make it fail.
    bool takes_pop = true;
};

const MultiplyOp kOps[] = {
    {"Owner", [](Parameters& p, float m, float q) { p.MultiplyOwnerParams(m, q); },
     &Parameters::owner_cost_money_mul, &Parameters::owner_cost_pop_mul},
    {"Trespass", [](Parameters& p, float m, float q) { p.MultiplyTrespassParams(m, q); },
     &Parameters::trespass_money_discount, &Parameters::trespass_pop_discount},
    // The popularity factor is range-tested but not applied.
    {"Grab", [](Parameters& p, float m, float q) { p.MultiplyGrabParams(m, q); },
     &Parameters::grab_money_discount, nullptr},
    {"Occupy", [](Parameters& p, float m, float) { p.MultiplyOccupyDiscount(m); },
     &Parameters::occupy_money_discount, nullptr, false},
    {"Loyalty", [](Parameters& p, float m, float q) { p.MultiplyLoyaltyParams(m, q); },
     &Parameters::loyalty_money_mul, &Parameters::loyalty_pop_mul},
    {"Upgrade", [](Parameters& p, float m, float) { p.MultiplyUpgradeDiscount(m); },
     &Parameters::upgrade_discount, nullptr, false},
};

// Fills the fields with 0.6, 0.7, 0.8 and so on in the order of Visit. With different values
// everywhere, a factor applied to the wrong field cannot go unnoticed.
Parameters Distinct() {
    Parameters p;
    float v = 0.6f;
    auto next = [&](const char*, float& f) {
        f = v;
        v += 0.1f;
    };
    p.Visit(next);
    return p;
}

TEST(Parameters, EachOperationMultipliesOnlyItsOwnFactors) {
    for (const MultiplyOp& op : kOps) {
        SCOPED_TRACE(op.name);
        LogCapture log;
        Parameters p = Distinct();
        Parameters expected = p;
        // Factors 0.5 and 2 are powers of two, so the products are exact and the records can be
        // compared with plain equality.
        expected.*op.money_field *= 0.5f;
        if (op.pop_field) expected.*op.pop_field *= 2.0f;
        op.call(p, 0.5f, 2.0f);  // both ends of the range are accepted
        EXPECT_EQ(p, expected);
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(Parameters, AFactorOutsideTheRangeChangesNothingAndLogs) {
    const std::pair<float, float> kRejected[] = {{0.49f, 1}, {2.01f, 1}, {1, 0.49f}, {1, 2.01f}};
    for (const MultiplyOp& op : kOps) {
        for (auto [money, pop] : kRejected) {
            // With money at 1, only the popularity factor of the pair is out of range. An
            // operation that does not take it would accept the call, so the pair is skipped.
            if (!op.takes_pop && money == 1) continue;
            SCOPED_TRACE(std::string(op.name) + " " + std::to_string(money) + "/" +
                         std::to_string(pop));
            LogCapture log;
            Parameters p = Distinct();
            op.call(p, money, pop);
            EXPECT_EQ(p, Distinct());
            // Exactly one message is expected for each refused call.
            EXPECT_EQ(log.texts(), std::vector<std::string>{kRangeError});
        }
    }
}

TEST(Parameters, GrabTestsThePopularityFactorButAppliesOnlyMoney) {
    LogCapture log;
    Parameters p;
    p.MultiplyGrabParams(0.9f, 1.5f);
    EXPECT_FLOAT_EQ(p.grab_money_discount, 0.9f);
    EXPECT_FLOAT_EQ(p.grab_pop_multiplier, 1.0f);
    // The bad popularity factor refuses the whole call: the discount stays at 0.9 and does not
    // become 0.81.
    p.MultiplyGrabParams(0.9f, 2.5f);
    EXPECT_FLOAT_EQ(p.grab_money_discount, 0.9f);
    EXPECT_EQ(log.texts(), std::vector<std::string>{kRangeError});
}

TEST(Parameters, MultiplyingWithTheReciprocalUndoesAnEffect) {
    Parameters p = Distinct();
    p.MultiplyOwnerParams(0.8f, 1);
    EXPECT_FLOAT_EQ(p.owner_cost_money_mul, 0.6f * 0.8f);
    EXPECT_FLOAT_EQ(p.owner_cost_pop_mul, Distinct().owner_cost_pop_mul);
    // 1 / 0.8 is 1.25, still within the accepted range. Rounding may leave a tiny difference,
    // hence the comparison with EXPECT_FLOAT_EQ.
    p.MultiplyOwnerParams(1 / 0.8f, 1);
    EXPECT_FLOAT_EQ(p.owner_cost_money_mul, Distinct().owner_cost_money_mul);
}

TEST(RegionCharacteristics, DefaultParamsAreFreshCopies) {
    RegionCharacteristics region;
    region._default_params = Distinct();
    Parameters a = region.Default_params();
    Parameters b = region.Default_params();
    EXPECT_EQ(a, b);
    EXPECT_NE(&a, &region._default_params);
    // Changes one copy only; the other copy and the region's stored defaults must keep their
    // values.
    a.MultiplyUpgradeDiscount(0.5f);
    EXPECT_EQ(b, Distinct());
    EXPECT_EQ(region._default_params, Distinct());
}

}  // namespace
}  // namespace vb
