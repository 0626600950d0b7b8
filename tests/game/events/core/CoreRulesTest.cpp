/*
 * Checks the money, popularity and alliance rules of the core events by calling their static
 * methods on session data, with no panels or running event. The fixture gives one player 1000
 * money and 1000 popularity and places two allies in the guild's region. A test sets the stage's
 * numbers, calls a rule, then compares both the returned amount and the player's new state. The
 * alliance tests take snapshots of the guild's multipliers and check that they change together
 * with the ally list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/AllyBaseData.h"
#include "game/events/core/CoreGetBonusEvent.h"
#include "game/events/core/CoreGetSubsidyEvent.h"
#include "game/events/core/EvaluateMonsterRecordEvent.h"
#include "game/events/core/FormAllianceEvent.h"
#include "game/events/core/SellCrystalEvent.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

using MonsterRecord = PlayerSessionData::MonsterRecord;

class CoreRulesTest : public ::testing::Test {
  protected:
    // The two allies share a region but have different discounts, so an effect applied for the
    // wrong one would show. NewData runs before the money and popularity are set, as it starts the
    // player's data afresh.
    CoreRulesTest() {
        AllyBaseData& aurora = f.stage_data._allies_data[0];
        aurora._location_region = Region::GUILD;
        aurora._occupy_discount = 0.7f;
        aurora._grab_discount = 0.9f;
        aurora._upgrade_discount = 0.8f;
        AllyBaseData& bellie = f.stage_data._allies_data[1];
        bellie._kind = AllyKind::BELLIE;
        bellie._location_region = Region::GUILD;
        bellie._upgrade_discount = 0.5f;
        P.NewData();
        P.Money(1000);
        P.Total_Popularity(1000);
    }

    const AllyBaseData& Aurora() const { return f.stage_data._allies_data[0]; }
    const AllyBaseData& Bellie() const { return f.stage_data._allies_data[1]; }
    // Returns a copy, so a value kept from before a call stays unchanged and can be compared
    // afterwards. The region must have parameters, since the result of Find is dereferenced
    // unchecked.
    Parameters Guild() const { return *P.RegionParams().Find(Region::GUILD); }

    test::SessionFixture f;
    // This reference and the next bind into the fixture object, which must therefore be declared
    // above them.
    StageData& stage = f.stage_data;
    PlayerSessionDataManager& P = *f.pm[0];
    LogCapture log;
};

TEST_F(CoreRulesTest, SubsidyAndBonusArePaidWithTheBonusRoundedHalfToEven) {
    struct Case {
        int subsidy;
        float multiplier;
        int bonus;
    };
    // The ties show the rounding: 5 x 0.5 = 2.5 goes down to 2, while 7 x 0.5 = 3.5 goes up to 4.
    // Rounding half up would give 3 for the first.
    for (const Case c :
         {Case{200, 0.5f, 100}, Case{5, 0.5f, 2}, Case{7, 0.5f, 4}, Case{300, 1.5f, 450}}) {
        stage._core_subsidy_money = c.subsidy;
        stage._core_money_bonus_multiplier = c.multiplier;
        // Reset in each round so that payments do not add up across cases. The second case ends at
        // 1000 + 5 + 2 = 1007.
        P.Money(1000);
        EXPECT_EQ(CoreGetSubsidyEvent::GetSubsidy(P, stage), c.subsidy);
        EXPECT_EQ(CoreGetBonusEvent::GetBonus(P, stage), c.bonus) << c.subsidy;
        EXPECT_EQ(P.Money(), 1000 + c.subsidy + c.bonus);
    }
}

TEST_F(CoreRulesTest, TheChamberBuysEveryCrystal) {
    stage._crystal_money = 100;
    P.SetCrystalNum(3);
    EXPECT_EQ(SellCrystalEvent::SellCrystal(P, stage, 3), 300);
    EXPECT_EQ(P.CrystalNum(), 0);
    EXPECT_EQ(P.Money(), 1300);
}

TEST_F(CoreRulesTest, TheGuildJudgesTheRecordAndWipesIt) {
    struct Case {
        MonsterRecord record;
        float ratio;
        int change;
    };
    // The range limits the size of a loss, not its sign. A loss is a share of the current
    // popularity: 1000 x 0.5 = 500 is cut to 200, and 1000 x 0.01 = 10 is raised to 20. A success
    // earns the fixed 150 whatever the ratio.
    stage._monster_crusade_popularity_range = {20, 200};
    stage._monster_crusade_popularity_earn = 150;
    const std::vector<Case> cases = {
        {MonsterRecord::FAILED, 0.1f, -100},    // within the range
        {MonsterRecord::FAILED, 0.5f, -200},    // clamped to the top
        {MonsterRecord::FAILED, 0.01f, -20},    // clamped to the bottom
        {MonsterRecord::FAILED, 0.0625f, -62},  // 62.5 rounds to the even 62
        {MonsterRecord::SUCCESS, 0.5f, 150},
    };
    for (const Case& c : cases) {
        stage._monster_crusade_popularity_ratio = c.ratio;
        // The loss depends on the current total and the call wipes the record, so both have to be
        // set again for each case.
        P.Total_Popularity(1000);
        P.SetMonsterRecord(c.record);
        EXPECT_EQ(EvaluateMonsterRecordEvent::EvaluateMonsterRecord(P, stage, c.record), c.change)
            << c.ratio;
        EXPECT_EQ(P.Total_Popularity(), 1000 + c.change);
        EXPECT_EQ(P.GetMonsterRecord(), MonsterRecord::NONE);
    }
}

TEST_F(CoreRulesTest, FormingAndBreakingMoveTheAllyAndItsEffectTogether) {
    FormAllianceEvent notice;
    int notices = 0;
    // The listener sits on one instance while the calls below are static, and it still hears them.
    // It is told of the CANNOT_FORM call too, which changes nothing, hence three notices for three
    // calls.
    notice.OnFormAllianceEvent.Add(
        [&](const PlayerSessionDataManager&, const AllyBaseData&, AllianceStatus) { ++notices; });
    const Parameters before = Guild();

    FormAllianceEvent::FormAlliance(P, Aurora(), AllianceStatus::CAN_FORM);
    EXPECT_TRUE(P.FindAlly(&Aurora()));
    EXPECT_FLOAT_EQ(Guild().occupy_money_discount, 0.7f);

    FormAllianceEvent::FormAlliance(P, Aurora(), AllianceStatus::CANNOT_FORM);
    EXPECT_FLOAT_EQ(Guild().occupy_money_discount, 0.7f);

    FormAllianceEvent::FormAlliance(P, Aurora(), AllianceStatus::CAN_BREAK);
    // Breaking must bring back the values held before the alliance, so the three discounts are
    // compared with the snapshot and not with fixed numbers.
    EXPECT_FALSE(P.FindAlly(&Aurora()));
    EXPECT_FLOAT_EQ(Guild().occupy_money_discount, before.occupy_money_discount);
    EXPECT_FLOAT_EQ(Guild().grab_money_discount, before.grab_money_discount);
    EXPECT_FLOAT_EQ(Guild().upgrade_discount, before.upgrade_discount);
    EXPECT_TRUE(log.Contains("和奧蘿拉解除結盟"));
    EXPECT_EQ(notices, 3);
}

// A status taken before the list changed must not apply an effect twice or undo one that was
// never applied: the multipliers follow the ally list.
TEST_F(CoreRulesTest, AStaleStatusLeavesTheMultipliersAlone) {
    FormAllianceEvent::FormAlliance(P, Aurora(), AllianceStatus::CAN_FORM);
    const Parameters formed = Guild();
    // The ally is already held, so the status no longer fits. Her discount has to stay as it was
    // after the first call.
    FormAllianceEvent::FormAlliance(P, Aurora(), AllianceStatus::CAN_FORM);
    EXPECT_EQ(Guild(), formed);
    FormAllianceEvent::FormAlliance(P, Bellie(), AllianceStatus::CAN_BREAK);  // never held
    EXPECT_EQ(Guild(), formed);

    const Parameters full = Guild();
    // With Aurora still held, this second ally fills the list. Bellie's CAN_FORM is then out of
    // date: she must be neither added nor allowed to change the multipliers.
    P.AddAlly(&f.stage_data._allies_data[2]);  // the list is full
    FormAllianceEvent::FormAlliance(P, Bellie(), AllianceStatus::CAN_FORM);
    EXPECT_FALSE(P.FindAlly(&Bellie()));
    EXPECT_EQ(Guild(), full);
}

}  // namespace
}  // namespace vb
