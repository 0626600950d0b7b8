/*
 * Draws the board of a stage in layers and finds the square under a point. Show ties the renderer
 * to a scene, Update moves the clock and the pieces' glides on, and AddParts aims the view, picks
 * out the reacting squares and places the still layer before it queues the drawing closures from
 * back to front. Those closures run later and read what was prepared, so that order matters. Roads
 * and squares are kept in a texture that is redrawn only when its key changes, while moving things
 * are drawn over it each frame. Positions go from board units to canvas points through view_, and
 * from there to pixels through the letterbox.
 */
#include "frontend/BoardRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/format.h>

#include "frontend/BoardStyle.h"
#include "frontend/SpriteCache.h"
#include "frontend/UIRenderer.h"
#include "game/app/StageScene.h"
#include "game/board/Board.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/board/Tile.h"
#include "game/data/CharacterDefinition.h"
#include "game/stage/DiceRoller.h"
#include "game/stage/PlayerModelCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

// Squares narrower than the spacing leave a strip open between them, where the roads show.
constexpr float kTileSize = 0.8f;    // of the spacing
constexpr float kThickness = 0.14f;  // of the square's side
// Update adds dt over this to a piece's progress, so a frame of 0.035 s moves a glide on by a
// tenth.
constexpr double kGlideSeconds = 0.35;
// A resting die's face, held up over it: its side and height over the die in canvas points.
constexpr float kFaceSide = 96;
constexpr float kFaceRise = 100;
const ui::Color kGround{0.80f, 0.88f, 0.74f, 1};
const ui::Color kRoad{0.93f, 0.86f, 0.70f, 1};
const ui::Color kInk{0.16f, 0.13f, 0.10f, 1};
const ui::Color kWhite{1, 1, 1, 1};
const ui::Color kFrame{1.0f, 0.80f, 0.10f, 1};
constexpr const char* kCrystalSprite = "Sprites/UI/Crystal";
constexpr const char* kMonsterSprite = "Sprites/Board/Monster";
constexpr const char* kGlowSprite = "Sprites/Board/StrongholdGlow";
constexpr const char* kStrongholdSprite = "Sprites/Board/StrongholdIcon";
constexpr const char* kBrokerSprite = "Sprites/Board/BrokerFlag";

// A square's top face around c, side s, in canvas points (y up), squashed by tilt.
Quad TopFace(Vector2 c, float s, float tilt) {
    // The corners run far left, far right, near right, near left, and DrawTile counts on 3 and 2
    // being the near edge. With s 100 and tilt 0.5 the face reaches 50 to each side and 25 up and
    // down.
    const float hx = s / 2, hy = s / 2 * tilt;
    return {Vector2{c.x - hx, c.y + hy}, Vector2{c.x + hx, c.y + hy}, Vector2{c.x + hx, c.y - hy},
            Vector2{c.x - hx, c.y - hy}};
}

// Cores and the headquarters stand out a little larger.
constexpr float kLargeSide = 1.1f;
// Drawing a square, hitting it, framing it as a destination and framing it in a lesson all scale
// by this same test, so a square is tapped where it is seen.
bool IsLarge(TileType type) {
    return type == TileType::CORE || type == TileType::HEADQUARTER;
}

Quad ToPixels(const Quad& q, const Letterbox& lb) {
    return {lb.ToPixels(q[0]), lb.ToPixels(q[1]), lb.ToPixels(q[2]), lb.ToPixels(q[3])};
}

float Clamp01(double t) {
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

// Past 1 and back: a mark that pops into place.
float Overshoot(double t) {
    // u runs from -1 to 0. The curve starts at 0, peaks at about 1.1 near t = 0.58 and settles at
    // 1. A t below 0 counts as 0, so callers can delay the pop by subtracting from t.
    const float u = Clamp01(t) - 1;
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}

float Smooth(double t) {
    const double u = std::clamp(t, 0.0, 1.0);
    // Slow at both ends: 0.25 gives about 0.16, 0.5 gives 0.5, and 0.75 gives about 0.84.
    return static_cast<float>(u * u * (3 - 2 * u));
}

}  // namespace

// The ally renderer keeps references to the painter and the sprites, so both have to outlive this
// object.
BoardRenderer::BoardRenderer(Painter& painter, UIRenderer& texts, SpriteCache& sprites)
    : painter_(painter),
      texts_(texts),
      sprites_(sprites),
      layer_(painter.renderer()),
      allies_(painter, sprites),
      dice_(painter),
      effects_(painter) {}

BoardRenderer::~BoardRenderer() = default;

// Switches to another scene, or to none with null. The scene shown before must still exist at this
// point, because its hooks are reset first.
void BoardRenderer::Show(StageScene* scene) {
    // Both hooks capture this renderer. Left in place, the old scene would go on asking it about a
    // board it no longer shows.
    if (scene_ != nullptr) {
        scene_->changeFeedback().boardToCanvas = ChangeFeedback::RoomMiddle;
        scene_->tutorial().screen.userSquare = nullptr;
    }
    scene_ = scene;
    // With no tile remembered, the next Update puts each piece down where it stands instead of
    // gliding it over from the former board.
    pieces_ = {};
    // No player has index -1, so the next Update sees a new turn and starts the marker's bob.
    markedTurn_ = -1;
    // The layer's key tells how the squares look, not which board they belong to, so another board
    // could match it by chance and keep the old picture.
    layer_.Invalidate();
    if (!scene_) return;
    view_.SetBoard(scene_->board());
    // The amounts that fly from the board start where it is drawn.
    scene_->changeFeedback().boardToCanvas = [this](Vector3 p) {
        return view_.ToCanvas({p.x, p.y, p.z});
    };
    // A lesson about the user's square frames it where it is drawn.
    scene_->tutorial().screen.userSquare = [this]() -> std::optional<TeachRect> {
        // Player 0 is the one whose square is framed; while that player stands on no square there
        // is nothing to frame.
        const Tile* tile = scene_->player(0).GetCurrentTile();
        if (tile == nullptr) return std::nullopt;
        const float side = SquareSide() * (IsLarge(tile->GetTileType()) ? kLargeSide : 1) +
                           TutorialManager::kGlowMargin;
        // The margin was added to the side before the tilt is applied, so the frame keeps the
        // proportions of the squashed square.
        const Vector2 c = view_.ToCanvas(tile->LocalPosition());
        return TeachRect{c.x, c.y, side, side * view_.Tilt()};
    };
    // The scroll view's bounds are the scene's to set, and this scene's are its board.
    StageCameraRig& rig = scene_->cameras();
    view_.Bound(rig.scrollAndPinch, rig.main.viewOffset);
}

// The side of an ordinary square in canvas points. It follows the camera's zoom, so it holds only
// until the view looks again: spacing 2 at 50 points a unit gives 2 * 0.8 * 50 = 80.
float BoardRenderer::SquareSide() const {
    return view_.Spacing() * kTileSize * view_.UnitScale();
}

// Tests against the view as last aimed by AddParts, that is, against what is on the screen.
// Returns null without a scene or when p lies on no square.
Tile* BoardRenderer::TileAt(Vector2 p) const {
    if (!scene_) return nullptr;
    Tile* found = nullptr;
    float best = 0;
    for (const auto& tile : scene_->board().Tiles()) {
        const float s = SquareSide() * (IsLarge(tile->GetTileType()) ? kLargeSide : 1);
        const Vector2 c = view_.ToCanvas(tile->LocalPosition());
        const float dx = std::abs(p.x - c.x), dy = std::abs(p.y - c.y);
        // The box is flattened like the drawn face: a side of 80 at tilt 0.5 accepts 40 to the
        // left and right but 20 up and down. The slab's front side does not count.
        if (dx > s / 2 || dy > s / 2 * view_.Tilt()) continue;
        const float d = dx * dx + dy * dy;
        // Where boxes overlap the nearest centre wins, and on a tie the square listed first.
        // Squared distances are enough to compare.
        if (!found || d < best) found = tile.get(), best = d;
    }
    return found;
}

void BoardRenderer::Update(double dt) {
    // The clock runs on without a scene, so times taken from it never go backwards when a scene is
    // shown.
    time_ += dt;
    if (!scene_) return;
    // The moment the turn passes is kept, as DrawPiece measures the marker's bob from it.
    if (const int turn = scene_->stageSession().Data()._whose_turn; turn != markedTurn_) {
        markedTurn_ = turn;
        markedSince_ = time_;
    }
    for (int i = 0; i < 2; ++i) {
        PieceTrack& track = pieces_[static_cast<std::size_t>(i)];
        const Tile* now = scene_->player(i).GetCurrentTile();
        // A new square restarts the glide from the place last shown, so a piece sent on in the
        // middle of a glide does not jump.
        if (now != track.tile) {
            // A piece that appears for the first time is put down where it stands.
            track.from = track.tile ? track.shown : PieceTarget(i);
            track.tile = now;
            track.t = 0;
        }
        // Capped at 1, so one long frame ends the glide on the target and not beyond it.
        track.t = std::min(1.0, track.t + dt / kGlideSeconds);
        // Stored last, after the progress has moved on, because the next change of square starts
        // from it.
        track.shown = PieceShown(i);
    }
}

// Draws a whole frame at once, for a caller that does not keep the parts.
void BoardRenderer::Draw(const Letterbox& lb) {
    std::vector<FramePart> parts;
    AddParts(lb, parts);
    for (const FramePart& part : parts)
        part.draw();
}

// Appends the board's parts to the list without drawing them. The closures hold lb by reference,
// so the caller must keep it alive and unchanged until the parts have been drawn.
void BoardRenderer::AddParts(const Letterbox& lb, std::vector<FramePart>& parts) {
    if (!scene_) return;
    // The camera comes first, since places and sizes all derive from the view. The reacting
    // squares must be known before PlaceLayer, whose key asks for them.
    LookThroughCamera();
    FindReacting();
    PlaceLayer(lb);
    // The effects drawn in the frame before are all known now.
    effects_.EndFrame();
    // Effects are drawn when the closures run, after this method has returned, so the former frame
    // can only be closed at the start of the next one.
    effects_.BeginFrame(time_);
    // Each thing that moves is a part of its own, so one moving redraws its place alone.
    auto add = [this, &parts](Part part, std::function<void()> draw) {
        parts.push_back({std::move(draw), {}, PartId(part)});
    };
    add(Part::Ground, [this, &lb] { DrawGround(lb); });
    // This part alone comes with a filled trace, the bounds and digest that PlaceLayer has just
    // worked out; the others pass an empty one.
    parts.push_back({[this, &lb] { DrawLayer(lb); }, layerTrace_, PartId(Part::Layer)});
    add(Part::Destinations, [this, &lb] { DrawDestinations(lb); });
    add(Part::Allies,
        [this, &lb] { allies_.Draw(scene_->allyFigures(), view_, SquareSide(), lb); });
    add(Part::Reactions, [this, &lb] { DrawReactions(lb); });
    add(Part::Effects, [this, &lb] { DrawEffects(lb); });
    // The piece whose turn it is stands in front.
    const int turn = scene_->stageSession().Data()._whose_turn;
    // Turn 0 gives the order 1, 0 and turn 1 gives 0, 1. The turn has to be 0 or 1, because both
    // values are used as player indexes.
    for (const int idx : {1 - turn, turn}) {
        // idx is captured by value, as the loop's variable is gone when the closure runs.
        add(idx == 0 ? Part::Piece0 : Part::Piece1, [this, idx, &lb] { DrawPiece(idx, lb); });
    }
    add(Part::Dice, [this, &lb] { DrawDice(lb); });
    add(Part::Overlays, [this, &lb] {
        const Frame frame{view_, lb, painter_, time_};
        for (const Overlay& overlay : overlays_)
            overlay(frame);
    });
}

std::uintptr_t BoardRenderer::PartId(Part part) const {
    // The address of the part's slot serves as its id. It differs for each part and stays the same
    // from frame to frame; what the slot holds is not read.
    return reinterpret_cast<std::uintptr_t>(&partIds_[static_cast<std::size_t>(part)]);
}

void BoardRenderer::PlaceLayer(const Letterbox& lb) {
    // The board's outline in pixels, with a square's side round it for slabs and labels,
    // measured from the board's origin: a camera that only moves moves the layer, and the
    // layer is drawn again only when the board looks different.
    const auto [lo, hi] = view_.Outline();
    // Canvas y points up and pixel y down, so the top left pixel corner comes from the lowest x
    // and the highest y.
    const Vector2 a = lb.ToPixels({lo.x, hi.y}), b = lb.ToPixels({hi.x, lo.y});
    const float m = SquareSide() * lb.scale();
    const Vector2 o = lb.ToPixels(view_.ToCanvas({}));
    // Floor here and ceil below make the box cover the board in whole pixels. With the origin at
    // 300.4, the left edge at 100, the right at 500 and a margin of 40, rx is floor(-240.4) = -241
    // and w is ceil(239.6) + 241 = 481.
    const int rx = static_cast<int>(std::floor(a.x - m - o.x));
    const int ry = static_cast<int>(std::floor(a.y - m - o.y));
    const int w = static_cast<int>(std::ceil(b.x + m - o.x)) - rx;
    const int h = static_cast<int>(std::ceil(b.y + m - o.y)) - ry;
    // The texture lands on whole pixels. In the example above x is 300 - 241 = 59, which shows the
    // origin at 300, less than a pixel from its true place.
    layerPlace_ = {static_cast<int>(std::lround(o.x)) + rx, static_cast<int>(std::lround(o.y)) + ry,
                   w, h};
    // Takes the fraction out of the origin. In the same example the shift is -59.4, so the origin
    // falls on 241 inside the texture wherever the camera stands, and a pan needs no new drawing.
    layerShift_ = {-(o.x + static_cast<float>(rx)), -(o.y + static_cast<float>(ry))};
    // A board zoomed far beyond the screen is drawn straight onto each frame instead.
    const Vector2 screen = lb.pixelSize();
    layerDirect_ = w > 2 * screen.x || h > 2 * screen.y;
    layerKey_ = LayerKey(lb);
    // The box relative to the origin is part of the look: another size or another place for the
    // origin inside it needs a new texture.
    layerKey_.insert(layerKey_.end(), {float(rx), float(ry), float(w), float(h)});
    // Drawn straight onto the frame, the board looks different as soon as it moves, so its place
    // joins the key and through it the digest.
    if (layerDirect_) layerKey_.insert(layerKey_.end(), {o.x, o.y});
    // mix folds into the digest already there, so it has to start afresh or two equal frames would
    // get different digests.
    layerTrace_ = {};
    layerTrace_.bounds = layerDirect_ ? SDL_Rect{0, 0, int(screen.x), int(screen.y)} : layerPlace_;
    auto mix = [this](float k) {
        // The multiplication after each value makes the order count, so two squares that swap
        // their states change the digest.
        layerTrace_.digest = (layerTrace_.digest ^ std::hash<float>{}(k)) * 1099511628211ull;
    };
    for (const float k : layerKey_)
        mix(k);
    // The place goes into the digest but not into the key: a moved layer changes the frame, yet
    // its texture can be used again.
    mix(float(layerPlace_.x));
    mix(float(layerPlace_.y));
}

// Redraws the still board if needed and puts it on the frame. When Begin names neither the texture
// nor the frame, nothing is drawn anew and End alone does the work.
void BoardRenderer::DrawLayer(const Letterbox& lb) {
    const SDL_Color ground = Painter::ToSdl(kGround);
    const auto target = layerDirect_
                            ? LayerTexture::Target::Frame
                            : layer_.Begin(layerKey_, layerPlace_.w, layerPlace_.h, ground);
    // Inside the texture the letterbox is shifted so that the box's top left corner becomes pixel
    // 0, 0.
    if (target == LayerTexture::Target::Texture) DrawStill(lb.Shifted(layerShift_));
    if (target == LayerTexture::Target::Frame) DrawStill(lb);
    // Begin and End go in pairs: the direct way skips both, and End follows whatever Begin has
    // answered.
    if (!layerDirect_) layer_.End(layerPlace_);
}

void BoardRenderer::DrawEffects(const Letterbox& lb) {
    // These are the stage's own effects. Effects that hang on a piece are its children, and
    // DrawPiece draws them so that they move with it.
    for (const BoardObject* fx : scene_->stageEffects().Effects()) {
        const Vector3& p = fx->localPosition;
        effects_.Draw(*fx, view_.ToCanvas({p.x, p.y, p.z}), SquareSide(), lb);
    }
}

// Lists what the still drawing depends on. Anything new that DrawTile or DrawRoads shows and that
// can change during a scene must be added here, or the texture keeps the old look.
std::vector<float> BoardRenderer::LayerKey(const Letterbox& lb) const {
    // A camera that only follows a piece moves the scale by a rounding error, not a pixel.
    auto steady = [](float v) { return std::round(v * 1024) / 1024; };
    // Rounding to steps of 1/1024 absorbs the noise: 0.50001 * 1024 is 512.01, which becomes 512
    // and so 0.5 again.
    std::vector<float> key{lb.scale(), steady(view_.UnitScale()), steady(view_.Tilt())};
    for (const auto& tile : scene_->board().Tiles()) {
        if (tile->GetTileType() == TileType::GENERAL_ELECTORAL) {
            auto& data = static_cast<ElectoralTile&>(*tile).Data();
            key.insert(key.end(), {float(data.Owner()), float(data.Level()),
                                   float(data.Is_stronghold()), float(data.Is_Broker())});
        } else if (tile->GetTileType() == TileType::DRAGONVALLEY) {
            key.push_back(float(static_cast<DragonValleyTile&>(*tile).GetThisStatus()));
        }
        // A reacting square is drawn without its marks, so the key changes when a reaction begins
        // and again when it ends, which brings the marks back into the texture.
        if (Reacting(*tile)) key.push_back(-1);
    }
    return key;
}

void BoardRenderer::DrawStill(const Letterbox& lb) {
    // Roads run from centre to centre, so they go first and the squares cover their ends.
    DrawRoads(lb);
    // Back to front: squares further away (larger z) first.
    std::vector<Tile*> tiles;
    for (const auto& tile : scene_->board().Tiles())
        tiles.push_back(tile.get());
    // Stable, so squares at the same depth keep the board's order and overlap the same way at each
    // redraw.
    std::stable_sort(tiles.begin(), tiles.end(), [](const Tile* a, const Tile* b) {
        return a->LocalPosition().z > b->LocalPosition().z;
    });
    for (Tile* tile : tiles)
        DrawTile(*tile, lb);
}

void BoardRenderer::DrawDestinations(const Letterbox& lb) {
    // The frame's opacity swings between 0.2 and 1.0, about once a second (2 pi / 6 is 1.05 s).
    const float pulse = 0.6f + 0.4f * static_cast<float>(std::sin(time_ * 6));
    ui::Color frame = kFrame;
    frame.a = pulse;
    for (const auto& tile : scene_->board().Tiles()) {
        if (!tile->IsDestination()) continue;
        const Vector2 c = view_.ToCanvas(tile->LocalPosition());
        const float s = SquareSide() * (IsLarge(tile->GetTileType()) ? kLargeSide : 1);
        painter_.Outline(ToPixels(TopFace(c, s * 1.08f, view_.Tilt()), lb), s * 0.07f * lb.scale(),
                         frame);
    }
}

// Aims view_ for the frame. TileAt and the hooks given to the scene use the same view, so between
// frames they answer for the last one prepared.
void BoardRenderer::LookThroughCamera() {
    // The map view's overhead camera while it is on, a close-up (of an ally or a square)
    // while one shows, else the board camera.
    const StageCameraRig& rig = scene_->cameras();
    // The order of the tests is the priority: with both extra cameras enabled the map camera wins.
    if (rig.mapCamera.enabled) {
        view_.Look(rig.mapCamera, BoardView::Framing::Whole);
    } else if (rig.closeUpCamera.enabled) {
        view_.Look(rig.closeUpCamera, BoardView::Framing::Centred);
    } else {
        view_.Look(rig.mainCamera, rig.main.isScrolling ? BoardView::Framing::AsBefore
                                                        : BoardView::Framing::InRoom);
    }
}

void BoardRenderer::DrawGround(const Letterbox& lb) {
    // The canvas has its origin in the middle, so the fill reaches half the size each way.
    const Vector2 half{ui::UIModel::kWidth / 2, ui::UIModel::kHeight / 2};
    painter_.Fill(Painter::RectQuad(lb.CanvasToPixels(), {-half.x, -half.y}, half), kGround);
}

void BoardRenderer::DrawRoads(const Letterbox& lb) {
    const float width = SquareSide() * 0.22f * lb.scale();
    for (const auto& tile : scene_->board().Tiles()) {
        const Vector2 a = view_.ToCanvas(tile->LocalPosition());
        for (const Tile* n : tile->NeighbourTiles()) {
            if (!n) continue;
            const Vector2 b = view_.ToCanvas(n->LocalPosition());
            // A two-way road is painted once from each end. The colour is opaque and the place the
            // same, so the second pass changes nothing.
            painter_.Line(lb.ToPixels(a), lb.ToPixels(b), width, kRoad);
            // A one-way link carries an arrow head halfway along.
            const auto& back = n->NeighbourTiles();
            // If the neighbour lists this square too, the road goes both ways and needs no arrow.
            if (std::find(back.begin(), back.end(), tile.get()) != back.end()) continue;
            const float dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            // Two squares at one place give no direction, and the division below would be by zero.
            if (len <= 0) continue;
            const float ux = dx / len, uy = dy / len, k = SquareSide() * 0.18f;
            const Vector2 m{(a.x + b.x) / 2, (a.y + b.y) / 2};
            // The tip lies k ahead of the middle, the other corners k behind it and k to each
            // side. From (0, 0) to (100, 0) with k = 10 they are (60, 0), (40, 10) and (40, -10).
            const Vector2 head[3] = {lb.ToPixels({m.x + ux * k, m.y + uy * k}),
                                     lb.ToPixels({m.x - ux * k - uy * k, m.y - uy * k + ux * k}),
                                     lb.ToPixels({m.x - ux * k + uy * k, m.y - uy * k - ux * k})};
            painter_.FillConvex(head, BoardStyle::Shade(kRoad, 0.7f));
        }
    }
}

// Draws one square of the still layer: the slab, then either its picture with the marks on it or a
// plain form with patterns and labels when the picture is not there.
void BoardRenderer::DrawTile(Tile& tile, const Letterbox& lb) {
    const TileType type = tile.GetTileType();
    const Region region = tile.GetRegion();
    const float s = SquareSide() * (IsLarge(type) ? kLargeSide : 1);
    const Vector2 c = view_.ToCanvas(tile.LocalPosition());
    const float tilt = view_.Tilt();
    ui::Color top = BoardStyle::Of(type).color;
    if (type == TileType::GENERAL_ELECTORAL) top = BoardStyle::Of(region).color;
    if (type == TileType::CORE) top = BoardStyle::Shade(BoardStyle::Of(region).color, 0.85f);
    // The slab's front side, then its top.
    const float thick = s * kThickness;
    const Quad face = TopFace(c, s, tilt);
    // The front hangs from the near edge of the top face, corners 3 and 2. A side of 80 makes it
    // 80 * 0.14 = 11.2 points deep.
    const Quad front{face[3], face[2], Vector2{face[2].x, face[2].y - thick},
                     Vector2{face[3].x, face[3].y - thick}};
    painter_.Fill(ToPixels(front, lb), BoardStyle::Shade(top, 0.62f));
    const SpriteTexture& art = sprites_.Get(BoardStyle::TopSprite(type, region));
    if (art.texture) {
        painter_.Texture(art.texture, ToPixels(face, lb), {}, kWhite);
        // A reacting square's marks are left to DrawReactions; drawn here too, the still ones
        // would show behind the moving ones.
        if (!Reacting(tile)) DrawOnTop(tile, c, s, lb);
        return;
    }
    // From here on the square has no picture. FindReacting passes over such squares, so their
    // marks stay in the layer and are not animated.
    painter_.Fill(ToPixels(face, lb), top);
    painter_.Outline(ToPixels(face, lb), std::max(1.0f, s * 0.02f * lb.scale()),
                     BoardStyle::Shade(top, 0.55f));
    switch (type) {
        case TileType::GENERAL_ELECTORAL:
            DrawVoteBank(tile, c, s, lb);
            break;
        case TileType::CORE:
            DrawPattern(region, c, s, lb);
            Label(BoardStyle::Of(region).mark, {c.x, c.y + s * 0.12f}, s * 0.34f, kInk, true, lb);
            Label(BoardStyle::Of(type).label, {c.x, c.y - s * 0.2f}, s * 0.18f, kInk, true, lb);
            break;
        case TileType::DRAGONVALLEY:
            DrawDragonValley(tile, c, s, lb);
            break;
        default:
            Label(BoardStyle::Of(type).label, c, s * 0.24f,
                  type == TileType::SUPERVISOR ? kWhite : kInk, true, lb);
            break;
    }
}

// Turns a squash into a stretch: 0 leaves the picture as it is, and 1 makes it 1.16 times as wide
// and 0.76 times as tall.
bool BoardRenderer::Upright(std::string_view sprite, Vector2 foot, float width, const Letterbox& lb,
                            float squash) {
    return Upright(sprite, foot, width, lb, Vector2{1 + 0.16f * squash, 1 - 0.24f * squash});
}

// Stands a picture on foot, the middle of its lower edge, so stretching it never moves its feet.
// Returns whether anything was drawn, which DrawPiece uses to choose its fallback.
bool BoardRenderer::Upright(std::string_view sprite, Vector2 foot, float width, const Letterbox& lb,
                            Vector2 stretch) {
    // Animated marks pass through a stretch of 0, when a badge is edge on or a building has not
    // risen yet, and then nothing is to be drawn.
    if (sprite.empty() || stretch.x <= 0 || stretch.y <= 0) return false;
    const SpriteTexture& art = sprites_.Get(sprite);
    if (!art.texture || art.width <= 0) return false;
    // The height follows the picture's own proportions: a width of 80 with a picture of 100 by 150
    // gives 120 before the stretch.
    const float w = width / 2 * stretch.x, h = width * static_cast<float>(art.height) /
                                               static_cast<float>(art.width) * stretch.y;
    painter_.Texture(art.texture,
                     ToPixels(Quad{Vector2{foot.x - w, foot.y + h}, Vector2{foot.x + w, foot.y + h},
                                   Vector2{foot.x + w, foot.y}, Vector2{foot.x - w, foot.y}},
                              lb),
                     {}, kWhite);
    return true;
}

// Draws the marks on a square that has its picture. The still layer and the reactions share it,
// the latter with a look that moves, turns or scales the marks.
void BoardRenderer::DrawOnTop(const Tile& tile, Vector2 c, float s, const Letterbox& lb,
                              const MarkLook& look) {
    const TileType type = tile.GetTileType();
    // Half the height of the flattened face. Offsets in h stay on the square at any tilt, while
    // those in s measure across it or straight up.
    const float h = s / 2 * view_.Tilt();
    if (type == TileType::CORE || type == TileType::HEADQUARTER) {
        Upright(BoardStyle::LandmarkSprite(type, tile.GetRegion()), {c.x, c.y - h * 0.7f}, s * 0.9f,
                lb);
        return;
    }
    if (type == TileType::DRAGONVALLEY) {
        const DVStatus status = static_cast<const DragonValleyTile&>(tile).GetThisStatus();
        if (status == DVStatus::CRYSTAL)
            Upright(kCrystalSprite, {c.x, c.y - h * 0.4f}, s * 0.42f, lb);
        // A monster on its way out is drawn even if the valley's status has already changed, as
        // its scale below 1 shows that it is still shrinking.
        if (status == DVStatus::MONSTER || look.monster < 1)
            Upright(kMonsterSprite, {c.x, c.y - h * 0.5f}, s * 0.6f, lb,
                    Vector2{look.monster, look.monster});
        return;
    }
    if (type != TileType::GENERAL_ELECTORAL) return;
    const auto& data = static_cast<const ElectoralTile&>(tile).Data();
    // A look can name another owner for a while, which Flip uses to show the former one; a
    // negative value means the square's own.
    const int owner = look.owner >= 0 ? look.owner : data.Owner();
    if (const SpriteTexture& glow = sprites_.Get(kGlowSprite); data.Is_stronghold() && glow.texture)
        painter_.Texture(glow.texture, ToPixels(TopFace(c, s * 1.2f, view_.Tilt()), lb), {},
                         kWhite);
    if (owner == 0 || owner == 1) {
        // The owner's colour round the square, its building, and its badge in the corner.
        painter_.Outline(ToPixels(TopFace(c, s * 0.94f, view_.Tilt()), lb), s * 0.07f * lb.scale(),
                         BoardStyle::Candidate(owner));
        // The building rises from nothing in height but starts at 0.6 of its width. At the
        // overshoot's peak of 1.1 it is 1.04 wide and 1.1 tall.
        const float grown = look.building;
        Upright(BoardStyle::BuildingSprite(owner, data.Level()), {c.x + s * 0.04f, c.y - h * 0.55f},
                s * 0.78f, lb, Vector2{0.6f + 0.4f * grown, grown});
        Upright(BoardStyle::BadgeSprite(owner),
                {c.x - s * 0.32f, c.y - h * 0.9f + s * look.badgeDrop}, s * 0.3f, lb,
                Vector2{look.badgeTurn, 1});
    }
    if (data.Is_stronghold())
        Upright(kStrongholdSprite, {c.x + s * 0.32f, c.y - h * 0.9f}, s * 0.28f, lb);
    // The stronghold icon takes the near right corner, so beside it the flag moves up to the
    // middle of the edge.
    if (data.Is_Broker())
        Upright(kBrokerSprite, {c.x + s * 0.32f, c.y + h * (data.Is_stronghold() ? 0 : -0.9f)},
                s * 0.28f, lb);
}

// Collects the squares whose marks move in this frame, so that the still layer leaves those marks
// out and DrawReactions draws them.
void BoardRenderer::FindReacting() {
    reacting_.clear();
    using Kind = SquareReactions::Kind;
    for (const SquareReactions::Entry& e : scene_->squareReactions().Live()) {
        const Kind kind = e.what.kind;
        // These two kinds are drawn over the still square by the second loop of DrawReactions, so
        // the square keeps its marks in the layer.
        if (kind == Kind::Light || kind == Kind::MonsterOut || !e.what.tile) continue;
        // Only squares drawn from their pictures move their marks.
        const Tile& tile = *e.what.tile;
        if (!sprites_.Get(BoardStyle::TopSprite(tile.GetTileType(), tile.GetRegion())).texture)
            continue;
        auto same = [&e](const auto& r) { return r.first == e.what.tile; };
        // One entry per square: a later reaction takes the place of an earlier one, otherwise the
        // marks would be drawn twice in different poses.
        if (auto it = std::find_if(reacting_.begin(), reacting_.end(), same); it != reacting_.end())
            it->second = e;
        else
            reacting_.emplace_back(e.what.tile, e);
    }
}

bool BoardRenderer::Reacting(const Tile& tile) const {
    return std::any_of(reacting_.begin(), reacting_.end(),
                       [&tile](const auto& r) { return r.first == &tile; });
}

void BoardRenderer::DrawReactions(const Letterbox& lb) {
    SquareReactions& reactions = scene_->squareReactions();
    const double now = reactions.Now();
    using Kind = SquareReactions::Kind;
    // A reaction that has not started yet has negative progress and is held at its first pose. The
    // layer already lacks these marks, so skipping it would leave the square bare.
    for (const auto& [tile, entry] : reacting_)
        DrawReaction(entry, std::max(0.0, entry.Progress(now)), lb);
    // Light and smoke come in a second pass, over the marks of all the reacting squares.
    for (const SquareReactions::Entry& e : reactions.Live()) {
        const double t = e.Progress(now);
        if (t < 0 || !e.what.tile) continue;
        const Kind kind = e.what.kind;
        const Vector2 c = view_.ToCanvas(e.what.tile->LocalPosition());
        if (kind == Kind::Light) DrawLight(c, SquareSide(), t, lb);
        if (kind == Kind::MonsterOut) {
            MarkLook look;
            // The monster shrinks away during the first 45% of the reaction: at t = 0.225 it has
            // half its size.
            look.monster = 1 - Clamp01(t / 0.45);
            DrawOnTop(*e.what.tile, c, SquareSide(), lb, look);
        }
        if (kind == Kind::MonsterIn || kind == Kind::MonsterOut) DrawPuff(c, SquareSide(), t, lb);
    }
}

// Turns the progress of one reaction, from 0 to 1, into a look for DrawOnTop. Fields that a case
// does not set keep their resting values.
void BoardRenderer::DrawReaction(const SquareReactions::Entry& entry, double t,
                                 const Letterbox& lb) {
    const Tile& tile = *entry.what.tile;
    const Vector2 c = view_.ToCanvas(tile.LocalPosition());
    MarkLook look;
    switch (entry.what.kind) {
        case SquareReactions::Kind::Plant:
            // The badge drops into its corner as the building rises.
            look.badgeDrop = 0.9f * (1 - Smooth(t / 0.45));
            // The building waits for the first quarter and the badge lands at 0.45, so the two
            // movements overlap.
            look.building = Overshoot((t - 0.25) / 0.75);
            break;
        case SquareReactions::Kind::Grow:
            // The building is there already, so it dips to 0.55 of its height and springs back,
            // passing full size by about 0.045.
            look.building = 0.55f + 0.45f * Overshoot(t);
            break;
        case SquareReactions::Kind::Flip: {
            // The badge turns edge on and comes round in the new owner's colours.
            const int owner = static_cast<const ElectoralTile&>(tile).GetOwner();
            // The width follows the cosine of half a turn: full at 0, nothing at t = 0.5, full
            // again at 1.
            look.badgeTurn = std::abs(std::cos(static_cast<float>(t) * 3.14159265f));
            // The square already holds the new owner, so the first half shows the other one. The
            // change comes just when the badge is edge on and cannot be seen.
            if (t < 0.5) look.owner = 1 - owner;
            look.building = 1 - 0.3f * std::sin(static_cast<float>(t) * 3.14159265f);
            break;
        }
        case SquareReactions::Kind::MonsterIn:
            // Nothing shows for the first 0.3, which lets the smoke spread before the monster pops
            // up in it.
            look.monster = Overshoot((t - 0.3) / 0.7);
            break;
        default:
            break;
    }
    DrawOnTop(tile, c, SquareSide(), lb, look);
}

// A stronghold's square lighting up: its glow swells and a gold frame flashes round it.
void BoardRenderer::DrawLight(Vector2 c, float s, double t, const Letterbox& lb) {
    // Rises from 0 to 1 at half time and falls back to 0, so the light leaves no trace when it
    // ends. The glow swells from 1.1 to 1.5 times the side with it.
    const float a = std::sin(Clamp01(t) * 3.14159265f);
    if (const SpriteTexture& glow = sprites_.Get(kGlowSprite); glow.texture)
        painter_.Texture(glow.texture,
                         ToPixels(TopFace(c, s * (1.1f + 0.4f * a), view_.Tilt()), lb), {},
                         {1, 1, 1, a});
    painter_.Outline(ToPixels(TopFace(c, s * (1.0f + 0.12f * a), view_.Tilt()), lb),
                     s * 0.09f * lb.scale(), {kFrame.r, kFrame.g, kFrame.b, a});
}

// A puff of smoke: little clouds spreading from the square and fading.
void BoardRenderer::DrawPuff(Vector2 c, float s, double t, const Letterbox& lb) {
    const float u = Clamp01(t), k = s * lb.scale();
    const Vector2 centre{c.x, c.y + s * 0.2f};
    constexpr int kClouds = 8;
    for (int i = 0; i < kClouds; ++i) {
        // Eight clouds 45 degrees apart, turned a little so that they do not line up with the
        // square's axes.
        const float a = 6.2831853f * static_cast<float>(i) / kClouds + 0.4f;
        const float out = s * (0.12f + 0.42f * Smooth(u));
        // The ring is flattened to 0.6 of its height to lie on the board, and rises by a fifth of
        // the side as it spreads.
        const Vector2 p{centre.x + out * std::cos(a),
                        centre.y + out * std::sin(a) * 0.6f + s * 0.2f * u};
        // Three sizes take turns, 0.11, 0.16 and 0.21 of the side, and each cloud shrinks to 60%
        // while it fades.
        const float r = k * (0.11f + 0.05f * static_cast<float>(i % 3)) * (1 - 0.4f * u);
        painter_.FillEllipse(lb.ToPixels(p), {r, r * 0.85f}, {0.93f, 0.91f, 0.88f, 0.85f * (1 - u)},
                             12);
    }
}

// The plain counterpart of DrawOnTop for a square without its picture: the same owner, level,
// stronghold and broker, in simple shapes.
void BoardRenderer::DrawVoteBank(Tile& tile, Vector2 c, float s, const Letterbox& lb) {
    auto& data = static_cast<ElectoralTile&>(tile).Data();
    DrawPattern(tile.GetRegion(), c, s, lb);
    Label(BoardStyle::Of(tile.GetRegion()).mark, c, s * 0.3f, kInk, true, lb);
    const float h = s / 2 * view_.Tilt();
    if (data.Owner() == 0 || data.Owner() == 1) {
        // The owner's colour round the square and a flag in its corner.
        const ui::Color owner = BoardStyle::Candidate(data.Owner());
        painter_.Outline(ToPixels(TopFace(c, s * 0.94f, view_.Tilt()), lb), s * 0.07f * lb.scale(),
                         owner);
        const Vector2 pole{c.x - s * 0.36f, c.y + h * 0.2f};
        painter_.Line(lb.ToPixels(pole), lb.ToPixels({pole.x, pole.y + s * 0.42f}),
                      std::max(1.0f, s * 0.025f * lb.scale()), kInk);
        const Vector2 flag[3] = {lb.ToPixels({pole.x, pole.y + s * 0.42f}),
                                 lb.ToPixels({pole.x + s * 0.22f, pole.y + s * 0.34f}),
                                 lb.ToPixels({pole.x, pole.y + s * 0.26f})};
        painter_.FillConvex(flag, owner);
    }
    // One block per level along the front edge.
    for (int i = 0; i < data.Level(); ++i) {
        // Block centres lie at -0.24, -0.08, 0.08 and 0.24 of the side for four levels. A fifth at
        // 0.40 still fits on the square, whose edge is at 0.5.
        const float x = c.x - s * 0.3f + static_cast<float>(i) * s * 0.16f;
        const Quad pip = TopFace({x + s * 0.06f, c.y - h * 0.68f}, s * 0.11f, view_.Tilt());
        painter_.Fill(ToPixels(pip, lb), kWhite);
        painter_.Outline(ToPixels(pip, lb), std::max(1.0f, s * 0.015f * lb.scale()), kInk);
    }
    const Vector2 badge{c.x + s * 0.3f, c.y + h * 0.55f};
    if (data.Is_stronghold()) {
        painter_.FillEllipse(lb.ToPixels(badge), {s * 0.13f * lb.scale(), s * 0.13f * lb.scale()},
                             kInk);
        Label("鐵", badge, s * 0.16f, kWhite, true, lb);
    }
    if (data.Is_Broker()) {
        // With a stronghold badge in the corner the coin goes 0.3 of the side below it, clear of
        // its radius of 0.13.
        const Vector2 coin{badge.x, badge.y - (data.Is_stronghold() ? s * 0.3f : 0)};
        painter_.FillEllipse(lb.ToPixels(coin), {s * 0.13f * lb.scale(), s * 0.13f * lb.scale()},
                             kFrame);
        Label("樁", coin, s * 0.16f, kInk, true, lb);
    }
}

void BoardRenderer::DrawDragonValley(Tile& tile, Vector2 c, float s, const Letterbox& lb) {
    const DVStatus status = static_cast<DragonValleyTile&>(tile).GetThisStatus();
    const float k = s * lb.scale();
    // The shapes below are built in pixels around p, where y grows downwards, so p.y minus
    // something is higher on the screen.
    const Vector2 p = lb.ToPixels({c.x, c.y + s * 0.05f});
    if (status == DVStatus::CRYSTAL) {
        const Vector2 gem[4] = {{p.x, p.y - k * 0.3f},
                                {p.x + k * 0.17f, p.y},
                                {p.x, p.y + k * 0.22f},
                                {p.x - k * 0.17f, p.y}};
        painter_.FillConvex(gem, {0.45f, 0.92f, 1.0f, 1});
        painter_.Outline(gem, std::max(1.0f, k * 0.025f), {0.05f, 0.35f, 0.55f, 1});
    } else if (status == DVStatus::MONSTER) {
        std::vector<Vector2> spikes;
        for (int i = 0; i < 16; ++i) {
            const double a = i * 3.14159265 / 8;
            // Even points are the tips and odd ones the notches between them, 22.5 degrees apart.
            const float r = k * (i % 2 ? 0.16f : 0.27f);
            spikes.push_back({p.x + r * static_cast<float>(std::cos(a)),
                              p.y + r * static_cast<float>(std::sin(a))});
        }
        // Not convex: drawn as a disc with a spiked rim, point by point.
        painter_.FillEllipse(p, {k * 0.17f, k * 0.17f}, {0.62f, 0.10f, 0.12f, 1});
        // Each tip makes a triangle with the notches on either side; for tip 0 the one before
        // wraps round to point 15. The disc, at 0.17, reaches past the notches at 0.16 and closes
        // the middle.
        for (std::size_t i = 0; i + 1 < spikes.size(); i += 2) {
            const Vector2 tri[3] = {spikes[i], spikes[i + 1],
                                    spikes[(i + spikes.size() - 1) % spikes.size()]};
            painter_.FillConvex(tri, {0.62f, 0.10f, 0.12f, 1});
        }
        Label("魔", {c.x, c.y + s * 0.05f}, s * 0.2f, kWhite, true, lb);
    }
    Label(BoardStyle::Of(TileType::DRAGONVALLEY).label, {c.x, c.y - s * 0.26f}, s * 0.15f, kWhite,
          true, lb);
}

// Marks a region by pattern as well as by colour. The shapes keep to the edges and corners, since
// the callers write the region's mark over the middle.
void BoardRenderer::DrawPattern(Region region, Vector2 c, float s, const Letterbox& lb) {
    const RegionStyle& style = BoardStyle::Of(region);
    ui::Color ink = BoardStyle::Shade(style.color, 0.7f);
    const float h = s / 2 * view_.Tilt(), w = s / 2;
    const float line = std::max(1.0f, s * 0.035f * lb.scale());
    // Takes fractions of the top face, -1 to 1 each way with 0, 0 in the middle, so the patterns
    // follow the square's size and tilt.
    auto at = [&](float fx, float fy) { return lb.ToPixels({c.x + fx * w, c.y + fy * h}); };
    switch (style.pattern) {
        case RegionPattern::Dots:
            for (float fx : {-0.7f, 0.7f})
                for (float fy : {-0.7f, 0.0f, 0.7f})
                    painter_.FillEllipse(
                        at(fx, fy), {s * 0.05f * lb.scale(), s * 0.05f * lb.scale() * view_.Tilt()},
                        ink, 12);
            break;
        case RegionPattern::Stripes:
            for (float fy : {-0.75f, 0.75f})
                painter_.Line(at(-0.9f, fy), at(0.9f, fy), line, ink);
            break;
        case RegionPattern::Diagonals:
            for (float f : {-0.9f, 0.5f})
                painter_.Line(at(f, -0.9f), at(f + 0.4f, 0.9f), line, ink);
            break;
        case RegionPattern::Checks:
            for (auto [fx, fy] : {std::pair{-0.7f, 0.7f}, std::pair{0.7f, -0.7f},
                                  std::pair{0.7f, 0.7f}, std::pair{-0.7f, -0.7f}}) {
                const Quad q = TopFace({c.x + fx * w, c.y + fy * h}, s * 0.16f, view_.Tilt());
                painter_.Fill(ToPixels(q, lb), ink);
            }
            break;
        case RegionPattern::Cross:
            painter_.Line(at(-0.9f, -0.9f), at(-0.55f, -0.55f), line, ink);
            painter_.Line(at(0.9f, 0.9f), at(0.55f, 0.55f), line, ink);
            painter_.Line(at(-0.9f, 0.9f), at(-0.55f, 0.55f), line, ink);
            painter_.Line(at(0.9f, -0.9f), at(0.55f, -0.55f), line, ink);
            break;
        case RegionPattern::None:
            break;
    }
}

// Where a piece belongs on the board. Without a square this is the board's origin, but DrawPiece
// shows no piece then.
TilePosition BoardRenderer::PieceTarget(int idx) const {
    const Tile* tile = scene_->player(idx).GetCurrentTile();
    TilePosition p = tile ? tile->LocalPosition() : TilePosition{};
    if (scene_->modelCtrl(idx).AtSide()) {
        // At the side means a little to the right and nearer to the viewer, as smaller z is
        // closer: with spacing 10, 3 across and 2.2 forward.
        p.x += view_.Spacing() * 0.3f;
        p.z -= view_.Spacing() * 0.22f;
    }
    return p;
}

TilePosition BoardRenderer::PieceShown(int idx) const {
    // While the move controller runs, the scene's own position for the piece is shown; the glide
    // applies only when it rests.
    if (!scene_->moveCtrl(idx).Moving()) return PieceAt(idx);
    const Vector3& p = scene_->piece(idx).localPosition;
    return {p.x, p.y, p.z};
}

TilePosition BoardRenderer::PieceAt(int idx) const {
    const PieceTrack& track = pieces_[static_cast<std::size_t>(idx)];
    const TilePosition to = PieceTarget(idx);
    // Eases from the start of the glide to the target, which is read afresh each time, so a target
    // that shifts is still reached when t is 1.
    const float e = Smooth(track.t);
    return {track.from.x + (to.x - track.from.x) * e, track.from.y + (to.y - track.from.y) * e,
            track.from.z + (to.z - track.from.z) * e};
}

void BoardRenderer::DrawDice(const Letterbox& lb) {
    dicePoses_.clear();
    const auto& dice = scene_->rollDice().DiceObjs();
    for (const auto& die : dice)
        dicePoses_.push_back(die->Pose());
    if (dicePoses_.empty()) return;
    dice_.Draw(dicePoses_, lb);
    // A die at rest holds its face up to the eye over it, so the throw reads at a glance.
    for (const auto& die : dice) {
        const int face = die->RestingFace();
        // Anything outside 1 to 6 is no face to show, and there is no picture to ask for.
        if (face < 1 || face > 6) continue;
        const float half = kFaceSide / 2;
        const Vector2 top = DiceRenderer::TopOf(die->Pose());
        // The picture's middle is 100 points over the top of the die and its half side is 48, so
        // 52 points stay free between them.
        const Vector2 c{top.x, top.y + kFaceRise};
        const SpriteTexture& art = sprites_.Get(fmt::format("Sprites/UI/DiceNum{}", face));
        if (!art.texture) continue;
        painter_.FillEllipse(lb.ToPixels({c.x, c.y - half * 1.05f}),
                             {half * lb.scale(), half * 0.25f * lb.scale()}, {0, 0, 0, 0.22f});
        painter_.Texture(
            art.texture,
            ToPixels(Quad{Vector2{c.x - half, c.y + half}, Vector2{c.x + half, c.y + half},
                          Vector2{c.x + half, c.y - half}, Vector2{c.x - half, c.y - half}},
                     lb),
            {}, kWhite);
    }
}

// Draws one player's piece from the ground up: shadow, stand, figure or post, its effects, and the
// marker if it is this player's turn.
void BoardRenderer::DrawPiece(int idx, const Letterbox& lb) {
    PlayerSessionDataManager& pm = scene_->player(idx);
    if (!pm.GetCurrentTile()) return;
    const float s = SquareSide();
    const Vector2 ground = view_.ToCanvas(PieceShown(idx));
    // Each step a hop: the figure rises over its shadow and squashes where it lands.
    const PlayerMoveCtrl& move = scene_->moveCtrl(idx);
    // Only base rises with the hop. The shadow stays on the ground and shrinks, at full lift to
    // 0.65 of its size, which makes the height readable.
    const Vector2 base{ground.x, ground.y + s * 0.4f * move.Lift()};
    const float k = lb.scale();
    const ui::Color colour = BoardStyle::Candidate(idx);
    const float shadow = 1 - 0.35f * move.Lift();
    painter_.FillEllipse(lb.ToPixels(ground),
                         {s * 0.26f * k * shadow, s * 0.26f * k * view_.Tilt() * shadow},
                         {0, 0, 0, 0.28f});
    const CharacterDefinition* who = pm.PlayerDefinition();
    // The candidate's figure on a stand in the candidate's colour; without a figure, the
    // head (or the name) in a ring on a post.
    float top = base.y + s * 0.86f;
    const Vector2 ring{s * 0.27f * k, s * 0.27f * k * view_.Tilt()};
    painter_.FillEllipse(lb.ToPixels(base), ring, colour, 32);
    painter_.FillEllipse(lb.ToPixels(base), {ring.x * 0.72f, ring.y * 0.72f}, kWhite, 32);
    // Upright answers false for a picture that is not there, and then the post is drawn and says
    // how high the marker must sit.
    if (!who || !Upright(who->Chibi_sprite_filename(), {base.x, base.y - s * 0.06f}, s * 0.6f, lb,
                         move.Squash()))
        top = DrawPost(pm, base, colour, lb);
    for (const auto& fx : scene_->piece(idx).children())
        effects_.Draw(*fx, base, s, lb);
    if (scene_->stageSession().Data()._whose_turn != idx) return;
    // The candidate to play: a marker over the piece, bobbing for a moment when the turn
    // passes and then still, so a board waiting for the player costs nothing to show.
    const double since = time_ - markedSince_;
    // The sine starts at zero when the turn passes, so the marker sets off from its resting place
    // and swings by a twentieth of the side.
    const float bob =
        since < kBobSeconds ? s * 0.05f * static_cast<float>(std::sin(since * 4)) : 0.0f;
    const Vector2 tip{base.x, top + bob};
    const Vector2 marker[3] = {lb.ToPixels(tip),
                               lb.ToPixels({tip.x + s * 0.12f, tip.y + s * 0.16f}),
                               lb.ToPixels({tip.x - s * 0.12f, tip.y + s * 0.16f})};
    painter_.FillConvex(marker, kFrame);
    painter_.Outline(marker, std::max(1.0f, s * 0.02f * k), kInk);
}

// Stands in for a missing figure: a head, or the start of the name, in a ring on a post. Returns
// the height for the marker's tip.
float BoardRenderer::DrawPost(PlayerSessionDataManager& pm, Vector2 base, ui::Color colour,
                              const Letterbox& lb) {
    const float s = SquareSide(), k = lb.scale();
    const Vector2 body{base.x, base.y + s * 0.34f};
    painter_.Line(lb.ToPixels(base), lb.ToPixels(body), s * 0.12f * k,
                  BoardStyle::Shade(colour, 0.7f));
    painter_.FillEllipse(lb.ToPixels(body), {s * 0.27f * k, s * 0.27f * k}, colour, 32);
    painter_.FillEllipse(lb.ToPixels(body), {s * 0.22f * k, s * 0.22f * k}, kWhite, 32);
    const CharacterDefinition* who = pm.PlayerDefinition();
    const SpriteTexture* head = who ? &sprites_.Get(who->Head_sprite_filename()) : nullptr;
    if (head && head->texture) {
        const float r = s * 0.21f;
        painter_.Texture(
            head->texture,
            ToPixels(Quad{Vector2{body.x - r, body.y + r}, Vector2{body.x + r, body.y + r},
                          Vector2{body.x + r, body.y - r}, Vector2{body.x - r, body.y - r}},
                     lb),
            {}, kWhite);
    } else {
        const std::string name = pm.Player_Name();
        Label(name.substr(0, std::min<std::size_t>(3, name.size())), body, s * 0.22f, colour, true,
              lb);
    }
    // That is 0.7 of the side over base. The ring ends at 0.61, so the marker floats just above
    // it.
    return body.y + s * 0.36f;
}

void BoardRenderer::Label(std::string_view text, Vector2 centre, float size, ui::Color color,
                          bool bold, const Letterbox& lb) {
    if (text.empty()) return;
    const ui::Affine2D at = lb.CanvasToPixels() * ui::Affine2D::TRS(centre, 0, {1, 1});
    // The text box reaches four sizes to each side and one up and down: size 20 gives 160 by 40
    // points round the centre.
    const float half = size * 4;
    texts_.DrawText(text, size, bold, ui::TextAlign::Center, color, at, lb.scale(), {-half, -size},
                    {half, size});
}

}  // namespace vb
