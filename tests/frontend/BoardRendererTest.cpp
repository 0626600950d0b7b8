/*
 * Draws the stage fixture's board on a software surface and reads pixels back to see that the
 * picture follows the game's state. The tests share one pattern: draw, change a tile or the
 * camera, draw again, and sample or compare. Sample points lie at fractions of a square's side
 * from its centre, so they hold at whatever scale the board is drawn. A square reaches about half
 * a side from its centre, which is why 0.4 is well inside it and 0.54 just outside.
 */
#include "frontend/BoardRenderer.h"

#include <gtest/gtest.h>

#include "frontend/BoardStyle.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "tests/frontend/SoftwareTarget.h"
#include "tests/game/stage/StageFixture.h"

namespace {

using vb::Vector2;
using vb::test::SoftwareTarget;

// 0.04 of the full range is about 10 steps of 255, room for rounding and blending. Alpha is not
// compared.
bool Near(Uint32 pixel, vb::ui::Color c) {
    const vb::ui::Color got{SoftwareTarget::Red(pixel) / 255.0f,
                            SoftwareTarget::Green(pixel) / 255.0f,
                            SoftwareTarget::Blue(pixel) / 255.0f, 1};
    return std::abs(got.r - c.r) < 0.04f && std::abs(got.g - c.g) < 0.04f &&
           std::abs(got.b - c.b) < 0.04f;
}

// The ring board of the stage tests, drawn from its live state.
class BoardRendererTest : public testing::Test {
  protected:
    // The scene has to be launched before the renderer can be shown it.
    void SetUp() override {
        stage.Launch();
        board.Show(stage.scene.get());
    }
    // Clears first, so that no pixel of the last frame can satisfy a check.
    void Draw() {
        target.Clear();
        board.Update(1);
        board.Draw(target.letterbox);
    }
    Vector2 CentreOf(const char* square) {
        // The name must exist on the ring: the tile found is used without a null check.
        return board.view().ToCanvas(stage.scene->board().FindTile(square)->LocalPosition());
    }

    vb::test::StageFixture stage;
    SoftwareTarget target{1920, 1080};
    // Declared after target, whose painter, UI and sprites it is built from, and so destroyed
    // before it.
    vb::BoardRenderer board{*target.painter, *target.ui, *target.sprites};
};

TEST_F(BoardRendererTest, RegionsDifferByColourAndOwnersShowTheirColourOnceTheStateSaysSo) {
    Draw();
    const float s = board.SquareSide();
    // The glyph in the middle, the region's colour beside it.
    const Vector2 village = CentreOf("E_SIYI_VILLAGE_1"), guild = CentreOf("E_GUILD_1");
    const auto& villageStyle = vb::BoardStyle::Of(vb::Region::SIYI_VILLAGE);
    EXPECT_TRUE(Near(target.At({village.x - s * 0.4f, village.y}), villageStyle.color));
    EXPECT_TRUE(Near(target.At({guild.x - s * 0.4f, guild.y}),
                     vb::BoardStyle::Of(vb::Region::GUILD).color));
    EXPECT_NE(villageStyle.mark, vb::BoardStyle::Of(vb::Region::GUILD).mark);
    EXPECT_NE(villageStyle.pattern, vb::BoardStyle::Of(vb::Region::GUILD).pattern);

    // On the owner's ring, which runs round the square just inside its edge.
    const Vector2 edge{village.x - s * 0.47f, village.y - s * 0.1f};
    // Checked before the change too, so the colour found later must come from the new owner.
    EXPECT_FALSE(Near(target.At(edge), vb::BoardStyle::Candidate(1)));
    auto* tile = static_cast<vb::ElectoralTile*>(stage.scene->board().FindTile("E_SIYI_VILLAGE_1"));
    // Only the tile's data is set; the next Draw has to pick it up.
    tile->Data().SetOwner(1);
    Draw();
    EXPECT_TRUE(Near(target.At(edge), vb::BoardStyle::Candidate(1)));
}

TEST_F(BoardRendererTest, CrystalsAndDestinationFramesFollowTheSquaresState) {
    auto* dv = static_cast<vb::DragonValleyTile*>(stage.scene->board().FindTile("DV_0"));
    // Sets the empty state outright, so the test does not hang on how the stage deals its
    // crystals.
    dv->SetThisStatus(vb::DVStatus::NOTHING);
    Draw();
    const float s = board.SquareSide();
    const Vector2 c = CentreOf("DV_0");
    const Vector2 gem{c.x, c.y + s * 0.05f};
    // The crystal is blue; the valley's square is deep red.
    auto bluish = [](Uint32 p) { return SoftwareTarget::Blue(p) > SoftwareTarget::Red(p) + 60; };
    EXPECT_FALSE(bluish(target.At(gem)));
    dv->SetThisStatus(vb::DVStatus::CRYSTAL);
    Draw();
    EXPECT_TRUE(bluish(target.At(gem)));

    const Vector2 hq = CentreOf("Destiny");
    // Just beyond the square's left edge, where only the frame can change the pixel.
    const Vector2 frame{hq.x - s * 0.54f, hq.y};
    const Uint32 before = target.At(frame);
    stage.scene->board().FindTile("Destiny")->ShowDestinationFrame(true);
    Draw();
    EXPECT_NE(target.At(frame), before);
    EXPECT_GT(SoftwareTarget::Red(target.At(frame)), 200);  // gold
}

TEST_F(BoardRendererTest, TheStillLayerKeptThroughACameraMoveLooksAsIfDrawnAfresh) {
    auto& rig = stage.scene->cameras();
    rig.main.Scrolling(true);  // the board goes where the camera puts it
    Draw();
    // Twelve pixels to the side: the kept layer is only placed elsewhere.
    rig.mainCamera.localPosition.x += 12 / board.view().UnitScale();
    Draw();
    const auto* pixels = static_cast<const Uint32*>(target.surface->pixels);
    const std::vector<Uint32> moved(pixels, pixels + 1920 * 1080);
    // A new renderer has no layer kept from an earlier frame, so it has to draw everything itself.
    vb::BoardRenderer fresh{*target.painter, *target.ui, *target.sprites};
    fresh.Show(stage.scene.get());
    target.Clear();
    fresh.Update(1);
    fresh.Draw(target.letterbox);
    target.At({0, 0});  // flushes
    std::size_t differ = 0;
    for (std::size_t i = 0; i < moved.size(); ++i)
        differ += moved[i] != pixels[i];
    // Allows for stray rounding at edges: of 1920 x 1080 = 2073600 pixels, fewer than 2073 may
    // differ.
    EXPECT_LT(differ, moved.size() / 1000);
}

}  // namespace

TEST_F(BoardRendererTest, ATapFindsTheSquareDrawnUnderItAndNoneBesideTheBoard) {
    Draw();
    for (const auto& tile : stage.scene->board().Tiles()) {
        const Vector2 c = board.view().ToCanvas(tile->LocalPosition());
        // Taps near the right edge, not the centre, so a hit area much narrower than the drawn
        // square would fail.
        EXPECT_EQ(board.TileAt({c.x + board.SquareSide() * 0.4f, c.y}), tile.get()) << tile->name();
    }
    const auto [low, high] = board.view().Outline();
    // A full side beyond the outline's high corner both ways, so clear of the last square.
    EXPECT_EQ(board.TileAt({high.x + board.SquareSide(), high.y + board.SquareSide()}), nullptr);
}
