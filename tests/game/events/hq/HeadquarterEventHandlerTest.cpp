/*
 * Drives the headquarters event handler without its panels and checks the route payout, the
 * ability upgrade and the choice among the player's own squares. Visit() starts an event, the
 * handler's questions arrive as text in asks, and the test answers by calling the handler as a
 * panel would. The questions come in a fixed order: the completed route, then the ability, then
 * the squares. A passing piece leaves after the ability step, while a stopping one goes on to the
 * squares. Each step waits for the answer to the one before, and a question with nothing to offer
 * is skipped.
 */
#include "game/events/hq/HeadquarterEventHandler.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/board/HQTile.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/events/hq/HeadquarterAskListener.h"
#include "tests/game/events/electoral/ElectoralFixture.h"

namespace vb::test {
namespace {

using MonsterRecord = PlayerSessionDataManager::MonsterRecord;

struct Handler : HeadquarterEventHandler {
    using HeadquarterEventHandler::HeadquarterEventHandler;
    void EndEvent() override {
        // Counted before the base runs, so the number is already up while the base finishes the
        // event.
        ++ended;
        HeadquarterEventHandler::EndEvent();
    }
    int ended = 0;
};

struct Recorder : HeadquarterAskListener {
    explicit Recorder(std::vector<std::string>& out) : out(out) {}
    void RouteComplete(HeadquarterEventHandler*, int subsidy) override {
        out.push_back(fmt::format("route complete {}", subsidy));
    }
    void SelectUpgradeTile(HeadquarterEventHandler*, const std::vector<ElectoralTile*>& tiles,
                           const std::vector<std::vector<LevelUpgradeInfo>>& infos) override {
        // Writes each square as name:levels in the order received, so the test checks order and
        // content at once. infos needs an entry for every square, else at() throws.
        std::string line = "squares";
        for (std::size_t i = 0; i < tiles.size(); ++i)
            line += fmt::format(" {}:{}", tiles[i]->name(), infos.at(i).size());
        out.push_back(line);
    }
    void SelectUpgradeAbility(HeadquarterEventHandler*) override { out.push_back("abilities"); }
    std::vector<std::string>& out;
};

struct HeadquarterEventHandlerTest : ::testing::Test, ElectoralFixture {
    // The recorder is registered once here and goes on hearing the asks of every later visit, also
    // after an event has ended.
    HeadquarterEventHandlerTest() {
        NewStage(200);
        handler.SetTutorialAgent(&screen);
        handler.SetupTutorialListeners(true);
    }
    // Steps left over make it a pass, 0 makes it a stop. No other player is handed over, as these
    // events concern the visitor alone.
    void Visit(PlayerSessionDataManager& who, int steps) {
        who.Steps_to_go(steps);
        handler.DoEvent(nullptr, &who, nullptr, nullptr);
    }
    // Both regions have to be recorded before the handler treats the route as complete on this
    // board.
    void CompleteRoute(PlayerSessionDataManager& who) {
        for (Region r : {Region::SIYI_VILLAGE, Region::GUILD})
            who.SetRouteRecord(r, true);
    }
    // Declared ahead of the recorder that refers to it, so that it is built first and destroyed
    // last.
    std::vector<std::string> asks;
    Recorder screen{asks};
    Handler handler{*board->GetHQTile(), stage, *session, 4};
};

TEST_F(HeadquarterEventHandlerTest, PassingWithACompleteRoutePaysResetsAndMovesOn) {
    CompleteRoute(P());
    P().SetMonsterRecord(MonsterRecord::FAILED);
    int recovered = 0;
    // Counts the recover event, which has to be raised once for the whole visit and not once per
    // ability.
    handler.abilityRecover.OnAbilityRecoverEvent.Add([&] { ++recovered; });
    Visit(P(), 3);

    EXPECT_FALSE(P().GetRouteRecord(Region::SIYI_VILLAGE));
    EXPECT_FALSE(P().GetRouteComplete());
    EXPECT_EQ(P().GetMonsterRecord(), MonsterRecord::NONE);
    EXPECT_TRUE(log.Contains("Delete Record -> NONE"));
    EXPECT_EQ(P().Ability_remaining_CD(), (std::vector<int>{0, 0}));
    EXPECT_EQ(recovered, 1);
    EXPECT_TRUE(log.Contains("Get Subsidy!"));
    // Only the subsidy is paid by the visit itself: 5000 + 300. The bonus needs a separate
    // GetBonus().
    EXPECT_EQ(P().Money(), 5300);
    // The ability step has not been reached yet; the handler waits for the route panel's answer.
    EXPECT_EQ(asks, (std::vector<std::string>{"route complete 300"}));

    // The confirm: no points for an ability, only passing, so the piece moves on at once.
    handler.SelectUpgradeAbility();
    EXPECT_EQ(handler.ended, 1);
}

TEST_F(HeadquarterEventHandlerTest, OnlyAFailedMonsterRecordIsWiped) {
    for (auto [before, after] : {std::pair{MonsterRecord::FAILED, MonsterRecord::NONE},
                                 {MonsterRecord::SUCCESS, MonsterRecord::SUCCESS},
                                 {MonsterRecord::NONE, MonsterRecord::NONE}}) {
        // Repeated for each row because the visit before it has cleared the route, and without a
        // complete route the reset would not be reached.
        CompleteRoute(P());
        P().SetMonsterRecord(before);
        Visit(P(), 1);
        EXPECT_EQ(P().GetMonsterRecord(), after) << static_cast<int>(before);
    }
}

TEST_F(HeadquarterEventHandlerTest, TheBonusIsTheMultiplierTimesTheSubsidy) {
    CompleteRoute(P());
    Visit(P(), 0);
    // The call both returns the bonus and pays it, so it must run once: 1.5 * 300 = 450, on top of
    // the 300 already paid.
    EXPECT_EQ(handler.GetBonus(), 450);
    EXPECT_EQ(P().Money(), 5000 + 300 + 450);
}

TEST_F(HeadquarterEventHandlerTest, StoppingOffersTheAbilityThenTheOwnSquaresInCollectionOrder) {
    // Taken for no money and no popularity, so that the squares cost the player nothing. The order
    // here differs on purpose from the order expected in the offer.
    OccupyTileEvent::Occupy(P(), Siyi(0), 0, 0);
    OccupyTileEvent::Occupy(P(), Guild(1), 0, 0);
    OccupyTileEvent::Occupy(O(), Guild(0), 0, 0);
    OccupyTileEvent::Occupy(P(), Siyi(1), 0, 0);
    // At level 4 there is nothing left to buy, so this square is missing from the offer although
    // the player owns it.
    Siyi(1).AddLevel(4);
    P().BlackMarketPoint(2);
    Visit(P(), 0);
    EXPECT_EQ(asks, (std::vector<std::string>{"abilities"}));

    // Answering the ability question charges the 2 points and at once raises the squares question.
    handler.UpgradeAbility(0);
    EXPECT_EQ(P().GetAbilityMaxCD(0), 2);
    EXPECT_EQ(P().GetAbilityLevel(0), 1);
    EXPECT_EQ(P().BlackMarketPoint(), 0);
    // The guild square comes first although it was occupied second. Guild(0) is missing because it
    // belongs to the opponent.
    EXPECT_EQ(asks.back(), "squares E_GUILD_1:4 E_SIYI_VILLAGE_0:4");

    handler.UpgradeTile(&Siyi(0), 2);
    EXPECT_EQ(Siyi(0).GetLevel(), 2);
    // The upgrade keeps the event open for about 1.5 seconds; the two runs check just before and
    // just after.
    scheduler.RunFor(1.45);
    EXPECT_EQ(handler.ended, 0);
    scheduler.RunFor(0.1);
    EXPECT_EQ(handler.ended, 1);
}

TEST_F(HeadquarterEventHandlerTest, AnAbilityAtCoolDownOneStillGainsItsLevelAndCostsThePoints) {
    P().BlackMarketPoint(5);
    Visit(P(), 2);
    handler.UpgradeAbility(1);
    // The cooldown cannot fall below 1, so that part is refused and logged, but the level still
    // rises and the price is still taken: 5 - 2 = 3.
    EXPECT_TRUE(log.Contains("MaxCD must be larger than 0"));
    EXPECT_EQ(P().GetAbilityMaxCD(1), 1);
    EXPECT_EQ(P().GetAbilityLevel(1), 1);
    EXPECT_EQ(P().BlackMarketPoint(), 3);
    // Two steps were left, so the event ends right after the ability, without asking about
    // squares.
    EXPECT_EQ(handler.ended, 1);

    // An index that names no ability costs nothing.
    Visit(P(), 2);
    handler.UpgradeAbility(5);
    EXPECT_EQ(P().BlackMarketPoint(), 3);
}

TEST_F(HeadquarterEventHandlerTest, NoAbilityPanelWithoutPointsAtTheTopLevelOrForTheOpponent) {
    struct Case {
        const char* name;
        int who;
        int points;
        bool top_level;
    };
    // One reason per row: 1 point is below the price of 2, both abilities are at level 4, or the
    // visitor is the opponent, who has points enough but gets no panel.
    for (const Case& c : {Case{"too few points", 0, 1, false}, Case{"all at the top", 0, 9, true},
                          Case{"the opponent", 1, 9, false}}) {
        SCOPED_TRACE(c.name);
        NewStage(200);
        asks.clear();
        handler.ended = 0;
        PlayerSessionDataManager& who = *PM[c.who];
        who.BlackMarketPoint(c.points);
        if (c.top_level) {
            for (int i = 0; i < 2; ++i)
                for (int k = 0; k < 4; ++k)
                    who.AddAbilityLevel(i);
        }
        // Stopping with no own square: the event ends on the next frame.
        Visit(who, 0);
        EXPECT_TRUE(asks.empty());
        EXPECT_EQ(handler.ended, 0);
        // With no question raised the end is put off to the next frame, so it must not have been
        // counted before this tick.
        scheduler.Tick(0.01);
        EXPECT_EQ(handler.ended, 1);
    }
}

}  // namespace
}  // namespace vb::test
