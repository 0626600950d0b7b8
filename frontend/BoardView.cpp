#include "frontend/BoardView.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

// Canvas room kept free around the board: the status boxes sit at the top and bottom.
constexpr float kMarginX = 90;
// The status boxes take the top of the screen; the roll button sits in a bottom corner.
constexpr float kMarginTop = 250;
constexpr float kMarginBottom = 70;
// The largest square, so a tiny board is not blown up.
constexpr float kMaxUnit = 240;

// The median distance between linked squares, over the board plane.
float MedianLinkLength(const Board& board) {
    std::vector<float> lengths;
    for (const auto& tile : board.Tiles()) {
        const TilePosition a = tile->LocalPosition();
        for (const Tile* n : tile->NeighbourTiles()) {
            if (!n) continue;
            const TilePosition b = n->LocalPosition();
            const float d = std::hypot(b.x - a.x, b.z - a.z);
            if (d > 0) lengths.push_back(d);
        }
    }
    if (lengths.empty()) return 1;
    std::nth_element(lengths.begin(), lengths.begin() + lengths.size() / 2, lengths.end());
    return lengths[lengths.size() / 2];
}

}  // namespace

void BoardView::Fit(const Board& board) {
    spacing_ = MedianLinkLength(board);
    bool first = true;
    for (const auto& tile : board.Tiles()) {
        const TilePosition p = tile->LocalPosition();
        minX_ = first ? p.x : std::min(minX_, p.x);
        maxX_ = first ? p.x : std::max(maxX_, p.x);
        minZ_ = first ? p.z : std::min(minZ_, p.z);
        maxZ_ = first ? p.z : std::max(maxZ_, p.z);
        first = false;
    }
    const float width = maxX_ - minX_ + spacing_;
    const float depth = (maxZ_ - minZ_ + spacing_) * kTilt;
    unit_ = std::min({(ui::UIModel::kWidth - 2 * kMarginX) / width,
                      (ui::UIModel::kHeight - kMarginTop - kMarginBottom) / depth,
                      kMaxUnit / spacing_});
    zoom_ = 1;
    // The board's middle sits halfway between the margins, below the canvas centre.
    const float down = (kMarginTop - kMarginBottom) / 2;
    Focus((minX_ + maxX_) / 2, (minZ_ + maxZ_) / 2 + down / (UnitScale() * kTilt));
}

Vector2 BoardView::ToCanvas(const TilePosition& p) const {
    const float s = UnitScale();
    return {(p.x - cx_) * s, (p.z - cz_) * s * kTilt + p.y * s};
}

void BoardView::Pan(Vector2 canvasDelta) {
    const float s = UnitScale();
    Focus(cx_ - canvasDelta.x / s, cz_ - canvasDelta.y / (s * kTilt));
}

void BoardView::Zoom(Vector2 centre, float ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) return;
    const float before = UnitScale();
    // The board point under the centre, kept there.
    const float px = cx_ + centre.x / before;
    const float pz = cz_ + centre.y / (before * kTilt);
    zoom_ = std::clamp(zoom_ * ratio, kMinZoom, kMaxZoom);
    const float after = UnitScale();
    Focus(px - centre.x / after, pz - centre.y / (after * kTilt));
}

void BoardView::Focus(float x, float z) {
    // The view may not leave the board altogether.
    const float reach = spacing_ * 2;
    cx_ = std::clamp(x, minX_ - reach, maxX_ + reach);
    cz_ = std::clamp(z, minZ_ - reach, maxZ_ + reach);
}

}  // namespace vb
