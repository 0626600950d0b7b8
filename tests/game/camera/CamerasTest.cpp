/*
 * Moves plain Camera objects through the board's camera controllers and checks their position,
 * layers and enabled flags. The main camera and the close-up move over time, so their tests
 * advance a shared scheduler in 0.05 s steps, which also drives the tweener. Touch gestures, layer
 * masks and the map view act at once and are checked straight after the call. Controllers hold the
 * cameras and the piece by reference or pointer, so a test changes the piece and reads the result
 * from the camera.
 */
#include <gtest/gtest.h>

#include "game/camera/CameraUtility.h"
#include "game/camera/MainCamera.h"
#include "game/camera/MapCtrl.h"
#include "game/camera/OtherTargetCamera.h"
#include "game/camera/ScrollAndPinch.h"
#include "game/stage/BoardObject.h"
#include "platform/clock/Scheduler.h"
#include "platform/tween/Tweener.h"

namespace vb {
namespace {

// Compares each axis within eps, since tweened and projected positions carry float rounding.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CamerasTest : ::testing::Test {
    void Run(double seconds) { scheduler.RunFor(seconds, 0.05); }
    Scheduler scheduler;
    Tweener tweener{scheduler};
    Camera camera;
    BoardObject piece{"Player"};
};

// The goal is the piece plus the offset, {4, 0, 2} + {0, 5, -3} = {4, 5, -1}. Following() stays
// false during the move there; after that, a moved piece is caught up with in the next frame.
TEST_F(CamerasTest, SetTargetMovesInHalfASecondThenFollowsWithTheOffset) {
    MainCamera main(scheduler, tweener, camera);
    piece.localPosition = {4, 0, 2};
    main.SetTarget(&piece, {0, 5, -3});
    EXPECT_FALSE(main.Following());
    Run(0.25);
    EXPECT_GT(camera.localPosition.x, 0.5f);
    EXPECT_LT(camera.localPosition.x, 4);
    Run(0.3);
    ExpectNear(camera.localPosition, {4, 5, -1});
    piece.localPosition = {6, 0, 2};
    Run(0.05);
    ExpectNear(camera.localPosition, {6, 5, -1});
}

TEST_F(CamerasTest, AWalkingPieceIsLedAndTheCameraComesBackOverItWhenItStops) {
    MainCamera main(scheduler, tweener, camera);
    main.SetTarget(&piece, {0, 5, -3});
    // Lets the half-second opening move finish, as the lead is built up only while following.
    Run(0.6);
    // Two squares a second to the right, as a step takes half a second.
    auto walk = scheduler.EveryFrame(
        [this](double dt) { piece.localPosition.x += static_cast<float>(2 * dt); });
    // The piece covers about 1.2 squares in this time, enough for the lead to pass 0.5 but not its
    // limit.
    Run(0.6);
    EXPECT_GT(main.Lead().x, 0.5f);
    EXPECT_LE(main.Lead().x, MainCamera::kMaxLead);
    EXPECT_GT(camera.localPosition.x, piece.localPosition.x + 0.3f);
    scheduler.Cancel(walk);
    // The lead dies away gradually once the piece stands still, hence the long run and the wider
    // tolerance below.
    Run(1.5);
    ExpectNear(camera.localPosition, piece.localPosition + Vector3{0, 5, -3}, 0.02f);
}

// Scrolling(true) remembers the camera's position and suspends following; Scrolling(false) puts
// that position back exactly, even though the piece has moved meanwhile. The next frame then goes
// to the piece's new place.
TEST_F(CamerasTest, LeavingTheScrollViewRestoresTheExactPositionAndFollowingGoesOn) {
    MainCamera main(scheduler, tweener, camera);
    main.SetTarget(&piece, {0, 5, -3});
    Run(0.6);
    const Vector3 before = camera.localPosition;
    main.Scrolling(true);
    camera.localPosition = {40, 9, 17};
    piece.localPosition = {1, 0, 0};
    Run(0.2);
    EXPECT_EQ(camera.localPosition, (Vector3{40, 9, 17}));  // no following while scrolling
    main.Scrolling(false);
    EXPECT_EQ(camera.localPosition, before);
    Run(0.05);
    ExpectNear(camera.localPosition, {1, 5, -3});
}

// Looking straight down from height 10 puts the middle of the screen, {960, 540}, over the origin,
// which keeps the expected positions simple. Each touch is given as its present position and its
// movement since the last frame.
struct PinchTest : CamerasTest {
    PinchTest() {
        camera.localPosition = {0, 10, 0};
        camera.rotation = {90, 0, 0};  // straight down
        pinch.enabled = true;
    }
    ScrollAndPinch pinch{camera};
};

TEST_F(PinchTest, ADragPansOverThePlaneWithinTheBounds) {
    Vector3 centre;
    ASSERT_TRUE(pinch.PlanePosition({960, 540}, centre));
    ExpectNear(centre, {0, 0, 0});
    // The finger went from x 960 to 1060, so the camera moves left to keep the same board point
    // under it.
    pinch.Update({{{1060, 540}, {100, 0}}});
    EXPECT_LT(camera.localPosition.x, 0);  // the board follows the finger
    EXPECT_FLOAT_EQ(camera.localPosition.y, 10);
    pinch.X_Bound = {-0.5f, 0.5f};
    // Repeated drags would carry the camera far past -0.5; the bound must hold it there each time.
    for (int i = 0; i < 20; ++i)
        pinch.Update({{{1060, 540}, {100, 0}}});
    EXPECT_FLOAT_EQ(camera.localPosition.x, -0.5f);
}

TEST_F(PinchTest, APinchZoomsTowardsTheFirstTouchButOneAboveTenInAFrameIsIgnored) {
    // The fingers spread to twice their distance: the camera halves its way to the board.
    pinch.Update({{{960, 540}, {0, 0}}, {{1160, 540}, {100, 0}}});
    // The second finger went from 1060 to 1160, so the distance grew from 100 to 200 and the
    // height falls from 10 to 5. The first touch is at the middle of the screen, so x and z stay.
    ExpectNear(camera.localPosition, {0, 5, 0});
    // Eleven times the distance in one frame.
    const Vector3 kept = camera.localPosition;
    // The second finger came from 970, so the distance went from 10 to 110, a factor of 11.
    pinch.Update({{{960, 540}, {0, 0}}, {{1070, 540}, {100, 0}}});
    EXPECT_EQ(camera.localPosition, kept);
    // Zooming out is held by the height bound.
    pinch.Y_Bound = {2, 6};
    // The distance shrinks from 200 to 100, which would double the height from 5 to 10.
    pinch.Update({{{960, 540}, {0, 0}}, {{1060, 540}, {-100, 0}}});
    EXPECT_FLOAT_EQ(camera.localPosition.y, 6);
}

TEST_F(PinchTest, WithRotateTheSecondTouchTurnsTheCameraAboutTheFirst) {
    pinch.Rotate = true;
    // The second touch swings a quarter turn round the first at the same distance.
    Vector3 a, b;
    ASSERT_TRUE(pinch.PlanePosition({1060, 540}, a));
    ASSERT_TRUE(pinch.PlanePosition({960, 640}, b));
    // Position less movement puts the second touch at {1060, 540} before, 100 from the first, as
    // it is now. With the distance equal there is no zoom, and as the pivot lies right below the
    // camera, the turn leaves its position alone.
    pinch.Update({{{960, 540}, {0, 0}}, {{960, 640}, {-100, 100}}});
    EXPECT_NEAR(std::abs(camera.rotation.y), 90, 0.5f);
    ExpectNear(camera.localPosition, {0, 10, 0}, 1e-2f);
}

// Showing the ally switches layers and depth at once, while position and field of view take time
// to arrive. The ally layer is taken from the main camera meanwhile, so that only the close-up
// draws it.
TEST_F(CamerasTest, TheCloseUpDrawsOnlyItsLayersAndMovesBetweenItsSets) {
    Camera close;
    close.localPosition = {1, 1, 1};
    OtherTargetCamera other(tweener, close, camera);
    EXPECT_FALSE(close.enabled);
    other.ally.Position = {5, 2, 0};
    other.ally.Depth = 3;
    other.ally.FieldOfView = 30;
    other.ShowAlly(true);
    EXPECT_TRUE(close.enabled);
    EXPECT_FLOAT_EQ(close.depth, 3);
    EXPECT_TRUE(CameraUtility::Renders(close, "Ally"));
    EXPECT_FALSE(CameraUtility::Renders(close, "Tile"));
    EXPECT_FALSE(CameraUtility::Renders(camera, "Ally"));
    Run(0.6);
    ExpectNear(close.localPosition, {5, 2, 0});
    EXPECT_FLOAT_EQ(close.fieldOfView, 30);
    // The close-up goes dark at once but still travels back to where it stood when the controller
    // was made.
    other.ShowAlly(false);
    EXPECT_FALSE(close.enabled);
    EXPECT_TRUE(CameraUtility::Renders(camera, "Ally"));
    Run(0.6);
    ExpectNear(close.localPosition, {1, 1, 1});

    // Unlike the ally view, this one draws both layers and turns the whole main camera off.
    other.ShowUpgradeTile(true);
    EXPECT_TRUE(CameraUtility::Renders(close, "Tile"));
    EXPECT_TRUE(CameraUtility::Renders(close, "Ally"));
    EXPECT_FALSE(camera.enabled);
    other.ShowUpgradeTile(false);
    EXPECT_TRUE(camera.enabled);
}

// RenderOnly replaces the whole mask while the other helpers change one layer's bit. The
// comparisons with a single Bit therefore also prove that no other layer is left on.
TEST_F(CamerasTest, LayerMaskHelpers) {
    Camera c;
    CameraUtility::RenderExcept(c, "Ally");
    EXPECT_FALSE(CameraUtility::Renders(c, "Ally"));
    EXPECT_TRUE(CameraUtility::Renders(c, "Tile"));
    CameraUtility::ToggleLayer(c, "Ally");
    EXPECT_TRUE(CameraUtility::Renders(c, "Ally"));
    CameraUtility::RenderOnly(c, "Tile");
    EXPECT_EQ(c.cullingMask, CameraUtility::Bit("Tile"));
    CameraUtility::AddLayer(c, "Ally");
    CameraUtility::SubtractLayer(c, "Tile");
    EXPECT_EQ(c.cullingMask, CameraUtility::Bit("Ally"));
}

// The map camera takes x and z from the piece but a fixed height, so the piece's own 0.2 does not
// count. The map and top cameras and the three board cameras are switched as opposite groups.
TEST_F(CamerasTest, TheMapViewStandsAboveTheUsersPieceInPlaceOfTheBoardCameras) {
    Camera map, top, bg, ui;
    piece.localPosition = {3, 0.2f, -7};
    MapCtrl ctrl(map, top, bg, ui, camera, piece);
    ctrl.LookAtMap(true);
    EXPECT_EQ(map.localPosition, (Vector3{3, MapCtrl::init_posY, -7}));
    EXPECT_TRUE(map.enabled && top.enabled);
    EXPECT_FALSE(bg.enabled || ui.enabled || camera.enabled);
    ctrl.LookAtMap(false);
    EXPECT_FALSE(map.enabled || top.enabled);
    EXPECT_TRUE(bg.enabled && ui.enabled && camera.enabled);
}

}  // namespace
}  // namespace vb
