/*
 * Checks how a piece's model steps aside on a shared square and returns to its place. One test
 * plays a launched stage and samples the model's position at two moments; the other drives the
 * controller alone with its own scheduler and tweener.
 */
#include "game/stage/PlayerModelCtrl.h"

#include <gtest/gtest.h>

#include "tests/game/stage/StageFixture.h"

namespace vb {
namespace {

using test::StageFixture;

// Both pieces start a new stage on the headquarters: the waiting opponent's model stands
// aside, and goes back into its piece once the user's piece sets off.
TEST(PlayerModelCtrlTest, SharedSquareShowsThePiecesSideBySide) {
    StageFixture f;
    f.Launch();
    PlayerModelCtrl& model = f.scene->modelCtrl(1);
    const BoardObject& figure = model.model;
    bool started = false, left = false;
    Vector3 at_start, after_leaving;
    f.SM().OnPlayersTurnEvent.Add([&](int) { started = true; });
    f.scene->player(0).OnSetCurrentTileEvent.Add([&](Tile*) { left = true; });

    f.scene->Start();
    ASSERT_TRUE(f.RunUntil([&] { return started; }));
    // The wait lets the sideways move finish, so the position can be compared exactly with the
    // full displacement.
    f.game->scheduler().RunFor(0.55);
    at_start = figure.localPosition;
    ASSERT_TRUE(f.RunUntil([&] { return left; }));
    f.game->scheduler().RunFor(0.1);
    after_leaving = figure.localPosition;

    EXPECT_EQ(at_start, model.moveToSide_displacement);
    EXPECT_EQ(after_leaving, model.originalPos);
    EXPECT_FALSE(model.AtSide());
    // The user's own model stays centred; only the waiting one moves.
    EXPECT_EQ(f.scene->modelCtrl(0).model.localPosition, Vector3{});
}

TEST(PlayerModelCtrlTest, ANewerMoveTakesOverFromOneStillRunning) {
    Scheduler scheduler;
    Tweener tweener(scheduler);
    BoardObject model("Model");
    model.localPosition = {0, 1, 0};
    PlayerModelCtrl ctrl(tweener, model, {1, 1, 1});

    ctrl.MoveToSide(1);
    scheduler.RunFor(0.25);
    // The return begins while the first move is at most 0.25 s old. If both kept writing the
    // position, the model might not end exactly at its start.
    ctrl.MoveToSide(0);
    scheduler.RunFor(0.5);
    EXPECT_EQ(model.localPosition, (Vector3{0, 1, 0}));
    EXPECT_FALSE(ctrl.AtSide());
}

}  // namespace
}  // namespace vb
