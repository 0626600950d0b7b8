/*
 * Drives one square's electoral event handler directly and checks which question each stop raises,
 * what each answer changes and when the event ends. Stop() starts an event, the recorder turns the
 * handler's ask into a line of the shared asks list, and the test then calls the answer, such as
 * Occupy() or Grab(), itself. Ticks of the scheduler tell an end raised at once from one left for
 * a later frame. The recorder hears asks only after Listen(), and an answer counts only while an
 * event is running.
 */
#include "game/events/electoral/ElectoralTileEventHandler.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "game/events/electoral/ElectoralTileAskListener.h"
#include "tests/game/events/electoral/ElectoralFixture.h"

namespace vb::test {
namespace {

// Counts the ends, which need no stage controller here.
struct Handler : ElectoralTileEventHandler {
    using ElectoralTileEventHandler::ElectoralTileEventHandler;
    // The base still has to run after the count: its cleanup is what drops the opponent's listener
    // between two events.
    void EndEvent() override {
        ++ended;
        ElectoralTileEventHandler::EndEvent();
    }
    // Adds up over all events of a test, so a table of cases has to set it back to 0 for each row.
    int ended = 0;
};

// Writes every ask down as the stage screen would see it.
struct Recorder : ElectoralTileAskListener {
    // Keeps a reference to the list, which must outlive the recorder. The prefix brings its own
    // trailing space, as in "ai ".
    explicit Recorder(std::vector<std::string>& out, std::string who) : out(out), who(who) {}
    void Ask_Occupy_Grab(ElectoralTileEventHandler*, ElectoralTile*, int money, int pop,
                         bool occupy) override {
        out.push_back(fmt::format("{}{} {} {}", who, occupy ? "occupy" : "grab", money, pop));
    }
    void AskUpgrade(ElectoralTileEventHandler*, const std::vector<ElectoralTile*>& tiles,
                    const std::vector<std::vector<LevelUpgradeInfo>>& infos) override {
        // Only the first square's levels are counted, and at(0) throws on an empty list: one
        // square with four levels to choose from gives "upgrade 1 4".
        out.push_back(fmt::format("{}upgrade {} {}", who, tiles.size(), infos.at(0).size()));
    }
    void Confirm_Trespass(ElectoralTileEventHandler*, int money, int pop) override {
        out.push_back(fmt::format("{}toll {} {}", who, money, pop));
    }
    std::vector<std::string>& out;
    std::string who;
};

// Members are built before the constructor's body, so the handler is bound to Siyi(0) before
// NewStage() runs. It works on after each further NewStage() only because the square stays the
// same object.
struct ElectoralTileEventHandlerTest : ::testing::Test, ElectoralFixture {
    ElectoralTileEventHandlerTest() { NewStage(200); }
    // The recorder answers in the place of the stage screen.
    void Listen() {
        handler.SetTutorialAgent(&screen);
        handler.SetupTutorialListeners(true);
    }
    // Zero steps left means the piece stops here; more means it is only passing. The other player
    // is found by comparing addresses, so who must be P() or O() itself, not a copy.
    void Stop(PlayerSessionDataManager& who, int steps = 0) {
        who.Steps_to_go(steps);
        PlayerSessionDataManager& other = &who == &P() ? O() : P();
        handler.DoEvent(nullptr, &who, &other, nullptr);
    }
    std::vector<std::string> asks;
    Recorder screen{asks, ""};
    Handler handler{Siyi(0)};
};

TEST_F(ElectoralTileEventHandlerTest, EachOwnerStateAsksItsQuestion) {
    // An owner of -1 is a free square, 0 is the visiting user and 1 the opponent. The two end
    // counts are separate: the second holds only what the next frame adds.
    struct Case {
        const char* name;
        int owner;
        int level;
        int money;
        bool shield;
        std::vector<std::string> asks;
        int ended_at_once;
        int ended_next_frame;
    };
    // Money must exceed the price: with 200 against a price of 200 neither the occupy nor the grab
    // question comes. A level 0 square offers 4 levels, a level 4 square none. A question leaves
    // the event open, while a stop without one ends it a frame later.
    const Case cases[] = {
        {"free", -1, 0, 5000, false, {"occupy 200 100"}, 0, 0},
        {"free, money equal to the price", -1, 0, 200, false, {}, 0, 1},
        {"own", 0, 0, 5000, false, {"upgrade 1 4"}, 0, 0},
        {"own at the top level", 0, 4, 5000, false, {}, 0, 1},
        {"own, no level affordable", 0, 0, 99, false, {}, 0, 1},
        {"the other's", 1, 0, 5000, false, {"toll 80 40"}, 0, 0},
        {"the other's with a shield", 1, 0, 5000, true, {"grab 200 120"}, 0, 0},
        {"the other's with a shield, too poor", 1, 0, 200, true, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewStage(200);
        ElectoralTile& tile = Siyi(0);
        if (c.owner >= 0) {
            tile.SetOwner(c.owner, false);
            tile.AddLevel(c.level);
        }
        P().Money(c.money);
        // The shield belongs to the visitor, not to the square's owner: it skips the toll and
        // leads straight to the grab offer.
        P().HasShield(c.shield);
        asks.clear();
        handler.ended = 0;
        Listen();

        Stop(P());
        EXPECT_EQ(asks, c.asks);
        EXPECT_EQ(handler.ended, c.ended_at_once);
        scheduler.Tick(0.01);
        EXPECT_EQ(handler.ended, c.ended_at_once + c.ended_next_frame);
    }
}

TEST_F(ElectoralTileEventHandlerTest, PassingEndsAtOnceWithoutAsking) {
    Listen();
    // Two steps are still to go, so the end comes inside DoEvent() and needs no tick.
    Stop(P(), 2);
    EXPECT_EQ(handler.ended, 1);
    EXPECT_TRUE(asks.empty());
}

TEST_F(ElectoralTileEventHandlerTest, TheAnswersApplyTheRuleAndEndLater) {
    Listen();
    Stop(P());
    handler.Occupy(&Siyi(0), 200, 100);
    EXPECT_EQ(Siyi(0).GetOwner(), 0);
    EXPECT_EQ(handler.ended, 0);
    scheduler.Tick(0.01);
    EXPECT_EQ(handler.ended, 1);

    // The toll, then the grab offer once the toll panel is confirmed.
    Stop(O());
    // The toll is taken when the event starts, before anything is confirmed: 5000 - 80 = 4920.
    EXPECT_EQ(O().Money(), 4920);
    handler.AskGrab();
    handler.Grab(&Siyi(0), 200, 120);
    EXPECT_EQ(Siyi(0).GetOwner(), 1);
    scheduler.Tick(0.01);
    EXPECT_EQ(handler.ended, 2);

    // The grab made the opponent the owner, so the same visitor is now offered levels.
    Stop(O());
    handler.Upgrade(&Siyi(0), 2);
    EXPECT_EQ(Siyi(0).GetLevel(), 2);
    // An upgrade holds the event open for about 1.5 seconds: still running at 1.45, over by 1.55.
    scheduler.RunFor(1.45);
    EXPECT_EQ(handler.ended, 2);
    scheduler.RunFor(0.1);
    EXPECT_EQ(handler.ended, 3);
    EXPECT_EQ(asks, (std::vector<std::string>{"occupy 200 100", "toll 80 40", "grab 200 120",
                                              "upgrade 1 4"}));
}

TEST_F(ElectoralTileEventHandlerTest, TheOpponentListensAfterTheScreenUntilTheEventEnds) {
    // Both recorders write to the same list, so its order shows who was asked first.
    Recorder ai{asks, "ai "};
    Listen();
    handler.SetOpponentAI(&ai);
    handler.SetupOpponentAIListeners(true);
    Stop(O());
    // The question was left unanswered, so the test ends the event by hand. This removes the
    // opponent's listener but keeps the screen's, and the second stop is heard once.
    handler.EndEvent();
    Stop(O());
    EXPECT_EQ(asks,
              (std::vector<std::string>{"occupy 200 100", "ai occupy 200 100", "occupy 200 100"}));
}

// Without a Stop() before it the answer changes nothing: the square stays free and the refusal is
// logged.
TEST_F(ElectoralTileEventHandlerTest, AnAnswerWithoutARunningEventIsRefused) {
    handler.Occupy(&Siyi(0), 200, 100);
    EXPECT_EQ(Siyi(0).GetOwner(), -1);
    EXPECT_TRUE(log.Contains("No event of E_SIYI_VILLAGE_0 is running to answer"));
}

}  // namespace
}  // namespace vb::test
