// Dragon-valley squares: the fight's rule, the crusade and crystal panels, and the figures
// the stage controller's schedule and a loaded stage show.

#include "game/events/dragonvalley/DragonValleyEventHandler.h"

#include <gtest/gtest.h>

#include "game/audio/SFXPlayer.h"
#include "game/board/DragonValleyTile.h"
#include "game/events/dragonvalley/MonsterCursadeEvent.h"
#include "game/ui/panels/GetCrystalPanelCtrl.h"
#include "game/ui/panels/MonsterCrusadePanelCtrl.h"
#include "platform/ui/Inspect.h"
#include "tests/game/events/FortuneFixture.h"

namespace vb {
namespace {

using MonsterRecord = PlayerSessionData::MonsterRecord;

// Reaches valley squares by number and sets up what they hold, so a test can choose between a
// direct call of the rule and a full stop on the square.
struct DragonValleyTest : test::FortuneFixture {
    DragonValleyTile& Valley(int i) {
        return static_cast<DragonValleyTile&>(Square("DV_" + std::to_string(i)));
    }
    DragonValleyEventHandler& Handler(int i) { return *DragonValleyEventHandler::Of(&Valley(i)); }
    // The status has to be set first: SpawnSomething is told nothing and brings out the figure for
    // what the square then holds.
    void Put(int i, DVStatus status) {
        Valley(i).SetThisStatus(status);
        Handler(i).SpawnSomething();
    }
    // Candidate who allied with 尚恩, in this very turn.
    void AllyWithShaun(int who) {
        shaun._kind = AllyKind::SHAUN;
        shaun._character_definition._character_name = MonsterCursadeEvent::kShaunName;
        P(who).AddAlly(&shaun);
    }
    AllyBaseData shaun;
};

TEST_F(DragonValleyTest, OddRollsWinAndClearTheSquareEvenOnesLoseAndLeaveTheMonster) {
    Open();
    // The ally is not taken away again, so the rounds without him have to come first.
    for (bool with_shaun : {false, true}) {
        for (int dice = 1; dice <= 6; ++dice) {
            SCOPED_TRACE(testing::Message() << "die " << dice << (with_shaun ? ", 尚恩" : ""));
            // Wipes the outcome of the previous die. Otherwise a SUCCESS from die 1 could still be
            // there when die 2 is checked.
            P().SetMonsterRecord(MonsterRecord::NONE);
            if (with_shaun) AllyWithShaun(0);
            Put(0, DVStatus::MONSTER);
            const bool win = dice % 2 == 1;
            EXPECT_EQ(MonsterCursadeEvent::MonsterCrusade(P(), dice, Valley(0)), win);
            // The ally changes what a defeat leaves on record, NONE in place of FAILED. He does
            // not turn an even die into a win, and the monster stays either way.
            const MonsterRecord lost = with_shaun ? MonsterRecord::NONE : MonsterRecord::FAILED;
            EXPECT_EQ(P().GetMonsterRecord(), win ? MonsterRecord::SUCCESS : lost);
            EXPECT_EQ(Valley(0).GetThisStatus(), win ? DVStatus::NOTHING : DVStatus::MONSTER);
            EXPECT_EQ(Valley(0).MonsterObj.activeSelf(), !win);
        }
    }
}

TEST_F(DragonValleyTest, TheCrusadeButtonThrowsTheDieAndThePanelShowsTheOutcome) {
    for (int dice : {3, 4}) {
        SCOPED_TRACE(dice);
        Open();
        std::vector<std::string> sounds;
        SFXPlayer::self()->OnPlayEffect.Add(
            [&](const std::string& name) { sounds.push_back(name); });
        Put(0, DVStatus::MONSTER);
        StopOn("DV_0");
        MonsterCrusadePanelCtrl& panel = *MonsterCrusadePanelCtrl::self();
        EXPECT_FALSE(ui::IsShown(panel.root(), "ConfirmBtn"));
        // The die has a random source of its own, apart from the one that draws events.
        scene->diceRandom().Script({static_cast<double>(dice)});
        ASSERT_TRUE(panel.CrusadeBtn->Press());
        // The button is locked by the first press, so a second one cannot throw again while the
        // die is rolling.
        EXPECT_FALSE(panel.CrusadeBtn->button().CanPress());
        // The outcome takes the place of the crusade form after the roll, and its sound comes
        // later still. That is why the time is run in two steps.
        Run(0.8);
        const bool win = dice == 3;
        EXPECT_FALSE(panel.CrusadeForm.activeSelf());
        EXPECT_EQ(panel.SuccessResult.activeSelf(), win);
        EXPECT_EQ(panel.FailedResult.activeSelf(), !win);
        Run(0.3);
        EXPECT_EQ(sounds.back(), win ? "MonsterCrusade_success" : "MonsterCrusade_failed2");
        ASSERT_TRUE(panel.ConfirmBtn->Press());
        EXPECT_TRUE(TurnEnds());
        EXPECT_EQ(P().GetMonsterRecord(), win ? MonsterRecord::SUCCESS : MonsterRecord::FAILED);
        // A lost fight leaves the monster for the next visitor.
        EXPECT_EQ(Valley(0).GetThisStatus(), win ? DVStatus::NOTHING : DVStatus::MONSTER);
        // A listener left on the square's handler would be called again at the next visitor's
        // fight.
        EXPECT_FALSE(Handler(0).OnMonsterCrusadeEvent.HasListeners());
    }
}

TEST_F(DragonValleyTest, ARecordWaitingForTheGuildMeansNoFight) {
    Open();
    Put(0, DVStatus::MONSTER);
    // Set before the stop, because landing is when the record is looked at. No panel opens, the
    // turn ends by itself, and both the monster and the waiting record are kept.
    P().SetMonsterRecord(MonsterRecord::SUCCESS);
    StopOn("DV_0");
    EXPECT_EQ(MonsterCrusadePanelCtrl::self(), nullptr);
    EXPECT_TRUE(TurnEnds());
    EXPECT_EQ(Valley(0).GetThisStatus(), DVStatus::MONSTER);
    EXPECT_EQ(P().GetMonsterRecord(), MonsterRecord::SUCCESS);
}

TEST_F(DragonValleyTest, ANinthAndATenthCrystalLeaveNineAndTheSquaresEmpty) {
    Open();
    // 8 and one more make 9, which is the limit: the second crystal leaves the count at 9. Two
    // squares are needed, since the first is emptied by its pickup.
    P().CrystalNum(8);
    Put(0, DVStatus::CRYSTAL);
    Put(1, DVStatus::CRYSTAL);
    EXPECT_TRUE(Valley(0).CrystalObj.activeSelf());
    StopOn("DV_0");
    ASSERT_NE(GetCrystalPanelCtrl::self(), nullptr);
    ASSERT_TRUE(GetCrystalPanelCtrl::self()->ConfirmBtn->Press());
    EXPECT_EQ(P().CrystalNum(), 9);
    EXPECT_EQ(Valley(0).GetThisStatus(), DVStatus::NOTHING);
    EXPECT_FALSE(Valley(0).CrystalObj.activeSelf());
    ASSERT_TRUE(TurnEnds());

    // The opponent's turn, then the user's next stop.
    scene->diceRandom().Script({2});
    ASSERT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 0; }, 10));
    StopOn("DV_1");
    ASSERT_TRUE(GetCrystalPanelCtrl::self()->ConfirmBtn->Press());
    EXPECT_EQ(P().CrystalNum(), 9);
    // The square gives up its crystal even though the count could not grow.
    EXPECT_EQ(Valley(1).GetThisStatus(), DVStatus::NOTHING);
    EXPECT_FALSE(Valley(1).CrystalObj.activeSelf());
}

TEST_F(DragonValleyTest, TheScheduleAndALoadedStageShowWhatTheValleyHolds) {
    Open();
    // Counts the monsters on show and checks on every valley square that figure and status agree.
    // It goes through scene on each call, so it also works after the relaunch.
    auto monsters = [&] {
        int shown = 0;
        for (DragonValleyTile* tile : scene->stageSession().GetDVTilesCollection()) {
            EXPECT_EQ(tile->MonsterObj.activeSelf(), tile->GetThisStatus() == DVStatus::MONSTER);
            shown += tile->MonsterObj.activeSelf();
        }
        return shown;
    };
    // A spawn of monsters on one square.
    auto& data = scene->stageSession().Data();
    // The schedule acts when the countdown has reached this day. Setting the two equal saves
    // playing up to it.
    data._current_countdown = data._dv_next_spawn_delete_day;
    game->random().Script({0.5, 0.7});
    SM().DetermineDVStatus();
    EXPECT_EQ(data._dv_all_status, DVStatus::MONSTER);
    EXPECT_EQ(monsters(), 1);
    // Saved while the monster stands, so that the load has something to bring back.
    ASSERT_TRUE(SM().SaveSessionFile());

    // The next run of the game loads the stage with its monster on show.
    Relaunch();
    // Nothing here spawns a figure by hand: it has to come from the saved status while the stage
    // starts.
    ASSERT_TRUE(scene->Start());
    EXPECT_EQ(monsters(), 1);

    // Clearing takes every figure away.
    auto& loaded = scene->stageSession().Data();
    // The monsters are still out, so this scheduled day removes them instead of spawning. The
    // session is fetched again after the relaunch, as the earlier reference belongs to the
    // previous run.
    loaded._current_countdown = loaded._dv_next_spawn_delete_day;
    SM().DetermineDVStatus();
    EXPECT_EQ(monsters(), 0);
}

}  // namespace
}  // namespace vb
