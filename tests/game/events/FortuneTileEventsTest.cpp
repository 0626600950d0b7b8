/*
 * Plays one whole move of the user through the stage screen and checks that squares of fortune act
 * on a stop, not on a pass. The fixture keeps their real handlers, so an event that ran by mistake
 * would leave a trace in the panel, detention, crystals, selected event or valley statuses checked
 * at the end.
 */
#include "game/events/FortuneTileEvents.h"

#include <gtest/gtest.h>

#include "game/board/DragonValleyTile.h"
#include "game/events/destiny/DestinyTileEventHandler.h"
#include "game/events/dragonvalley/DragonValleyEventHandler.h"
#include "game/ui/DirectionSelectPanel.h"
#include "game/ui/UserUICtrl.h"
#include "tests/game/events/FortuneFixture.h"

namespace vb {
namespace {

struct FortuneTileEventsTest : test::FortuneFixture {};

TEST_F(FortuneTileEventsTest, AMovePassingEverySquareOfFortuneGoesOnWithoutAnEvent) {
    DestinyResult r;
    r.Post_message = "m";
    DestinyBaseEvent e;
    e.AcceptResult = {r};
    Stage()._destiny_events = {e};
    Open();
    auto& monster = static_cast<DragonValleyTile&>(Square("DV_1"));
    auto& crystal = static_cast<DragonValleyTile&>(Square("DV_0"));
    ASSERT_NE(DragonValleyEventHandler::Of(&monster), nullptr);
    // Each valley square gets a status of its own, so a pass that used up either one would change
    // it.
    monster.SetThisStatus(DVStatus::MONSTER);
    crystal.SetThisStatus(DVStatus::CRYSTAL);

    // Left of the headquarters: the supervisor, the destiny square, the valley, then a stop.
    scene->diceRandom().Script({5});
    UserUICtrl& user = scene->userUI();
    ASSERT_TRUE(RunUntil([&] { return user.RollDiceBtn.CanPress(); }, 1));
    ASSERT_TRUE(user.RollDiceBtn.Submit());
    ASSERT_TRUE(RunUntil([] { return DirectionSelectPanel::self() != nullptr; }, 2));
    DirectionSelectPanel::self()->directionBtns[3]->Submit();
    DirectionSelectPanel::self()->directionBtns[3]->Submit();
    // The stop is no square of fortune, so its pass-through handler just ends the event and the
    // turn moves on.
    ASSERT_TRUE(TurnEnds());

    EXPECT_EQ(P().GetCurrentTile()->name(), "E_CHAMBER_OF_COMMERCE_1");
    EXPECT_EQ(scene->stageUI().currentPanel, nullptr);
    EXPECT_EQ(P().Get_DetentionTurn(), 0);
    EXPECT_EQ(DestinyTileEventHandler::Of(&Square("Destiny"))->Selected_event(), nullptr);
    EXPECT_EQ(monster.GetThisStatus(), DVStatus::MONSTER);
    EXPECT_EQ(crystal.GetThisStatus(), DVStatus::CRYSTAL);
    EXPECT_EQ(P().CrystalNum(), 0);
}

}  // namespace
}  // namespace vb
