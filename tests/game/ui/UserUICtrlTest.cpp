/*
 * Tests the user's own controls: the roll button, the map button, scrolling the board and the
 * arrow of the chosen way. SetUp starts the scene and runs past the start delay, so a test begins
 * with the controls ready in the user's turn. Looking at the map and scrolling both take the roll
 * button away, and the map button brings the board back. Rolling ends the use of these controls
 * until something enables them again.
 */
#include "game/ui/UserUICtrl.h"

#include <gtest/gtest.h>

#include "game/ui/PlayerDirectionUICtrl.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb {
namespace {

struct UserUICtrlTest : test::StageUIFixture {
    void SetUp() override {
        ASSERT_TRUE(scene->Start());
        Run(UserUICtrl::kStartTurnDelay + 0.05);
    }
    bool CanRoll() { return User().RollDiceBtn.CanPress(); }
    const std::string& MapLook() { return User().MapBtn.node().Get<ui::Image>()->sprite; }
};

TEST_F(UserUICtrlTest, TheControlsComeBackAMomentIntoTheUsersTurnAndGoWithTheRoll) {
    // A fresh turn start, watched from its beginning.
    User().EnableMainUI(false);
    User().StartTurn();
    // The two runs end 0.05 s before and 0.05 s after the delay, so controls that return too early
    // or too late both fail.
    Run(UserUICtrl::kStartTurnDelay - 0.05);
    EXPECT_FALSE(CanRoll());
    Run(0.1);
    EXPECT_TRUE(CanRoll());
    EXPECT_TRUE(User().MapBtn.CanPress());
    EXPECT_TRUE(User().SceneScrollDetect.activeSelf());

    int rolls = 0;
    User().OnRollDiceBtnClicked.Add([&] { ++rolls; });
    ASSERT_TRUE(Tap(User().RollDiceBtn.node()));
    // The first tap has switched the button off, so this one is not taken and the roll count stays
    // at 1.
    EXPECT_FALSE(Tap(User().RollDiceBtn.node()));
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(User().MapBtn.CanPress());
    EXPECT_FALSE(User().SceneScrollDetect.activeSelf());
}

TEST_F(UserUICtrlTest, ClosingTheMapGivesTheRollBackOnlyBeforeRolling) {
    // The order matters: the first pass must hand the roll button back, because the second begins
    // by tapping it.
    for (bool rolled : {false, true}) {
        SCOPED_TRACE(rolled ? "after the roll" : "before the roll");
        if (rolled) {
            ASSERT_TRUE(Tap(User().RollDiceBtn.node()));
            // The roll has disabled the map button, and without this call the map could not be
            // opened in the second pass.
            UI().EnableMapBtn();  // as at a fork
        }
        ASSERT_TRUE(Tap(User().MapBtn.node()));
        EXPECT_TRUE(User().isLookingAtMap());
        EXPECT_EQ(MapLook(), UserUICtrl::kMapLook);
        EXPECT_FALSE(CanRoll());
        ASSERT_TRUE(Tap(User().MapBtn.node()));
        EXPECT_FALSE(User().isLookingAtMap());
        EXPECT_EQ(MapLook(), UserUICtrl::kBoardLook);
        EXPECT_EQ(CanRoll(), !rolled);
    }
}

TEST_F(UserUICtrlTest, DraggingTheBoardScrollsUntilTheMapButtonReturns) {
    std::vector<bool> camera;
    User().EnableMainCameraScroll.Add([&](bool on) { camera.push_back(on); });
    ASSERT_TRUE(game->ui().Click({0, 0}));  // the board, where no button lies
    // The value is 1 while the board is being scrolled and -1 once the user is back at the normal
    // view.
    EXPECT_EQ(User().map_or_scroll, 1);
    EXPECT_EQ(MapLook(), UserUICtrl::kScrollLook);
    EXPECT_FALSE(CanRoll());
    EXPECT_FALSE(User().SceneScrollDetect.activeSelf());

    ASSERT_TRUE(Tap(User().MapBtn.node()));
    EXPECT_EQ(User().map_or_scroll, -1);
    EXPECT_TRUE(CanRoll());
    // The camera is told exactly twice: on when the drag begins, off when the map button ends it.
    EXPECT_EQ(camera, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains("return to scene"));
}

TEST_F(UserUICtrlTest, TheDirectionPanelWaitsWhileTheUserLooksAtTheMap) {
    DirectionSelectPanel& panel = UI().ShowDirectionSelect({false, true, false, true});
    User().ClickMapBtn();
    panel.directionBtns[1]->Submit();
    // The press made during the map view is dropped, not kept for later: the preview is still -1,
    // and only a new press after the return sets it.
    EXPECT_EQ(panel._peek_direction, -1);
    User().ClickMapBtn();
    panel.directionBtns[1]->Submit();
    EXPECT_EQ(panel._peek_direction, 1);
}

TEST_F(UserUICtrlTest, TheArrowPointsTheChosenWay) {
    PlayerDirectionUICtrl& arrow = scene->directionUI(0);
    ASSERT_TRUE(arrow.bound());
    EXPECT_FALSE(arrow.root().activeSelf());  // a new stage has no way chosen yet
    struct Case {
        int dir;
        bool shown;
        float rotation;
    };
    // The rotation is -90 degrees times the way, so way 3 gives -270, and -1 hides the arrow. Way
    // 2 comes last to show that a hidden arrow appears again.
    for (const Case& c : {Case{1, true, -90}, Case{3, true, -270}, Case{0, true, 0},
                          Case{-1, false, 0}, Case{2, true, -180}}) {
        SCOPED_TRACE(c.dir);
        scene->player(0).Direction(c.dir);
        EXPECT_EQ(arrow.root().activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(arrow.root().rotation(), c.rotation);
        }
    }
}

}  // namespace
}  // namespace vb
