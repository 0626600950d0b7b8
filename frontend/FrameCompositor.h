#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <SDL.h>

#include "frontend/Painter.h"

namespace vb {

// One part of a frame, drawn by a call: the background, the board's still layer, its
// moving pieces, each item of the UI.
struct FramePart {
    std::function<void()> draw;
    // What it draws when that is known without drawing (the still layer's key); otherwise it
    // is measured by a dry run of draw.
    std::optional<Painter::Trace> trace;
    // Who draws it (a UI node, a layer of the board), the same from frame to frame: a part is
    // compared with the part of its id in the frame before. 0: its place in the frame.
    std::uintptr_t id = 0;
};

// Keeps the last frame in a texture and draws again only where it changed: each part is
// first run dry, giving the pixels it covers and a digest of what it draws; a part whose
// digest or place differs marks its old and new places dirty, and only the parts that touch a
// dirty place are drawn again, clipped to it. A frame in which nothing changed costs a copy.
// A part that comes, goes or moves in the order changes only its own places, not those of
// the parts after it. When the changes cover most of the screen from some part up (a veil
// fading over a scene, a panel swelling open), the parts below it are kept in a second
// texture, itself drawn again only where they change: the frame starts as a copy of it and
// only the parts from there up are drawn.
class FrameCompositor {
  public:
    // Beyond this many dirty places, or this share of the screen, the whole frame is redrawn.
    static constexpr std::size_t kMaxPlaces = 8;
    static constexpr double kMaxShare = 0.5;

    // What a frame drew, part by part.
    struct Drawn {
        std::uintptr_t id = 0;
        Painter::Trace trace;
    };

    explicit FrameCompositor(Painter& painter) : painter_(painter) {}
    ~FrameCompositor();
    FrameCompositor(const FrameCompositor&) = delete;
    FrameCompositor& operator=(const FrameCompositor&) = delete;

    // Draws the frame of parts onto the renderer's output.
    void Compose(const std::vector<FramePart>& parts);
    // Where the last frame was drawn again (for tests): empty when nothing changed.
    const std::vector<SDL_Rect>& redrawn() const { return redrawn_; }
    // How many parts from the bottom the kept lower texture holds (for tests).
    std::size_t kept() const { return keptCount_; }

    // The places that changed between two frames' traces, merged; one place covering the
    // screen of size w x h when the frames differ too much.
    static std::vector<SDL_Rect> Dirty(const std::vector<Drawn>& before,
                                       const std::vector<Drawn>& now, int w, int h);

  private:
    bool Prepare(int w, int h);
    // Draws every part into the frame, the lower ones from the kept texture where it can.
    void DrawWhole(const std::vector<FramePart>& parts, const std::vector<Drawn>& drawn);
    // How many parts from the bottom changed little enough to be kept: the parts from the one
    // whose change brings the changes over most of the screen up are drawn whole. Zero when
    // the changes never come to that.
    std::size_t KeepCount(const std::vector<Drawn>& drawn) const;
    // Brings the kept texture to the first count parts as they are now, drawing again only
    // where they changed; false without a texture to keep them in.
    bool KeepBelow(const std::vector<FramePart>& parts, const std::vector<Drawn>& drawn,
                   std::size_t count);

    Painter& painter_;
    SDL_Texture* frame_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<Drawn> last_;
    SDL_Texture* below_ = nullptr;
    std::vector<Drawn> keptDrawn_;
    std::size_t keptCount_ = 0;
    std::vector<SDL_Rect> redrawn_;
};

}  // namespace vb
