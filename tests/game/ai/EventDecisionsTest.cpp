// The opponent's answers to the squares' questions: occupy and grab by the money that stays,
// the highest affordable upgrade level, the most valuable square and the walk through the
// upgrade panel, the core, supervisor and dragon-valley rules.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/ai/OpponentAI_CoreOptions.h"
#include "game/ai/OpponentAI_DVOptions.h"
#include "game/ai/OpponentAI_ElectoralOptions.h"
#include "game/ai/OpponentAI_HQOptions.h"
#include "game/ai/OpponentAI_SupervisorOptions.h"
#include "game/ai/OpponentAI_UpgradeTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/data/GameData.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/progress/UserDataManager.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

using Info = LevelUpgradeInfo;
// Short names for the tables of levels below. A row starts with the state of the level and ends
// with its price, and the first row is level 1.
constexpr int kAffordable = LevelUpgradeInfo::kAffordable;
constexpr int kReached = LevelUpgradeInfo::kReached;
constexpr int kTooExpensive = LevelUpgradeInfo::kTooExpensive;

// Puts questions straight to the opponent's deciders, without a screen, and collects their answers
// as text in one list. That keeps the order of answers across several deciders, and an answer that
// should not have come shows up as an extra entry.
struct EventDecisions : ::testing::Test {
    // The money that has to remain after a purchase. An upgrade may leave exactly this amount,
    // while occupying or grabbing must leave more than its own threshold.
    static constexpr int kUpgradeThreshold = 500;
    static constexpr int kOccupyThreshold = 300;

    EventDecisions() {
        Opponent().NewData();
        // All three share the confirm and cancel events of their base type, so one loop connects
        // them; the list does not tell which of them answered.
        for (OpponentAI_SimpleOptions* o :
             std::initializer_list<OpponentAI_SimpleOptions*>{&upgrade, &electoral, &hq}) {
            o->Confirm_Event.Add([this] { answers.push_back("confirm"); });
            o->Cancel_Event.Add([this] { answers.push_back("cancel"); });
        }
        upgrade.Decide_Upgrade_Event.Add([this](int level) { Answer("level", level); });
        upgrade.Click_Next_Prev_Btn_Event.Add([this](int step) { Answer("step", step); });
    }
    PlayerSessionDataManager& Opponent() { return *f.pm[1]; }
    // Adding 0.5 before the cast rounds to the nearest hundredth. Without it, a quarter of a
    // second summed from small steps could come out as 24 instead of 25.
    void Answer(const std::string& what, int value) {
        answers.push_back(what + " " + std::to_string(value) + " at " +
                          std::to_string(static_cast<int>((scheduler.Now() - start) * 100 + 0.5)));
    }

    LogCapture log;
    test::SessionFixture f;
    Scheduler scheduler;
    // The electoral and headquarters deciders are given this object, so their upgrade answers
    // arrive through its events. It must stay declared before them and after the session and
    // scheduler it uses.
    OpponentAI_UpgradeTile upgrade{scheduler, Opponent(), kUpgradeThreshold};
    OpponentAI_ElectoralOptions electoral{scheduler, Opponent(), upgrade, kOccupyThreshold};
    OpponentAI_HQOptions hq{scheduler, Opponent(), upgrade};
    std::vector<std::string> answers;
    // Answers are stamped in hundredths of a second from here.
    double start = 0;
};

// With 1000, a price of 700 leaves exactly 300 and is declined, while 699 leaves 301 and is
// accepted.
TEST_F(EventDecisions, OccupyOrGrabOnlyWithMoreThanTheThresholdLeft) {
    Opponent().Money(1000);
    electoral.Ask_Occupy_Grab(nullptr, nullptr, 700, 50, true);
    electoral.Ask_Occupy_Grab(nullptr, nullptr, 699, 50, false);
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "confirm"}));
}

// The result is a level counted from 1, or -1 for none. Reached levels are passed over, and the
// search ends at the first affordable level that would break the threshold, even when a later one
// is cheap.
TEST_F(EventDecisions, HighestLevelStopsAtTheFirstTooDearOne) {
    struct Case {
        const char* name;
        std::vector<Info> infos;
        int expected;
        const char* logged;
    };
    // Money 2000 and a threshold of 500: a level of 1500 is the dearest affordable.
    const std::vector<Case> cases = {
        {"exactly the threshold left is affordable",
         {{kAffordable, 0, 1000}, {kAffordable, 0, 1500}, {kAffordable, 0, 1501}},
         2,
         "lvl3:1|not enough"},
        {"level 2 bought, level 3 too dear, level 4 cheap",
         {{kAffordable, 0, 100}, {kReached, 0, 0}, {kAffordable, 0, 1600}, {kAffordable, 0, 10}},
         1,
         "lvl3:1|not enough"},
        {"nothing available", {{kReached, 0, 0}, {kTooExpensive, 0, 9000}}, -1, nullptr},
        {"the first too dear", {{kAffordable, 0, 1800}}, -1, "lvl1:1|not enough"},
    };
    // In the first case 1500 leaves 500 and passes, and 1501 leaves 499 and ends the search. In
    // the second, level 3 leaves only 400, so level 4 at a price of 10 is not considered and level
    // 1 remains the answer.
    Opponent().Money(2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_EQ(upgrade.HighestUpgradeLevel(c.infos), c.expected);
        // The log line names the level that ended the search. Levels that are reached or marked
        // too expensive add no line, so the third case logs nothing.
        EXPECT_EQ(log.texts(),
                  c.logged ? std::vector<std::string>{c.logged} : std::vector<std::string>{});
    }
}

// Level 2 leaves 1000 and is taken at once. The price of 1600 would leave 400, below the threshold
// of 500, so the second panel is cancelled although the money would pay for it.
TEST_F(EventDecisions, AnOwnSquareIsUpgradedToItsHighestLevelOrLeft) {
    Opponent().Money(2000);
    electoral.AskUpgrade(nullptr, {}, {{{kAffordable, 0, 300}, {kAffordable, 0, 1000}}});
    electoral.AskUpgrade(nullptr, {}, {{{kAffordable, 0, 1600}}});
    EXPECT_EQ(answers, (std::vector<std::string>{"level 2 at 0", "cancel"}));
    EXPECT_TRUE(log.Contains("numberOfTiles1"));
    EXPECT_TRUE(log.Contains("numberOfTiles0"));
}

// Answers every choice with its last option and notes what was asked.
struct LastOption : OpponentChoices {
    // The third argument is the position that the ordinary rules would pick among the options.
    // Returning the last position instead proves that the decider follows this answer and not its
    // own.
    int Choose(Decision, int options, int normal) override {
        asked.emplace_back(options, normal);
        return options - 1;
    }
    std::vector<std::pair<int, int>> asked;  // (options, the rules' pick)
};

TEST_F(EventDecisions, ALookAheadWeighsEveryLevelTheMoneyPaysForOrNone) {
    LastOption last;
    // Once this is set, AskUpgrade puts its decision to the given object, and the threshold no
    // longer limits what is offered.
    electoral.choices = &last;
    Opponent().Money(2000);
    // Level 1 reached; 2 keeps the threshold, 3 does not but is affordable, 4 is too dear.
    electoral.AskUpgrade(nullptr, {},
                         {{{kReached, 0, 0},
                           {kAffordable, 0, 300},
                           {kAffordable, 0, 1900},
                           {kTooExpensive, 0, 2100}}});
    // Nothing the money pays for: no question, the panel is cancelled.
    electoral.AskUpgrade(nullptr, {}, {{{kTooExpensive, 0, 2100}}});
    // Three options were offered: none, level 2 and level 3. The rules' pick is position 1, level
    // 2, since level 3 would leave only 100. The last option is level 3, and the second panel
    // added no question.
    EXPECT_EQ(last.asked, (std::vector<std::pair<int, int>>{{3, 1}}));
    EXPECT_EQ(answers, (std::vector<std::string>{"level 3 at 0", "cancel"}));
}

// A pair holds the position of a square in the list and the level to buy there.
TEST_F(EventDecisions, TheMostValuableSquareEarnsTheMostPopularityTiesKeepTheFirst) {
    std::vector<ElectoralTile*> tiles;
    for (const char* name : {"E_SIYI_VILLAGE_0", "E_SIYI_VILLAGE_1", "E_GUILD_0"}) {
        auto* tile = static_cast<ElectoralTile*>(f.board->FindTile(name));
        // The same multiplier for each square, so that only the value of the level decides.
        tile->SetMoneyPopCP(1.5f);
        tiles.push_back(tile);
    }
    // 0.4 x value x 1.5 / 3 popularity: 500 earns 100, 1000 earns 200.
    tiles[0]->Data().SetLevelMoneyValue(1, 500);
    // The values are set at just the levels named in the pairs below. The second and third squares
    // both earn 200, and the earlier of them has to win.
    tiles[1]->Data().SetLevelMoneyValue(2, 1000);
    tiles[2]->Data().SetLevelMoneyValue(3, 1000);
    using Pair = OpponentAI_UpgradeTile::LevelPair;
    const std::vector<Pair> pairs{{0, 1}, {1, 2}, {2, 3}};
    EXPECT_EQ(upgrade.Find_Most_Valuable_Upgrade_Tile(pairs, tiles, {}), (Pair{1, 2}));
    // With a single candidate there is nothing to compare, and it is returned as it is.
    EXPECT_EQ(upgrade.Find_Most_Valuable_Upgrade_Tile({{2, 4}}, tiles, {}), (Pair{2, 4}));
}

// The panel shows five squares in a ring, starting at the first. Square 3 is three steps forward
// but two back, so the walk goes back; square 2 is nearer going forward. The first step comes at
// once, and each further answer follows a quarter of a second later, with the level last.
TEST_F(EventDecisions, TheUpgradePanelIsWalkedTheShortWayRound) {
    struct Case {
        int idx;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {3, {"step -1 at 0", "step -1 at 25", "level 2 at 50"}},
        {2, {"step 1 at 0", "step 1 at 25", "level 2 at 50"}},
        {0, {"level 2 at 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        answers.clear();
        // The clock runs on from case to case, so the zero point of the stamps moves with it.
        start = scheduler.Now();
        upgrade.SwitchToTileAndUpgrade(c.idx, 2, 5);
        // The longest walk gives its last answer after half a second, so one second also leaves
        // room for an unwanted extra step to show.
        scheduler.RunFor(1, 0.05);
        EXPECT_EQ(answers, c.expected);
    }
}

TEST_F(EventDecisions, TheHeadquartersUpgradesItsBestSquareOrCancels) {
    auto* tile = static_cast<ElectoralTile*>(f.board->FindTile("E_GUILD_0"));
    // After paying 200, only 400 would remain, below the 500 to be kept. With 700 the same price
    // leaves exactly 500 and is accepted.
    Opponent().Money(600);
    hq.SelectUpgradeTile(nullptr, {tile, tile}, {{{kAffordable, 0, 200}}, {{kReached, 0, 0}}});
    EXPECT_EQ(answers, std::vector<std::string>{"cancel"});
    Opponent().Money(700);
    // Now the second square is the one with a level to buy, so the panel has to be moved one step
    // before the upgrade.
    hq.SelectUpgradeTile(nullptr, {tile, tile}, {{{kReached, 0, 0}}, {{kAffordable, 0, 200}}});
    scheduler.RunFor(1, 0.05);
    // The cancel of the first question is still in the list, followed by one step and one level.
    EXPECT_EQ(answers.size(), 3u);
    // Compares only the text before the time stamp, since this test is about the order of the
    // answers.
    EXPECT_EQ(answers[1].substr(0, 7), "step 1 ");
    EXPECT_EQ(answers[2].substr(0, 8), "level 1 ");
    // The square at position 1 with its level 1; the square whose level is already reached is not
    // a candidate.
    EXPECT_EQ(hq.highest_upgrade_levels, (std::vector<OpponentAI_UpgradeTile::LevelPair>{{1, 1}}));
}

// The same question is asked before and after the alliance lesson is recorded, and only the second
// time does the opponent go for the ally. An alliance that could be broken or cannot be formed is
// answered with cancel.
TEST_F(EventDecisions, TheCoreGoesForItsAllyOnlyOnceTheUserKnowsAlliances) {
    GameData data;
    UserDataManager user(f.fs, data);
    OpponentAI_CoreOptions core(scheduler, Opponent(), upgrade, user);
    core.Cancel_Event.Add([this] { answers.push_back("cancel"); });
    core.Click_CoreTilePanel_AllyBtn_Event.Add([this] { answers.push_back("ally"); });
    // Connected so that a wrong press of the upgrade button would appear among the answers.
    core.Click_CoreTilePanel_UpgradeBtn_Event.Add([this] { answers.push_back("upgrade"); });
    core.StayAtCoreTile(nullptr, false, nullptr, AllianceStatus::CAN_FORM);
    user.RecordTutorial(TutorialType::CORE_ALLY);
    core.StayAtCoreTile(nullptr, false, nullptr, AllianceStatus::CAN_FORM);
    core.StayAtCoreTile(nullptr, false, nullptr, AllianceStatus::CAN_BREAK);
    core.StayAtCoreTile(nullptr, false, nullptr, AllianceStatus::CANNOT_FORM);
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "ally", "cancel", "cancel"}));
}

TEST_F(EventDecisions, SupervisorStepsAreConfirmedTheReducedPunishmentIsLeft) {
    OpponentAI_SupervisorOptions supervisor(scheduler, Opponent());
    supervisor.Confirm_Event.Add([this] { answers.push_back("confirm"); });
    supervisor.Click_SupervisorPanel_DiceBtn_Event.Add([this](int idx) { Answer("dice", idx); });
    using Feature = Supervisor::Feature;
    // Four of these features are confirmed and the chance throw rolls die 0. The reduced
    // punishment adds no entry, so the opponent does not act on it.
    for (Feature feature :
         {Feature::Detention, Feature::DetainedTurn, Feature::Release, Feature::Punishment,
          Feature::ReducePunishment, Feature::ChanceDetermine}) {
        supervisor.SupervisorEventOptions(nullptr, feature);
    }
    // Without a panel there is no report to wait for; the panel's reports call die 1.
    supervisor.OnFirstDiceRolled(0, 4);
    // The two reports together bring just one more throw, that of die 1; no die is asked for after
    // it.
    supervisor.OnFirstDiceRolled(1, 2);
    EXPECT_EQ(answers, (std::vector<std::string>{"confirm", "confirm", "confirm", "confirm",
                                                 "dice 0 at 0", "dice 1 at 0"}));
}

TEST_F(EventDecisions, TheValleyTakesCrystalsAndConfirmsAnyCrusadeResult) {
    OpponentAI_DVOptions dv(scheduler, Opponent());
    // The cast is unchecked, so the name has to belong to a dragon valley square.
    auto& valley = static_cast<DragonValleyTile&>(*f.board->FindTile("DV_0"));
    DragonValleyEventHandler handler(valley);
    dv.Confirm_Event.Add([this] { answers.push_back("confirm"); });
    dv.Click_MonsterCrusade_Btn.Add([this] { answers.push_back("crusade"); });
    dv.Click_MonsterCrusadeResult_ConfirmBtn.Add([this] { answers.push_back("result"); });
    dv.OnEncounterSomething(&handler, DVStatus::CRYSTAL);
    // An encounter with nothing needs no answer, so it leaves no entry in the list.
    dv.OnEncounterSomething(&handler, DVStatus::NOTHING);
    dv.OnEncounterSomething(&handler, DVStatus::MONSTER);
    // Raised on the handler that was passed in with the monster. The value false stands for a
    // crusade that was not won, and its result still has to be confirmed, or the event would stay
    // open.
    handler.OnMonsterCrusadeEvent.Invoke(false);
    EXPECT_EQ(answers, (std::vector<std::string>{"confirm", "crusade", "result"}));
}

}  // namespace
}  // namespace vb
