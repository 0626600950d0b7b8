#include "frontend/BoardView.h"

#include <gtest/gtest.h>

#include "frontend/CameraTouchFeed.h"
#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "tests/game/app/PackagedContent.h"
#include "tests/game/stage/StageFixture.h"

namespace {

using vb::Vector2;
using vb::Vector3;

// The stage test ring, looked at through the stage's own cameras.
class BoardViewTest : public testing::Test {
  protected:
    void SetUp() override {
        stage.Launch();
        view.SetBoard(stage.scene->board());
    }
    vb::StageCameraRig& Rig() { return stage.scene->cameras(); }
    vb::Camera& Main() { return Rig().mainCamera; }
    // The main camera following a board point, as it does a piece.
    void Follow(const vb::TilePosition& p) {
        Main().localPosition = Vector3{p.x, p.y, p.z} + Rig().main.viewOffset;
        view.Look(Main());
    }
    Vector2 At(const vb::Tile& tile) const { return view.ToCanvas(tile.LocalPosition()); }

    vb::test::StageFixture stage;
    vb::BoardView view;
};

TEST_F(BoardViewTest, WhereverTheCameraFollowsTheWholeBoardStaysBelowTheStatusBoxes) {
    const auto& tiles = stage.scene->board().Tiles();
    for (const auto& followed : tiles) {
        Follow(followed->LocalPosition());
        for (const auto& tile : tiles) {
            const Vector2 c = At(*tile);
            EXPECT_GT(c.x, -960 + vb::BoardView::kMarginX) << followed->name();
            EXPECT_LT(c.x, 960 - vb::BoardView::kMarginRight) << followed->name();
            EXPECT_GT(c.y, -540 + vb::BoardView::kMarginBottom) << followed->name();
            EXPECT_LT(c.y, 540 - vb::BoardView::kMarginTop) << followed->name();
        }
    }
    // Squares keep their places against each other as the camera moves.
    const vb::Tile& a = *tiles.front();
    const vb::Tile& b = *tiles.back();
    Follow(a.LocalPosition());
    const Vector2 gap{At(b).x - At(a).x, At(b).y - At(a).y};
    Follow(b.LocalPosition());
    EXPECT_NEAR(At(b).x - At(a).x, gap.x, 0.01f);
    EXPECT_NEAR(At(b).y - At(a).y, gap.y, 0.01f);
}

TEST_F(BoardViewTest, ABoardThatFitsFillsItsRoomCentredWhileACloseUpKeepsTheCameraScale) {
    using vb::BoardView;
    const float roomW = 1920 - BoardView::kMarginX - BoardView::kMarginRight;
    const float roomH = 1080 - BoardView::kMarginTop - BoardView::kMarginBottom;
    const auto filled = [&] {
        const auto [lo, hi] = view.Outline();
        EXPECT_NEAR((lo.x + hi.x) / 2, BoardView::RoomMiddle().x, 0.5f);
        EXPECT_NEAR((lo.y + hi.y) / 2, BoardView::RoomMiddle().y, 0.5f);
        EXPECT_LE(hi.x - lo.x, roomW + 0.5f);
        EXPECT_LE(hi.y - lo.y, roomH + 0.5f);
        EXPECT_TRUE(hi.x - lo.x > roomW - 0.5f || hi.y - lo.y > roomH - 0.5f);
        return view.UnitScale();
    };
    Follow({});
    EXPECT_NEAR(view.Tilt(), 0.707f, 0.01f);  // 45 degrees down
    const float fitted = filled();
    // Nearer or farther, and following any square, the board fills the same room.
    Main().localPosition = Rig().main.viewOffset * 0.5f;
    view.Look(Main());
    EXPECT_NEAR(filled(), fitted, fitted * 0.001f);
    Follow(stage.scene->board().Tiles().back()->LocalPosition());
    EXPECT_NEAR(filled(), fitted, fitted * 0.001f);

    // A close-up keeps the camera's own scale: half the distance, twice the size.
    Main().localPosition = Rig().main.viewOffset;
    view.Look(Main(), BoardView::Framing::Centred);
    const float far = view.UnitScale();
    Main().localPosition = Rig().main.viewOffset * 0.5f;
    view.Look(Main(), BoardView::Framing::Centred);
    EXPECT_NEAR(view.UnitScale(), far * 2, far * 0.01f);

    // The map view looks straight down.
    Rig().map.LookAtMap(true);
    view.Look(Rig().mapCamera);
    EXPECT_FLOAT_EQ(view.Tilt(), 1);
    // A camera that looks at the horizon, not the board, changes nothing.
    const float scale = view.UnitScale();
    vb::Camera level;
    level.localPosition = {0, 3, 0};
    view.Look(level);
    EXPECT_EQ(view.UnitScale(), scale);
}

TEST_F(BoardViewTest, TheMapViewShowsTheWholeOfTheLargestBoardInItsRoom) {
    using vb::BoardView;
    auto content = vb::PackagedContent();
    ASSERT_NE(content, nullptr);
    std::vector<std::string> errors;
    const int last = content->GetStageCount() - 1;
    auto board = vb::Board::Load(content->GetStageData(last)->_board_json, "last stage", errors);
    ASSERT_NE(board, nullptr);
    view.SetBoard(*board);
    Rig().map.LookAtMap(true);
    view.Look(Rig().mapCamera, BoardView::Framing::Whole);
    for (const auto& tile : board->Tiles()) {
        const Vector2 c = At(*tile);
        EXPECT_GT(c.x, -960 + BoardView::kMarginX) << tile->name();
        EXPECT_LT(c.x, 960 - BoardView::kMarginRight) << tile->name();
        EXPECT_GT(c.y, -540 + BoardView::kMarginBottom) << tile->name();
        EXPECT_LT(c.y, 540 - BoardView::kMarginTop) << tile->name();
    }
}

TEST_F(BoardViewTest, InTheScrollViewADragMovesTheBoardWithTheFingerAndAPinchZooms) {
    // From the middle of the board, where the scroll view's bounds leave room either way.
    vb::TilePosition middle;
    const auto& tiles = stage.scene->board().Tiles();
    for (const auto& tile : tiles) {
        middle.x += tile->LocalPosition().x / static_cast<float>(tiles.size());
        middle.z += tile->LocalPosition().z / static_cast<float>(tiles.size());
    }
    Follow(middle);
    auto& scroll = Rig().scrollAndPinch;
    // The test ring is a single row: its own bounds would hold the camera's depth.
    scroll.Z_bound = {-1e9f, 1e9f};
    scroll.enabled = true;
    Rig().main.Scrolling(true);
    const vb::Tile& square = *stage.scene->board().Tiles()[3];
    const Vector2 start = At(square);
    vb::CameraTouchFeed feed;
    std::vector<vb::GestureTracker::Touch> finger{{1, start, start, false}};
    scroll.Update(feed.Frame(finger, view, Main()));
    finger[0].position = {start.x + 60, start.y - 40};
    scroll.Update(feed.Frame(finger, view, Main()));
    view.Look(Main(), vb::BoardView::Framing::AsBefore);
    EXPECT_NEAR(At(square).x, start.x + 60, 0.5f);
    EXPECT_NEAR(At(square).y, start.y - 40, 0.5f);

    // The wheel pinches about the pointer: closer, and the square under it stays.
    const float before = view.UnitScale();
    const Vector2 under = At(square);
    scroll.Update(vb::CameraTouchFeed::Wheel(under, 1.5f, view, Main()));
    view.Look(Main(), vb::BoardView::Framing::AsBefore);
    EXPECT_NEAR(view.UnitScale(), before * 1.5f, before * 0.01f);
    EXPECT_NEAR(At(square).x, under.x, 0.5f);
    EXPECT_NEAR(At(square).y, under.y, 0.5f);
}

TEST_F(BoardViewTest, FingersReachTheCameraWhereItSeesTheSquaresUnderThem) {
    Follow(stage.scene->board().Tiles()[2]->LocalPosition());
    const auto& scroll = Rig().scrollAndPinch;
    for (const auto& tile : stage.scene->board().Tiles()) {
        Vector3 hit;
        ASSERT_TRUE(scroll.PlanePosition(view.CameraScreen(At(*tile), Main()), hit));
        EXPECT_NEAR(hit.x, tile->LocalPosition().x, 0.01f) << tile->name();
        EXPECT_NEAR(hit.z, tile->LocalPosition().z, 0.01f) << tile->name();
    }
    // Each finger on the board with its move since the last frame; one that went down on the
    // UI is the UI's, and one that comes down again starts still.
    using Touch = vb::GestureTracker::Touch;
    vb::CameraTouchFeed feed;
    const Vector2 a{0, 0}, b{30, -20};
    auto frame = feed.Frame({Touch{1, a, a, false}, Touch{2, b, b, true}}, view, Main());
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].position, view.CameraScreen(a, Main()));
    EXPECT_EQ(frame[0].deltaPosition, (Vector2{0, 0}));
    frame = feed.Frame({Touch{1, b, a, false}}, view, Main());
    const Vector2 from = view.CameraScreen(a, Main()), to = view.CameraScreen(b, Main());
    EXPECT_EQ(frame[0].deltaPosition, (Vector2{to.x - from.x, to.y - from.y}));
    feed.Frame({}, view, Main());
    frame = feed.Frame({Touch{1, a, a, false}}, view, Main());
    EXPECT_EQ(frame[0].deltaPosition, (Vector2{0, 0}));
}

}  // namespace
