/*
 * Tests the panel that asks which way to go at a fork, built on its own with a bare screen node
 * instead of a stage. A first press on an arrow previews the way by framing the tiles it can
 * reach; pressing the same arrow again, or the confirm button, takes it. Taking a way locks the
 * panel at once, but the direction is announced only after kConfirmDelay, after which the panel is
 * gone. The fixture gathers the announced directions, the sounds and the map-disable events for
 * the tests to compare.
 */
#include "game/ui/DirectionSelectPanel.h"

#include <gtest/gtest.h>

#include "game/audio/SFXPlayer.h"
#include "game/board/DestinyTile.h"
#include "game/ui/StageLayout.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Inspect.h"
#include "platform/ui/Templates.h"

namespace vb {
namespace {

struct DirectionSelectPanelTest : ::testing::Test {
    LogCapture log;
    Scheduler scheduler;
    Resources resources;
    ui::Templates templates{resources};
    std::shared_ptr<ui::Node> screen = ui::Node::Create("StageUI");
    SFXPlayer sfx{scheduler};
    int sounds = 0;
    std::vector<int> confirmed;
    int map_disabled = 0;
    // A ahead to the UP, B to the RIGHT, C reachable both ways.
    DestinyTile A{"A", Region::NONE, {}}, B{"B", Region::NONE, {}}, C{"C", Region::NONE, {}};
    // Declared last so that it is destroyed first, while the scheduler, templates and screen it
    // was given still exist.
    std::unique_ptr<DirectionSelectPanel> panel;

    void SetUp() override {
        sfx.OnPlayEffect.Add([this](const std::string& name) {
            if (name == "SelectDirection") ++sounds;
        });
        panel = std::make_unique<DirectionSelectPanel>(
            BaseStagePanel::Host{scheduler, templates, screen.get()});
        // The index is the direction: 0 is UP, 1 is RIGHT, and 2 and 3 are closed.
        panel->EnableBtns({true, true, false, false});
        // The two lists go in pairs: C and A are reached by way 0, B and C by way 1. C is listed
        // twice because both ways lead to it.
        panel->SetDestinations({&C, &A, &B, &C}, {0, 0, 1, 1});
        panel->OnDirectionConfirmedEvent.Add([this](int dir) { confirmed.push_back(dir); });
        panel->DisableMapOrScrollEvent.Add([this] { ++map_disabled; });
    }
    // Joins the names in the fixed order A, B, C, so the result does not depend on the order in
    // which the destinations were given.
    std::string Framed() const {
        std::string framed;
        for (const Tile* t : {&A, &B, &C})
            if (t->IsDestination()) framed += t->name();
        return framed;
    }
    bool Press(int dir) { return panel->directionBtns[static_cast<std::size_t>(dir)]->Submit(); }
};

// The compass stands round the asking square; near the room's top its open UP arrow stays
// whole below the status boxes, the compass moving down as far as it must.
TEST_F(DirectionSelectPanelTest, StandsRoundTheAskingSquareWithItsArrowsInTheRoom) {
    // Canvas coordinates have their origin in the middle, so the top edge is half the height, less
    // the margin kept for the status boxes.
    const float roomTop = ui::UIModel::kHeight / 2 - StageLayout::kMarginTop;
    // One square with room above it and one closer to the top, where the arrow may no longer fit.
    for (const Vector2 square : {Vector2{-300, -150}, Vector2{-300, 200}}) {
        panel->StandAt(square);
        const Vector2 centre = panel->ConfirmBtn->node().WorldTransform().Apply({});
        const ui::Node& up = panel->directionBtns[0]->node();
        const float upTop = up.WorldTransform().Apply({}).y + up.size().y / 2;
        EXPECT_FLOAT_EQ(centre.x, square.x);
        EXPECT_LE(upTop, roomTop + 0.01f);
        // An arrow that ends clearly below the limit means nothing forced the compass down, so it
        // must stand level with the square. At the limit only the horizontal position is fixed.
        if (upTop < roomTop - 0.01f) {
            EXPECT_FLOAT_EQ(centre.y, square.y);
        }
    }
}

TEST_F(DirectionSelectPanelTest, ShowsExactlyTheOpenWays) {
    ASSERT_TRUE(panel->bound());
    EXPECT_EQ(DirectionSelectPanel::self(), panel.get());
    const ui::Node& root = panel->root();
    EXPECT_TRUE(ui::IsShown(root, "DirectionBtn0"));
    EXPECT_TRUE(ui::IsShown(root, "DirectionBtn1"));
    EXPECT_FALSE(ui::IsShown(root, "DirectionBtn2"));
    EXPECT_FALSE(ui::IsShown(root, "DirectionBtn3"));
    // Nothing previewed yet: the arrows are all there is to press.
    EXPECT_FALSE(ui::IsShown(root, "ConfirmBtn"));
    EXPECT_FALSE(ui::CanPress(root, "ConfirmBtn"));
}

TEST_F(DirectionSelectPanelTest, APressPreviewsAnotherMovesThePreviewTheSameTakesTheWay) {
    ASSERT_TRUE(Press(0));
    EXPECT_EQ(Framed(), "AC");
    EXPECT_EQ(panel->_peek_direction, 0);
    ASSERT_TRUE(Press(1));
    // The frame on A goes with the old preview, while C keeps its frame because way 1 reaches it
    // as well.
    EXPECT_EQ(Framed(), "BC");
    // The previewed arrow is drawn in plain white, which leaves its sprite untinted; the other has
    // to differ.
    EXPECT_EQ(panel->directionBtns[1]->node().Get<ui::Image>()->color, (ui::Color{1, 1, 1, 1}));
    EXPECT_NE(panel->directionBtns[0]->node().Get<ui::Image>()->color, (ui::Color{1, 1, 1, 1}));
    EXPECT_TRUE(ui::IsShown(panel->root(), "ConfirmBtn"));
    EXPECT_TRUE(ui::CanPress(panel->root(), "ConfirmBtn"));

    // The second press on the same arrow takes the way: the frames go and the map is disabled at
    // once, before the direction is announced.
    ASSERT_TRUE(Press(1));
    EXPECT_EQ(Framed(), "");
    EXPECT_EQ(map_disabled, 1);
    EXPECT_FALSE(panel->directionBtns[1]->CanPress());
    // Presses while the choice is on its way change nothing.
    Press(0);
    // Two presses, because a preview and a repeat would be enough to take way 0 if the panel still
    // listened.
    Press(0);
    // Checks 0.05 seconds before the delay is up and again 0.05 seconds after it.
    scheduler.RunFor(DirectionSelectPanel::kConfirmDelay - 0.05);
    EXPECT_TRUE(confirmed.empty());
    scheduler.RunFor(0.1);
    EXPECT_EQ(confirmed, (std::vector<int>{1}));
    EXPECT_TRUE(panel->Destroyed());
    // The three accepted presses, 0, 1 and 1, make one sound each; the two ignored ones make none.
    EXPECT_EQ(sounds, 3);
}

TEST_F(DirectionSelectPanelTest, TheConfirmButtonTakesThePreviewedWay) {
    Press(0);
    ASSERT_TRUE(panel->ConfirmBtn->Press());
    // The button is disabled as soon as it is used, so one choice cannot be confirmed twice.
    EXPECT_FALSE(panel->ConfirmBtn->enabled());
    scheduler.RunFor(0.3);
    EXPECT_EQ(confirmed, (std::vector<int>{0}));
}

}  // namespace
}  // namespace vb
