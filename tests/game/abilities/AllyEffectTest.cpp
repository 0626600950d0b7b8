/*
 * Applies allies' factors to a player's region parameters and checks that each one lands on the
 * right fields of the right region. Snapshots of the parameters are taken before
 * AllyEffects::Apply is called, and the same call with false must bring them back. A second region
 * is compared exactly to show that effects stay local, and the captured log shows which calls
 * reported something. The later tests cover the accepted range of factors and how an alliance with
 * one ally is recognised.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/abilities/AllyEffects.h"
#include "game/abilities/Shaun_AllyData.h"
#include "game/data/AllyBaseData.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

// The user of a new stage; allies live in GUILD, SIYI_VILLAGE must never change.
class AllyEffectTest : public ::testing::Test {
  protected:
    // The region parameters come from NewData, which tests call again whenever they need the
    // defaults back.
    AllyEffectTest() { pm.NewData(); }

    // Returns a copy, so a snapshot taken before Apply is not changed by it. The result of Find is
    // dereferenced unchecked, so the region must exist for this player.
    Parameters Params(Region r) const { return *pm.RegionParams().Find(r); }

    // The callback runs last and sets only the factors under test; every other factor keeps the
    // default of AllyBaseData.
    static AllyBaseData Ally(AllyKind kind, std::function<void(AllyBaseData&)> factors) {
        AllyBaseData ally;
        ally._kind = kind;
        ally._location_region = Region::GUILD;
        factors(ally);
        return ally;
    }

    // Visit hands out each field as a mutable float, so both arguments are copied and flattened
    // into lists in the same order. The comparison allows for rounding, because multiplying a
    // factor in and taking it out again need not give back the same bits.
    static void ExpectNear(const Parameters& actual, const Parameters& expected) {
        std::vector<float> a, e;
        auto into = [](std::vector<float>& out) {
            return [&out](const char*, float& v) { out.push_back(v); };
        };
        auto va = into(a), ve = into(e);
        Parameters(actual).Visit(va);
        Parameters(expected).Visit(ve);
        for (std::size_t i = 0; i < a.size(); ++i)
            EXPECT_FLOAT_EQ(a[i], e[i]) << "field " << i;
    }

    // The reference pm points into f, so f must stay declared before it.
    test::SessionFixture f;
    PlayerSessionDataManager& pm = *f.pm[0];
    LogCapture log;
};

// The expected function receives a copy of the parameters as they were before the effect and
// writes only what should change, so a factor that spills into another field fails the comparison
// too.
struct EffectCase {
    const char* name;
    AllyBaseData ally;
    // The GUILD parameters after the effect, from the defaults (upgrade_discount 0.9).
    std::function<void(Parameters&)> expected;
    // The one log line of apply and of removal, or none.
    const char* logLine;
};

TEST_F(AllyEffectTest, EachAllyMultipliesItsOwnFieldsOfItsRegionAndRemovalRestoresThem) {
    const std::vector<EffectCase> cases = {
        {"Aurora",
         Ally(AllyKind::AURORA,
              [](AllyBaseData& a) {
                  a._occupy_discount = 0.8f;
                  a._grab_discount = 0.7f;
                  a._upgrade_discount = 0.6f;
              }),
         [](Parameters& p) {
             p.occupy_money_discount = 0.8f;
             p.grab_money_discount = 0.7f;
             // Starting from 0.9, the result is 0.54, which tells multiplying apart from
             // overwriting. A field that starts at 1 cannot show that difference.
             p.upgrade_discount = 0.9f * 0.6f;
         },
         "Aurora Effect"},
        {"Bellie",
         Ally(AllyKind::BELLIE,
              [](AllyBaseData& a) {
                  a._upgrade_discount = 0.75f;
                  a._loyalty_money_mul = 1.5f;
                  a._loyalty_pop_mul = 1.25f;
              }),
         [](Parameters& p) {
             p.upgrade_discount = 0.9f * 0.75f;
             p.loyalty_money_mul = 1.5f;
             p.loyalty_pop_mul = 1.25f;
         },
         nullptr},
        {"Boruto",
         Ally(AllyKind::BORUTO,
              [](AllyBaseData& a) {
                  a.cost_money_mul = 1.2f;
                  a.trespass_pop_discount = 0.5f;
              }),
         [](Parameters& p) {
             p.owner_cost_money_mul = 1.2f;
             p.trespass_pop_discount = 0.5f;
         },
         "Boruto Effect"},
        {"Shaun",
         Ally(AllyKind::SHAUN,
              [](AllyBaseData& a) {
                  a.grab_money_discount = 0.6f;
                  a.grab_pop_multiplier = 1.5f;
              }),
         // The popularity factor is only tested, never applied.
         [](Parameters& p) { p.grab_money_discount = 0.6f; }, "Shaun Effect"},
        {"Varaita",
         Ally(AllyKind::VARAITA,
              [](AllyBaseData& a) {
                  a.cost_money_mul = 2.0f;
                  a.cost_pop_mul = 1.3f;
              }),
         [](Parameters& p) {
             p.owner_cost_money_mul = 2.0f;
             p.owner_cost_pop_mul = 1.3f;
         },
         "Varaita Effect"},
    };
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh parameters and an empty log for each ally, so that no earlier case adds to the
        // products or the lines.
        pm.NewData();
        log.Clear();
        const Parameters before = Params(Region::GUILD);
        const Parameters other = Params(Region::SIYI_VILLAGE);
        Parameters expected = before;
        c.expected(expected);

        AllyEffects::Apply(c.ally, pm, true);
        ExpectNear(Params(Region::GUILD), expected);
        EXPECT_EQ(Params(Region::SIYI_VILLAGE), other);

        // Removal gets the same ally with the same factors, since its effect has to cancel what
        // was applied above.
        AllyEffects::Apply(c.ally, pm, false);
        ExpectNear(Params(Region::GUILD), before);
        EXPECT_EQ(Params(Region::SIYI_VILLAGE), other);
        // A logging ally writes its line twice, once for each Apply call; Bellie must leave the
        // log empty.
        const std::vector<std::string> lines =
            c.logLine ? std::vector<std::string>{c.logLine, c.logLine} : std::vector<std::string>{};
        EXPECT_EQ(log.texts(), lines);
    }
}

TEST_F(AllyEffectTest, FactorsAtTheRangeEndsApplyAndAFactorOutsideRefusesOnlyItsOwnCall) {
    // Both ends belong to the range: 0.5 and 2.0 are applied without a message.
    const AllyBaseData ends = Ally(AllyKind::AURORA, [](AllyBaseData& a) {
        a._occupy_discount = 0.5f;
        a._grab_discount = 2.0f;
    });
    AllyEffects::Apply(ends, pm, true);
    EXPECT_FLOAT_EQ(Params(Region::GUILD).occupy_money_discount, 0.5f);
    EXPECT_FLOAT_EQ(Params(Region::GUILD).grab_money_discount, 2.0f);
    EXPECT_FALSE(log.Contains("params must be greater than 0.5 and lesser than 2.0f"));

    // Clears the 0.5 and 2.0 applied above. The log is kept, which is fine because it held no
    // range message so far, so the count of one below belongs to the 0.49 alone.
    pm.NewData();
    const AllyBaseData outside = Ally(AllyKind::AURORA, [](AllyBaseData& a) {
        a._occupy_discount = 0.49f;
        a._grab_discount = 0.8f;
    });
    AllyEffects::Apply(outside, pm, true);
    EXPECT_FLOAT_EQ(Params(Region::GUILD).occupy_money_discount, 1.0f);
    EXPECT_FLOAT_EQ(Params(Region::GUILD).grab_money_discount, 0.8f);
    EXPECT_EQ(log.Count("params must be greater than 0.5 and lesser than 2.0f"), 1u);
}

TEST_F(AllyEffectTest, ShaunWithAPopularityFactorOutOfRangeAppliesNothing) {
    // The discount of 0.8 would pass by itself, but 2.5 is above 2.0 and blocks it as well.
    // Aurora's factors are checked one by one instead.
    const AllyBaseData shaun = Ally(AllyKind::SHAUN, [](AllyBaseData& a) {
        a.grab_money_discount = 0.8f;
        a.grab_pop_multiplier = 2.5f;
    });
    const Parameters before = Params(Region::GUILD);
    AllyEffects::Apply(shaun, pm, true);
    EXPECT_EQ(Params(Region::GUILD), before);
    EXPECT_TRUE(log.Contains("params must be greater than 0.5 and lesser than 2.0f"));
}

TEST_F(AllyEffectTest, ShaunCountsByNameFromTheAllianceOn) {
    // Taken by reference because the same ally object is handed to AddAlly and later to RemoveAlly
    // by its address.
    AllyBaseData& shaun = f.stage_data._allies_data[2];  // "尚恩"
    pm.AddAlly(&shaun);
    EXPECT_TRUE(Shaun_AllyData::IsAllyOf(pm));  // formed in this turn, before any save
    EXPECT_FALSE(Shaun_AllyData::IsAllyOf(*f.pm[1]));
    // Encodes while the alliance stands, so the last check shows that a removal counts at once,
    // without another save.
    pm.EncodeData();
    pm.RemoveAlly(&shaun);
    EXPECT_FALSE(Shaun_AllyData::IsAllyOf(pm));
}

}  // namespace
}  // namespace vb
