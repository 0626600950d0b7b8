#include "frontend/BoardView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/camera/Camera.h"
#include "game/camera/ScrollAndPinch.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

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

// The shift along one axis that keeps [lo, hi] inside [roomLo, roomHi] when it fits, and
// keeps its edges out of the room when it does not.
float Keep(float lo, float hi, float roomLo, float roomHi) {
    const float a = roomLo - lo, b = roomHi - hi;
    return std::clamp(0.0f, std::min(a, b), std::max(a, b));
}

}  // namespace

void BoardView::SetBoard(const Board& board) {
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
}

void BoardView::Bound(ScrollAndPinch& scroll, Vector3 eyeOffset) const {
    scroll.X_Bound = {minX_ + eyeOffset.x, maxX_ + eyeOffset.x};
    scroll.Z_bound = {minZ_ + eyeOffset.z, maxZ_ + eyeOffset.z};
    scroll.Y_Bound = {spacing_, std::max(spacing_, eyeOffset.y * 2)};
}

void BoardView::Look(const Camera& camera, Framing framing) {
    const Vector3 forward = camera.Forward();
    if (forward.y > -0.05f) return;
    // Where the line of sight meets the board, and how far off that is.
    const float distance = -camera.localPosition.y / forward.y;
    const float half = std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
    if (!(distance > 0) || !(half > 0)) return;
    look_ = camera.localPosition + forward * distance;
    right_ = camera.Right();
    up_ = camera.Up();
    scale_ = ui::UIModel::kHeight / 2 / (distance * half);
    tilt_ = std::clamp(std::fabs(up_.z), 0.05f, 1.0f);
    // A board moved by hand keeps the size it was filling its room at.
    if (framing == Framing::AsBefore) scale_ *= fit_;
    if (framing == Framing::InRoom) KeepInRoom();
    if (framing == Framing::Whole) FillRoom(true);
    if (framing == Framing::Centred) {
        fit_ = 1;
        shift_ = RoomMiddle();
    }
}

Vector2 BoardView::Project(const Vector3& p) const {
    const Vector3 d = p - look_;
    return {Dot(d, right_) * scale_, Dot(d, up_) * scale_};
}

std::array<Vector2, 2> BoardView::Extent() const {
    // Its outer squares' centres and half a spacing round them.
    const float m = spacing_ / 2;
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const float x : {minX_ - m, maxX_ + m}) {
        for (const float z : {minZ_ - m, maxZ_ + m}) {
            const Vector2 c = Project({x, 0, z});
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
        }
    }
    return {lo, hi};
}

std::array<Vector2, 2> BoardView::Outline() const {
    const auto [lo, hi] = Extent();
    return {Vector2{lo.x + shift_.x, lo.y + shift_.y}, Vector2{hi.x + shift_.x, hi.y + shift_.y}};
}

bool BoardView::FillRoom(bool anySize) {
    fit_ = 1;
    const auto [lo, hi] = Extent();
    const float roomW = ui::UIModel::kWidth - kMarginX - kMarginRight;
    const float roomH = ui::UIModel::kHeight - kMarginTop - kMarginBottom;
    if (!(hi.x > lo.x) || !(hi.y > lo.y)) return false;
    const float fit = std::min(roomW / (hi.x - lo.x), roomH / (hi.y - lo.y));
    if (!anySize && spacing_ * scale_ * fit < kReadableSpacing) return false;
    fit_ = fit;
    scale_ *= fit;
    const auto [a, b] = Extent();
    const Vector2 middle = RoomMiddle();
    shift_ = {middle.x - (a.x + b.x) / 2, middle.y - (a.y + b.y) / 2};
    return true;
}

void BoardView::KeepInRoom() {
    if (FillRoom()) return;
    // What the camera looks at goes to the middle of the room, unless the board would leave it.
    const Vector2 middle = RoomMiddle();
    const auto [lo, hi] = Extent();
    const float w = ui::UIModel::kWidth / 2, h = ui::UIModel::kHeight / 2;
    shift_ = {
        middle.x + Keep(lo.x + middle.x, hi.x + middle.x, -w + kMarginX, w - kMarginRight),
        middle.y + Keep(lo.y + middle.y, hi.y + middle.y, -h + kMarginBottom, h - kMarginTop)};
}

Vector2 BoardView::ToCanvas(const TilePosition& p) const {
    const Vector2 c = Project({p.x, p.y, p.z});
    return {c.x + shift_.x, c.y + shift_.y};
}

}  // namespace vb

namespace vb {

Vector2 BoardView::CameraScreen(Vector2 c, const Camera& camera) const {
    const float w = ui::UIModel::kWidth, h = ui::UIModel::kHeight;
    const Vector2 plain{c.x - shift_.x + w / 2, c.y - shift_.y + h / 2};
    // The board point drawn there: its offset d = (dx, 0, dz) from the point looked at.
    const float cx = (c.x - shift_.x) / scale_, cy = (c.y - shift_.y) / scale_;
    const float det = right_.x * up_.z - right_.z * up_.x;
    if (std::fabs(det) < 1e-6f) return plain;
    const Vector3 d{(cx * up_.z - right_.z * cy) / det, 0, (right_.x * cy - up_.x * cx) / det};
    // Seen through the camera's perspective.
    const Vector3 v = look_ + d - camera.localPosition;
    const float depth = Dot(v, camera.Forward());
    const float half = std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180);
    if (!(depth > 0) || !(half > 0)) return plain;
    return {(Dot(v, camera.Right()) / (depth * half * camera.aspect) + 1) / 2 * w,
            (Dot(v, camera.Up()) / (depth * half) + 1) / 2 * h};
}

}  // namespace vb
