/*
 * Checks the figure that stands beside an ally's core and the cameras that show it. The tests play
 * a stage through its panels and work out from a camera's position and direction which board point
 * it looks at, rather than comparing camera settings. The longer test depends on its order:
 * upgrade close-up, cancel, ally close-up, alliance, then a new launch that must remember the
 * alliance.
 */
#include <gtest/gtest.h>

#include "game/board/CoreTile.h"
#include "game/camera/CameraUtility.h"
#include "game/events/core/AllyFigures.h"
#include "game/events/core/CoreTileEventHandler.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/ui/panels/AllyPanelCtrl.h"
#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "tests/game/events/core/CoreScenario.h"

namespace vb::test {
namespace {

// Where a camera's line of sight meets the board at the height of point.
Vector3 LooksAt(const Camera& camera, Vector3 point) {
    const Vector3 forward = camera.Forward();
    // Steps along the view until the height equals the point's. From height 10 with forward.y -0.5
    // to a point at height 0, t is (0 - 10) / -0.5 = 20. The camera must not look level, as
    // forward.y is the divisor.
    const float t = (point.y - camera.localPosition.y) / forward.y;
    return camera.localPosition + forward * t;
}

// Only x and z are compared, because LooksAt already solves for the point's height.
void ExpectLooksAt(const Camera& camera, Vector3 point) {
    const Vector3 seen = LooksAt(camera, point);
    EXPECT_NEAR(seen.x, point.x, 1e-4f);
    EXPECT_NEAR(seen.z, point.z, 1e-4f);
}

struct AllyFiguresTest : CoreScenario {
    const AllyFigures::Figure& Figure() { return scene->allyFigures().Figures().at(0); }
    StageCameraRig& Rig() { return scene->cameras(); }
    Vector3 Point(const std::string& square) {
        const TilePosition& p = scene->board().FindTile(square)->LocalPosition();
        return {p.x, p.y, p.z};
    }
};

TEST_F(AllyFiguresTest, OnlyTheAllysCoreHasAFigureBesideItAndItsHandlerLooksThere) {
    ASSERT_EQ(scene->allyFigures().Figures().size(), 1u);
    const AllyFigures::Figure& figure = Figure();
    EXPECT_EQ(figure.ally, &Aurora());
    EXPECT_EQ(figure.core->tile.GetRegion(), Region::GUILD);
    EXPECT_EQ(figure.core->allyObj, figure.obj);
    // The object's own position is relative to its square; Position adds the square's place on the
    // board.
    EXPECT_EQ(figure.obj->localPosition, AllyFigures::kOffset);
    EXPECT_EQ(AllyFigures::Position(figure),
              Point(figure.core->tile.name()) + AllyFigures::kOffset);
    for (const CoreTileEventHandler* core : scene->campaignTiles().cores().Handlers()) {
        if (core != figure.core) {
            EXPECT_EQ(core->allyObj, nullptr);
        }
    }
}

// The upgrade close-up shows the square, the ally close-up the figure; once the alliance is
// formed the figure leaves the board, also in the next run of the saved stage.
TEST_F(AllyFiguresTest, TheCloseUpsAimAtTheSquareAndTheFigureWhichLeavesWithTheAlliance) {
    // Before the turn runs, the user gets a route record for GUILD and the square E_GUILD_0, which
    // the upgrade close-up aims at later.
    StartAt("E_CHAMBER_OF_COMMERCE_1", "E_CHAMBER_OF_COMMERCE_0", [&] {
        User().SetRouteRecord(Region::GUILD, true);
        OccupyTileEvent::Occupy(User(), Square("E_GUILD_0"), 0, 0);
    });
    EXPECT_TRUE(Figure().shown);
    Roll(1);
    CoreTilePanelCtrl* core = WaitForPanel<CoreTilePanelCtrl>();
    ASSERT_NE(core, nullptr);

    ASSERT_TRUE(Press(core->root(), "UpgradeBtn"));
    UpgradeTilePanelCtrl* upgrade = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(upgrade, nullptr);
    Run(0.6);
    EXPECT_TRUE(Rig().closeUpCamera.enabled);
    EXPECT_FALSE(Rig().mainCamera.enabled);
    ExpectLooksAt(Rig().closeUpCamera, Point("E_GUILD_0"));
    ASSERT_TRUE(Press(upgrade->root(), "CancelBtn"));
    Run(0.6);
    EXPECT_FALSE(Rig().closeUpCamera.enabled);
    EXPECT_TRUE(Rig().mainCamera.enabled);

    ASSERT_TRUE(Press(core->root(), "AllyBtn"));
    AllyPanelCtrl* ally = WaitForPanel<AllyPanelCtrl>();
    ASSERT_NE(ally, nullptr);
    Run(0.6);
    const Vector3 figure = AllyFigures::Position(Figure());
    ExpectLooksAt(Rig().mainCamera, figure);
    ExpectLooksAt(Rig().closeUpCamera, figure);
    EXPECT_TRUE(Rig().closeUpCamera.enabled);
    // The two cameras share the picture: the close-up draws the ally without the tiles, and the
    // main camera leaves the ally out.
    EXPECT_TRUE(CameraUtility::Renders(Rig().closeUpCamera, "Ally"));
    EXPECT_FALSE(CameraUtility::Renders(Rig().closeUpCamera, "Tile"));
    EXPECT_FALSE(CameraUtility::Renders(Rig().mainCamera, "Ally"));

    ASSERT_TRUE(Press(ally->root(), "FormBtn"));
    // Checked without running any time: the press itself hides the figure and ends the close-up.
    EXPECT_FALSE(Figure().shown);
    EXPECT_FALSE(Rig().closeUpCamera.enabled);
    EXPECT_TRUE(OpponentsTurn());

    Launch();
    ASSERT_TRUE(scene->Start());
    EXPECT_TRUE(scene->player(0).FindAlly(&Aurora()));
    // Figure() is looked up again after the launch instead of reusing anything fetched before it.
    EXPECT_FALSE(Figure().shown);
}

}  // namespace
}  // namespace vb::test
