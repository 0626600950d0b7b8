#include "game/ui/StandInPanelPresser.h"

#include <gtest/gtest.h>

#include "game/events/electoral/OccupyTileEvent.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "tests/game/events/electoral/TileEventScenario.h"

namespace vb::test {
namespace {

struct StandInPanelPresserTest : TileEventScenario {
    StandInPanelPresserTest() {
        // Its lesson holds the occupy panel back for its first lines: read already.
        game->userData().RecordTutorial(TutorialType::ELE_OCCUPY);
    }
    bool TurnOf(int who, double seconds) {
        return RunUntil([&] { return scene->stageSession().WhoseTurn() == who; }, seconds);
    }
};

// From the siyi core one step stops on the opponent's E_SIYI_VILLAGE_0 (value 100): the toll
// cannot be declined, the grab offer after it is.
TEST_F(StandInPanelPresserTest, AcknowledgesTheTollDeclinesTheGrabAndTheOpponentPlaysOn) {
    StandInPanelPresser presser(game->scheduler(), SM(), UI(), 0);
    StartAt("Core_SIYI_VILLAGE", "HQ",
            [&] { OccupyTileEvent::Occupy(Opponent(), Square("E_SIYI_VILLAGE_0"), 0, 0); });
    Roll(1);
    ASSERT_TRUE(TurnOf(1, 5));
    EXPECT_TRUE(log.Contains("Show"));
    EXPECT_EQ(Square("E_SIYI_VILLAGE_0").GetOwner(), 1);
    // The toll of 40 moves from one purse to the other, 3000 - 40 and 3000 + 40. The square's
    // owner is still 1 because the grab was declined.
    EXPECT_EQ(User().Money(), 2960);
    EXPECT_EQ(Opponent().Money(), 3040);
    // The opponent's turn plays on by its own decisions.
    EXPECT_TRUE(TurnOf(0, 60));
}

TEST_F(StandInPanelPresserTest, PressesOnceThePanelHasWaitedItsDelay) {
    StandInPanelPresser presser(game->scheduler(), SM(), UI(), 0, 0.8);
    StartAt("Core_SIYI_VILLAGE", "HQ");
    Roll(1);
    OccupyPanelCtrl* offer = WaitForPanel<OccupyPanelCtrl>();
    ASSERT_NE(offer, nullptr);
    // At 0.7 s the panel is still short of the 0.8 s delay; the next 0.2 s take it past.
    Run(0.7);
    EXPECT_FALSE(offer->Closing());
    Run(0.2);
    ASSERT_TRUE(TurnOf(1, 5));
    // Owner -1 means nobody: the offer was closed by declining, not by occupying.
    EXPECT_EQ(Square("E_SIYI_VILLAGE_0").GetOwner(), -1);
}

TEST_F(StandInPanelPresserTest, SwitchedOffItLeavesThePanelOpen) {
    StandInPanelPresser presser(game->scheduler(), SM(), UI(), 0);
    // Switched off before any panel exists, so no press can already be pending when the offer
    // appears.
    presser.SetEnabled(false);
    StartAt("Core_SIYI_VILLAGE", "HQ");
    Roll(1);
    ASSERT_NE(WaitForPanel<OccupyPanelCtrl>(), nullptr);
    Run(2);
    EXPECT_FALSE(OccupyPanelCtrl::self()->Closing());
    EXPECT_EQ(scene->stageSession().WhoseTurn(), 0);
}

}  // namespace
}  // namespace vb::test
