/*
 * Checks the log of a game's events and the panel that shows it. The log by itself is tested for
 * its limit and for being written out and read back. The scenarios then play a toll and a grab
 * through their panels and compare the sentences this leaves in the log, or fill the log by hand
 * and turn the panel's pages. The log keeps its lines oldest first, while the panel shows the
 * newest first.
 */
#include <gtest/gtest.h>

#include "game/events/electoral/OccupyTileEvent.h"
#include "game/stage/TurnLog.h"
#include "game/ui/TurnLogPanelCtrl.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "game/ui/panels/TrespassPanelCtrl.h"
#include "tests/game/events/electoral/TileEventScenario.h"

namespace vb::test {
namespace {

TEST(TurnLog, KeepsTheNewestThirtyAndReadsBackWhatItWrote) {
    TurnLog log;
    // 32 events are two more than the log keeps, so events 0 and 1 fall out at the old end and
    // event 2 is the oldest left.
    for (int i = 0; i < 32; ++i)
        log.Add("event " + std::to_string(i));
    ASSERT_EQ(log.Lines().size(), TurnLog::kKept);
    EXPECT_EQ(log.Lines().front(), "event 2");
    EXPECT_EQ(log.NewestFirst().front(), "event 31");

    TurnLog read;
    ASSERT_TRUE(read.Decode(log.Encode()));
    EXPECT_EQ(read.Lines(), log.Lines());
    // A damaged text leaves the log as it was.
    EXPECT_FALSE(read.Decode("{\"_lines\": [1, 2]}"));
    // The text before this one is well-formed but holds numbers where strings belong; this one
    // breaks off inside a string. Both must be refused without touching the lines read earlier.
    EXPECT_FALSE(read.Decode("{\"_lines\": [\"cut"));
    EXPECT_EQ(read.Lines(), log.Lines());
}

// From the siyi core, come from the headquarters, one step stops on the opponent's square.
struct TurnLogScenario : TileEventScenario {
    // The sentences are built from these names. A square is called by its region's name and its
    // number, so E_SIYI_VILLAGE_0 reads 希伊村0.
    TurnLogScenario() {
        Stage()._playerDefinitions[0]._character_name = "岳希德";
        Stage()._playerDefinitions[1]._character_name = "加爾多";
        Stage()._region_characteristics[0]._region_name = "希伊村";
    }
};

TEST_F(TurnLogScenario, TheTollAndTheGrabAreToldInWordsNewestFirstOnThePanel) {
    StartAt("Core_SIYI_VILLAGE", "HQ", [&] {
        OccupyTileEvent::Occupy(Opponent(), Square("E_SIYI_VILLAGE_0"), 0, 0);
        // The added level raises the toll to the $60K expected below; at level 0 the same square
        // takes $40K.
        Square("E_SIYI_VILLAGE_0").AddLevel(1);
    });
    Roll(1);
    TrespassPanelCtrl* toll = WaitForPanel<TrespassPanelCtrl>();
    ASSERT_NE(toll, nullptr);
    ASSERT_TRUE(Press(toll->root(), "ConfirmBtn"));
    OccupyPanelCtrl* grab = WaitForPanel<OccupyPanelCtrl>();
    ASSERT_NE(grab, nullptr);
    ASSERT_TRUE(Press(grab->root(), "ConfirmBtn"));
    EXPECT_EQ(
        scene->turnLog().NewestFirst(),
        (std::vector<std::string>{"岳希德 從 加爾多 手中拔樁 希伊村0",
                                  "岳希德 在 希伊村0 付了 $60K 過路費", "加爾多 佔領了 希伊村0"}));

    ASSERT_TRUE(Tap(scene->userUI().TurnLogBtn.node()));
    TurnLogPanelCtrl* panel = UI().TurnLogPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Lines[0]->text, "岳希德 從 加爾多 手中拔樁 希伊村0");
    // Three events fill rows 0 to 2, and the rows after them are hidden.
    EXPECT_FALSE(panel->Lines[3]->node().activeSelf());
    // One page: no arrows.
    EXPECT_FALSE(panel->NextBtn.node().activeSelf());
    EXPECT_FALSE(panel->PrevBtn.node().activeSelf());
    ASSERT_TRUE(Press(panel->root(), "CloseBtn"));
    Run(0.1);
    EXPECT_EQ(UI().TurnLogPanel(), nullptr);
}

TEST_F(TurnLogScenario, ThePagesTurnBothWaysAndStopAtTheEnds) {
    StartAt("Core_SIYI_VILLAGE", "HQ");
    // A page holds ten lines, so 25 events make pages of 10, 10 and 5: events 24 to 15, 14 to 5
    // and 4 to 0. The counts need a log that is empty after StartAt.
    for (int i = 0; i < 25; ++i)
        scene->turnLog().Add("event " + std::to_string(i));
    TurnLogPanelCtrl& panel = UI().ShowTurnLog(scene->turnLog());
    EXPECT_EQ(panel.Page.text, "1／3");
    EXPECT_EQ(panel.Lines[0]->text, "event 24");
    ASSERT_TRUE(Tap(panel.NextBtn.node()));
    ASSERT_TRUE(Tap(panel.NextBtn.node()));
    EXPECT_EQ(panel.Page.text, "3／3");
    // Event 0 is the fifth line of the last page. From there one page back begins with event 14.
    EXPECT_EQ(panel.Lines[4]->text, "event 0");
    EXPECT_FALSE(panel.Lines[5]->node().activeSelf());
    EXPECT_FALSE(panel.NextBtn.node().activeSelf());
    ASSERT_TRUE(Tap(panel.PrevBtn.node()));
    EXPECT_EQ(panel.Lines[0]->text, "event 14");
}

}  // namespace
}  // namespace vb::test
