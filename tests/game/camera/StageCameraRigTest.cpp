/*
 * Checks the cameras inside a running stage, where button clicks of the user, not direct calls,
 * switch between board, map and scroll view. The fixture starts the scene and lets a second pass
 * before each test.
 */
#include "game/camera/StageCameraRig.h"

#include <gtest/gtest.h>

#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {
namespace {

struct StageCameraRigTest : StageUIFixture {
    StageCameraRigTest() {
        // A constructor cannot use ASSERT, which returns from the function, so a failed start is
        // only recorded.
        EXPECT_TRUE(scene->Start());
        Run(1);
    }
    StageCameraRig& Rig() { return scene->cameras(); }
};

TEST_F(StageCameraRigTest, TheMapButtonShowsTheMapAboveTheUsersPieceAndBack) {
    const Vector3 piece = scene->piece(0).localPosition;
    // The board camera looks at the user's piece on its turn.
    EXPECT_EQ(Rig().mainCamera.localPosition, piece + Rig().main.viewOffset);
    User().ClickMapBtn();
    EXPECT_TRUE(Rig().mapCamera.enabled);
    EXPECT_EQ(Rig().mapCamera.localPosition, (Vector3{piece.x, MapCtrl::init_posY, piece.z}));
    EXPECT_FALSE(Rig().mainCamera.enabled);
    // The same button closes the map again, so the two clicks must come as a pair.
    User().ClickMapBtn();
    EXPECT_FALSE(Rig().mapCamera.enabled);
    EXPECT_TRUE(Rig().mainCamera.enabled);
}

TEST_F(StageCameraRigTest, ScrollingTheBoardComesBackToWhereTheCameraWas) {
    const Vector3 before = Rig().mainCamera.localPosition;
    User().SceneScroll();
    EXPECT_TRUE(Rig().scrollAndPinch.enabled);
    EXPECT_FALSE(Rig().stageUICamera.enabled);
    Rig().scrollAndPinch.Update({{{900, 500}, {-200, 0}}});
    EXPECT_NE(Rig().mainCamera.localPosition, before);
    // During scrolling the map button ends the scroll view instead of opening the map. The
    // position is compared without running time, so the return must be immediate and exact.
    User().ClickMapBtn();
    EXPECT_EQ(Rig().mainCamera.localPosition, before);
    EXPECT_FALSE(Rig().scrollAndPinch.enabled);
    EXPECT_TRUE(log.Contains("return to scene"));
}

}  // namespace
}  // namespace vb::test
