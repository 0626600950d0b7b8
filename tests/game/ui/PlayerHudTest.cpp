/*
 * Sets the status boxes, the countdown, the black market figure and the player card against the
 * session data behind them. The fixture fills in the stage data and starts the scene; the tests
 * then change the state through the session managers and read the texts, sprites and active flags
 * of the controls. Where a figure counts up or the counter beats, the virtual clock has to be run
 * on before the result can be read. The text formats are checked first, with no scene at all.
 */
#include <gtest/gtest.h>

#include "game/data/AllyBaseData.h"
#include "game/ui/BlackMarketPointUICtrl.h"
#include "game/ui/ChangeFeedback.h"
#include "game/ui/ClickPlayerStatus.h"
#include "game/ui/CountdownCtrl.h"
#include "game/ui/PlayerInfoCtrl.h"
#include "game/ui/PlayerStatusCtrl.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {
namespace {

// Money is held in thousands: 999 stays in K, while 1000 becomes 1M and 1234 becomes 1.234M.
// Trailing zeros are dropped, so -1500 reads 1.5M behind its minus.
TEST(PlayerHudFormats, StatusMoneyInThousandsWithTheFullWidthMinus) {
    struct Case {
        int money;
        const char* text;
    };
    for (const Case& c :
         {Case{999, "999K"}, Case{1000, "1M"}, Case{1234, "1.234M"}, Case{-250, "\uFF0D250K"},
          Case{-1500, "\uFF0D1.5M"}, Case{0, "0K"}, Case{999999, "999.999M"}}) {
        EXPECT_EQ(PlayerStatusCtrl::MoneyText(c.money), c.text) << c.money;
    }
    EXPECT_EQ(CountdownCtrl::DayText(5), "5天");
}

struct PlayerHudTest : StageUIFixture {
    // The base fixture has already launched once and switched the autopilot off. Both are done
    // again here, after the stage data is filled in.
    PlayerHudTest() {
        AllyBaseData& aurora = Stage()._allies_data.emplace_back();
        aurora._character_definition._character_name = "奧蘿拉";
        aurora._ability_info = "佔領費用減少 20%";
        aurora._location_region = Region::GUILD;
        Stage()._region_characteristics[1]._region_name = "冒險者公會";
        Stage()._playerDefinitions[0]._character_name = "希德";
        Stage()._playerDefinitions[0]._description = {"第一行", "第二行"};
        Launch();
        scene->userAutopilot().SetEnabled(false);
        // The ASSERT macros of gtest return from the function and do not compile in a constructor,
        // hence EXPECT.
        EXPECT_TRUE(scene->Start());
        Run(0.1);
    }
    PlayerStatusCtrl& Box(int idx) { return scene->status(idx); }
};

TEST_F(PlayerHudTest, TheStatusBoxesDrawTheLoadedStateAndFollowItsChanges) {
    EXPECT_EQ(Box(0).Money.text, "3M");
    EXPECT_EQ(Box(0).Popularity.text, "100");
    EXPECT_EQ(Box(0).Head.PlayerName.text, "希德");
    EXPECT_EQ(scene->countdown().CountdownNum.text, "10天");
    EXPECT_EQ(scene->blackMarketPoints().BlackMarketPointNum.text, "黑市贊助點數：0");

    PlayerSessionDataManager& user = scene->player(0);
    // 3000 - 3250 leaves -250 and 100 - 150 leaves -50. Money is written with the full-width
    // minus, popularity with the plain one.
    user.Cost_or_Earn(-3250, -150);
    // The figures count to a change once its amount has flown into the box.
    Run(ChangeFeedback::kFlightSeconds + ChangeFeedback::kCountSeconds + 0.05);
    EXPECT_EQ(Box(0).Money.text, "\uFF0D250K");
    EXPECT_EQ(Box(0).Popularity.text, "-50");
    user.SetCrystalNum(4);
    EXPECT_EQ(Box(0).CrystalNum.sprite, "Sprites/UI/CrystalNum_4");
    user.SetMonsterRecord(PlayerSessionData::MonsterRecord::SUCCESS);
    EXPECT_EQ(Box(0).MonsterRecord.sprite, Box(0).MonsterRecords[2]);
    user.SetRouteRecord(Region::GUILD, true);
    // GUILD is picture 3 here but entry 1 of the region characteristics, so the two indexes cannot
    // be swapped.
    EXPECT_TRUE(Box(0).RouteRecordImg[3].node().activeSelf());
    EXPECT_FALSE(Box(0).RouteRecordImg[0].node().activeSelf());
    user.BlackMarketPoint(3);
    EXPECT_EQ(scene->blackMarketPoints().BlackMarketPointNum.text, "黑市贊助點數：3");
    // The other box keeps its own candidate's figures.
    EXPECT_EQ(Box(1).Money.text, "3M");
    // Whose turn: the user's frame is up.
    EXPECT_TRUE(Box(0).WhoseTurnFrame.activeSelf());
    EXPECT_FALSE(Box(1).WhoseTurnFrame.activeSelf());
    EXPECT_EQ(Box(1).anim, "Downscaling");
}

TEST_F(PlayerHudTest, EachOfTheLastThreeDaysComesInRedWithTheCounterBeating) {
    CountdownCtrl& counter = scene->countdown();
    StageSessionDataManager& session = scene->stageSession();
    const ui::Color normal = counter.CountdownNum.color;
    // 10 days less 6 leaves 4, the last day on which the counter must neither beat nor change its
    // colour.
    session.DecrementCountdown(6);
    Run(CountdownCtrl::kPulseSeconds / 4);
    EXPECT_EQ(counter.node().scale().x, 1);
    EXPECT_EQ(counter.CountdownNum.color, normal);
    for (int day : {3, 2, 1}) {
        SCOPED_TRACE(day);
        session.DecrementCountdown(1);
        EXPECT_EQ(counter.CountdownNum.text, CountdownCtrl::DayText(day));
        EXPECT_EQ(counter.CountdownNum.color, CountdownCtrl::kLastDaysCounterColor);
        // A quarter of the pulse in, the scale is past nine tenths of its growth. One whole pulse
        // more outlasts the beat and must leave the scale at exactly 1, ready for the next day.
        Run(CountdownCtrl::kPulseSeconds / 4);
        EXPECT_GT(counter.node().scale().x, 1 + CountdownCtrl::kPulseGrowth * 0.9f);
        Run(CountdownCtrl::kPulseSeconds);
        EXPECT_EQ(counter.node().scale(), (Vector2{1, 1}));
    }
}

TEST_F(PlayerHudTest, AHeadTapOpensTheCardWithOneAllySlotAndItsCloseGivesTheTapBack) {
    scene->player(0).AddAlly(&Stage()._allies_data[0]);
    ClickPlayerStatus& head = scene->clickHead(0);
    head.ClickPlayerHead();
    PlayerInfoCtrl* card = UI().PlayerInfo();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(head.button.enabled);
    EXPECT_EQ(card->playerName.text, "候選人 - 希德");
    EXPECT_EQ(card->description[1]->text, "第二行");
    EXPECT_TRUE(card->allyCtrl[0]->node().activeSelf());
    EXPECT_FALSE(card->allyCtrl[1]->node().activeSelf());
    EXPECT_FALSE(log.Contains("Index out of bound!"));  // the empty slot is not asked for
    EXPECT_EQ(card->allyCtrl[0]->allyName.text, "奧蘿拉");
    // The area is the name of the ally's region with 選區 added, so it also shows that GUILD finds
    // entry 1.
    EXPECT_EQ(card->allyCtrl[0]->area.text, "冒險者公會選區");
    EXPECT_EQ(card->BG_portrait.node().position(), PlayerInfoCtrl::kStage0PortraitPosition);

    card->Close();
    EXPECT_TRUE(head.button.enabled);
    // The head takes taps again as soon as Close returns; the card itself is looked for after some
    // time has run.
    Run(0.1);
    EXPECT_EQ(UI().PlayerInfo(), nullptr);
}

}  // namespace
}  // namespace vb::test
