#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "frontend/AllyFigureRenderer.h"
#include "frontend/BoardView.h"
#include "frontend/DiceRenderer.h"
#include "frontend/EffectRenderer.h"
#include "frontend/FrameCompositor.h"
#include "frontend/LayerTexture.h"
#include "frontend/Letterbox.h"
#include "frontend/Painter.h"
#include "game/board/BoardTypes.h"
#include "game/ui/SquareReactions.h"

namespace vb {

class PlayerSessionDataManager;
class SpriteCache;
class StageScene;
class Tile;
class UIRenderer;

// Draws a stage's board from its content positions and its live state, under the UI: the
// roads between linked squares, each square as a slab in its kind's look (vote banks in
// their region's colour, pattern and letter, with owner, level, stronghold and broker
// marks; cores with the allies at home beside them; the headquarters; destiny, supervisor
// and dragon-valley squares with their crystal or monster), destination frames and both pieces
// (side by side when the stage puts one aside), the effects on squares and pieces, and the dice of
// a roll over it. It only reads the scene.
//
// Overlays are drawn over the board in the order added: the hook for the dice, the effects
// and anything else that lives in the board's space.
class BoardRenderer {
  public:
    // How long the turn marker bobs once the turn passes: two whole bobs.
    static constexpr double kBobSeconds = 3.14159265358979;

    struct Frame {
        const BoardView& view;
        const Letterbox& letterbox;
        Painter& painter;
        double time;
    };
    using Overlay = std::function<void(const Frame&)>;

    BoardRenderer(Painter& painter, UIRenderer& texts, SpriteCache& sprites);
    ~BoardRenderer();

    // The scene to draw, or none. Each frame looks at its board through the stage's cameras.
    void Show(StageScene* scene);
    StageScene* scene() const { return scene_; }
    BoardView& view() { return view_; }
    // A square's side on the canvas at the present view.
    float SquareSide() const;
    // The square drawn under canvas point p (its top face), nearest first; none off the board.
    Tile* TileAt(Vector2 p) const;
    void AddOverlay(Overlay overlay) { overlays_.push_back(std::move(overlay)); }

    // Moves the pieces' glides and the pulses on by dt seconds of game time.
    void Update(double dt);
    void Draw(const Letterbox& letterbox);
    // The same as frame parts: the still layer, then all that moves over it. The letterbox
    // is read when they are drawn.
    void AddParts(const Letterbox& letterbox, std::vector<FramePart>& parts);

  private:
    // Where a piece is drawn: carried by its steps, or gliding from where it was last shown
    // to the square it stands on.
    struct PieceTrack {
        const Tile* tile = nullptr;
        TilePosition from;
        TilePosition shown;
        double t = 1;
    };

    void LookThroughCamera();
    // What the still layer shows: the view's scale and tilt and every square's marks.
    std::vector<float> LayerKey(const Letterbox& lb) const;
    // Where the still layer goes this frame, its key and its trace.
    void PlaceLayer(const Letterbox& lb);
    void DrawLayer(const Letterbox& lb);
    // The roads and the squares, which change only with the view or a mark.
    void DrawStill(const Letterbox& lb);
    void DrawDestinations(const Letterbox& lb);
    // The parts of a frame over the still layer, back to front.
    enum class Part {
        Ground,
        Layer,
        Destinations,
        Allies,
        Reactions,
        Effects,
        Piece0,
        Piece1,
        Dice,
        Overlays,
        Count
    };
    std::uintptr_t PartId(Part part) const;
    // The stage's effects standing on the board.
    void DrawEffects(const Letterbox& lb);
    void DrawGround(const Letterbox& lb);
    void DrawRoads(const Letterbox& lb);
    void DrawTile(Tile& tile, const Letterbox& lb);
    // How a square's marks look while it reacts: each 1 as they stand.
    struct MarkLook {
        float building = 1;   // the building's size as it grows
        float badgeDrop = 0;  // how far above its place the badge is, in square sides
        float badgeTurn = 1;  // the badge's width as it turns over, 0 edge on
        int owner = -1;       // the owner shown, -1 for the square's own
        float monster = 1;    // the monster's size as it comes or goes
    };
    // What stands on a square drawn from its picture: buildings, landmarks, badges, markers.
    void DrawOnTop(const Tile& tile, Vector2 c, float s, const Letterbox& lb) {
        DrawOnTop(tile, c, s, lb, MarkLook{});
    }
    void DrawOnTop(const Tile& tile, Vector2 c, float s, const Letterbox& lb, const MarkLook& look);
    // The squares reacting now: their marks are drawn over the still layer, as they move.
    void FindReacting();
    bool Reacting(const Tile& tile) const;
    void DrawReactions(const Letterbox& lb);
    void DrawReaction(const SquareReactions::Entry& entry, double t, const Letterbox& lb);
    void DrawLight(Vector2 c, float s, double t, const Letterbox& lb);
    void DrawPuff(Vector2 c, float s, double t, const Letterbox& lb);
    // A picture standing on the board, its bottom edge centred on foot; false if missing.
    // squash 0 stands the picture as drawn; 1 flattens and widens it, landing.
    bool Upright(std::string_view sprite, Vector2 foot, float width, const Letterbox& lb,
                 float squash = 0);
    // The same, stretched across and up about its foot.
    bool Upright(std::string_view sprite, Vector2 foot, float width, const Letterbox& lb,
                 Vector2 stretch);
    void DrawVoteBank(Tile& tile, Vector2 c, float s, const Letterbox& lb);
    void DrawDragonValley(Tile& tile, Vector2 c, float s, const Letterbox& lb);
    void DrawPattern(Region region, Vector2 c, float s, const Letterbox& lb);
    void DrawPiece(int idx, const Letterbox& lb);
    // The piece without a figure: the head in a ring on a post; the top of the post.
    float DrawPost(PlayerSessionDataManager& pm, Vector2 base, ui::Color colour,
                   const Letterbox& lb);
    void DrawDice(const Letterbox& lb);
    void Label(std::string_view text, Vector2 centre, float size, ui::Color color, bool bold,
               const Letterbox& lb);
    // In board units, with the step aside of a piece that makes room.
    TilePosition PieceTarget(int idx) const;
    TilePosition PieceAt(int idx) const;
    // The piece on its way between squares, or else where its glide has it.
    TilePosition PieceShown(int idx) const;

    Painter& painter_;
    UIRenderer& texts_;
    SpriteCache& sprites_;
    StageScene* scene_ = nullptr;
    BoardView view_;
    LayerTexture layer_;
    std::vector<float> layerKey_;
    SDL_Rect layerPlace_{0, 0, 0, 0};
    Vector2 layerShift_;
    bool layerDirect_ = false;
    Painter::Trace layerTrace_;
    std::array<PieceTrack, 2> pieces_;
    AllyFigureRenderer allies_;
    DiceRenderer dice_;
    EffectRenderer effects_;
    std::vector<DicePose> dicePoses_;
    std::vector<Overlay> overlays_;
    std::array<char, static_cast<std::size_t>(Part::Count)> partIds_{};
    // The newest reaction of each square whose marks move, this frame.
    std::vector<std::pair<const Tile*, SquareReactions::Entry>> reacting_;
    double time_ = 0;
    // Whose turn the marker shows, and since when.
    int markedTurn_ = -1;
    double markedSince_ = 0;
};

}  // namespace vb
