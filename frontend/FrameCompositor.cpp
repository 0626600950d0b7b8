/*
 * Compares the frame's parts with those of the last frame and repaints only the places that
 * differ, in a texture that is then copied to the output. Compose gathers a trace of every part
 * first, since the dirty places depend on them all. Dirty matches the parts by id and returns
 * merged rectangles; when that is the whole screen, DrawWhole takes over and may start from the
 * lower parts held in a second texture. The stored traces must describe what the textures hold, so
 * a change of size drops both textures and empties last_.
 */
#include "frontend/FrameCompositor.h"

#include <algorithm>
#include <unordered_map>

#include "platform/log/Log.h"

namespace vb {

namespace {

using Drawn = FrameCompositor::Drawn;

bool Same(const Painter::Trace& a, const Painter::Trace& b) {
    return a.digest == b.digest && SDL_RectEquals(&a.bounds, &b.bounds);
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

double Area(const SDL_Rect& r) {
    // Widened before multiplying so that huge bounds can't overflow an int.
    return Empty(r) ? 0 : static_cast<double>(r.w) * r.h;
}

// Joins places that overlap until none do.
void Merge(std::vector<SDL_Rect>& places) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < places.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < places.size() && !merged; ++j) {
                if (!SDL_HasIntersection(&places[i], &places[j])) continue;
                // The union is a bounding box: (0, 0, 10, 10) and (5, 5, 10, 10) give (0, 0, 15,
                // 15). It may now touch a place already passed, so the search starts over after
                // each join; every join removes one place, so it ends.
                SDL_UnionRect(&places[i], &places[j], &places[i]);
                places.erase(places.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// The parts that keep their order: the longest run of them whose places before rise as
// they do now, given each part's place before (kNone for a new one).
std::vector<bool> InOrder(const std::vector<std::size_t>& was) {
    std::vector<std::size_t> tails;  // the part ending the best run of each length
    std::vector<std::size_t> prev(was.size(), kNone);
    for (std::size_t i = 0; i < was.size(); ++i) {
        if (was[i] == kNone) continue;
        // Finds the longest run by binary search: each part replaces the first tail whose old
        // place is not below its own, or extends the list. For was = {1, 2, 0} the tails end as
        // parts 2 and 1, and going back from part 1 through prev marks parts 0 and 1. Only the
        // part that moved to the top counts as out of order.
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), was[i],
                             [&was](std::size_t t, std::size_t v) { return was[t] < v; });
        if (at != tails.begin()) prev[i] = *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> in(was.size(), false);
    for (std::size_t i = tails.empty() ? kNone : tails.back(); i != kNone; i = prev[i])
        in[i] = true;
    return in;
}

// Each part of now against the frame before: the part of the same id it was (kNone for a new
// one), and whether it changed: new, drawn differently, or drawn in another order among the
// others.
struct Matched {
    std::vector<std::size_t> was;
    std::vector<bool> changed;
    std::vector<bool> kept;  // each part before: still drawn now
};

Matched Match(const std::vector<Drawn>& before, const std::vector<Drawn>& now) {
    Matched m{std::vector<std::size_t>(now.size(), kNone), std::vector<bool>(now.size(), true),
              std::vector<bool>(before.size(), false)};
    std::unordered_map<std::uintptr_t, std::size_t> index;
    for (std::size_t i = 0; i < before.size(); ++i)
        index[before[i].id] = i;
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto it = index.find(now[i].id);
        // An old part can be claimed once; a second part with the same id counts as new, which
        // keeps the places in was distinct.
        if (it == index.end() || m.kept[it->second]) continue;
        m.was[i] = it->second;
        m.kept[it->second] = true;
    }
    const std::vector<bool> inOrder = InOrder(m.was);
    // The order test must come first: a new part is never in order, so its kNone is not used as an
    // index.
    for (std::size_t i = 0; i < now.size(); ++i)
        m.changed[i] = !inOrder[i] || !Same(before[m.was[i]].trace, now[i].trace);
    return m;
}

}  // namespace

FrameCompositor::~FrameCompositor() {
    // Needs the renderer still alive, since SDL frees a renderer's textures along with it.
    if (below_) SDL_DestroyTexture(below_);
    if (frame_) SDL_DestroyTexture(frame_);
}

bool FrameCompositor::Prepare(int w, int h) {
    if (frame_ && w == width_ && h == height_) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    if (below_) SDL_DestroyTexture(below_);
    below_ = nullptr;
    // Zero makes KeepBelow ignore the old traces and fill its new texture completely.
    keptCount_ = 0;
    SDL_Renderer* r = painter_.renderer();
    frame_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) Log::Warningf("Every frame drawn whole: {}", SDL_GetError());
    // Copies must replace the pixels underneath, alpha included, not blend with them.
    if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    width_ = w;
    height_ = h;
    last_.clear();
    return frame_ != nullptr;
}

std::vector<SDL_Rect> FrameCompositor::Dirty(const std::vector<Drawn>& before,
                                             const std::vector<Drawn>& now, int w, int h) {
    std::vector<SDL_Rect> places;
    const SDL_Rect screen{0, 0, w, h};
    auto add = [&](const SDL_Rect& r) {
        SDL_Rect on{};
        if (!Empty(r) && SDL_IntersectRect(&r, &screen, &on)) places.push_back(on);
    };
    const Matched m = Match(before, now);
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!m.changed[i]) continue;
        // The old place is dirty too, or the part would leave its former picture behind.
        if (m.was[i] != kNone) add(before[m.was[i]].trace.bounds);
        add(now[i].trace.bounds);
    }
    for (std::size_t j = 0; j < before.size(); ++j)
        if (!m.kept[j]) add(before[j].trace.bounds);
    Merge(places);
    double area = 0;
    for (const SDL_Rect& r : places)
        area += Area(r);
    // Merged places don't overlap, so their summed area is exact. On a 1920 x 1080 screen the
    // limit is 1,036,800 pixels.
    if (places.size() > kMaxPlaces || area > kMaxShare * w * h) return {screen};
    return places;
}

void FrameCompositor::Compose(const std::vector<FramePart>& parts) {
    SDL_Renderer* r = painter_.renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<Drawn> drawn;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const FramePart& part = parts[i];
        // Without an id, the part's place plus one serves, so it is compared with the part at the
        // same position before.
        Drawn d{part.id != 0 ? part.id : i + 1, {}};
        if (part.trace) {
            d.trace = *part.trace;
        } else {
            painter_.BeginTrace();
            part.draw();
            d.trace = painter_.EndTrace();
        }
        drawn.push_back(d);
    }
    if (!Prepare(w, h) || SDL_SetRenderTarget(r, frame_) != 0) {
        // Without a usable texture the parts go straight to the current target, and the emptied
        // last_ makes the next frame start whole.
        for (const FramePart& part : parts)
            part.draw();
        last_.clear();
        return;
    }
    const SDL_Rect screen{0, 0, w, h};
    redrawn_ = last_.empty() ? std::vector<SDL_Rect>{screen} : Dirty(last_, drawn, w, h);
    if (redrawn_.size() == 1 && SDL_RectEquals(&redrawn_[0], &screen)) {
        DrawWhole(parts, drawn);
    } else {
        // Nothing is cleared first, so the lowest parts touching a place have to cover it
        // opaquely. Parts are drawn from the bottom up within each place to keep their overlap
        // right.
        for (const SDL_Rect& place : redrawn_) {
            SDL_RenderSetClipRect(r, &place);
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (SDL_HasIntersection(&drawn[i].trace.bounds, &place)) parts[i].draw();
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderCopy(r, frame_, nullptr, nullptr);
    last_ = std::move(drawn);
}

void FrameCompositor::DrawWhole(const std::vector<FramePart>& parts,
                                const std::vector<Drawn>& drawn) {
    SDL_Renderer* r = painter_.renderer();
    const std::size_t keep = last_.empty() ? 0 : KeepCount(drawn);
    std::size_t from = 0;
    if (keep > 0 && KeepBelow(parts, drawn, keep)) {
        // KeepBelow leaves its own texture as the target, so the frame must be selected again.
        // When it fails it has not yet switched, and everything is drawn into the frame.
        SDL_SetRenderTarget(r, frame_);
        SDL_RenderCopy(r, below_, nullptr, nullptr);
        from = keep;
    }
    SDL_RenderSetClipRect(r, nullptr);
    for (std::size_t i = from; i < parts.size(); ++i)
        parts[i].draw();
}

std::size_t FrameCompositor::KeepCount(const std::vector<Drawn>& drawn) const {
    const double large = kMaxShare * width_ * height_;
    const Matched m = Match(last_, drawn);
    double area = 0;
    std::size_t places = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        // On a 1000 x 1000 screen the limit is 500,000. If part 1 changes within 100 x 100, it
        // adds 20,000 for its old and new places; a changing full-screen veil as part 2 then
        // passes the limit, so 2 is returned and parts 0 and 1 are kept.
        if (!m.changed[i]) continue;
        area += Area(drawn[i].trace.bounds);
        if (m.was[i] != kNone) area += Area(last_[m.was[i]].trace.bounds);
        places += m.was[i] != kNone ? 2 : 1;
        if (area > large || places > kMaxPlaces) return i;
    }
    return 0;
}

bool FrameCompositor::KeepBelow(const std::vector<FramePart>& parts,
                                const std::vector<Drawn>& drawn, std::size_t count) {
    SDL_Renderer* r = painter_.renderer();
    if (!below_) {
        below_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_,
                                   height_);
        if (!below_) return false;
        SDL_SetTextureBlendMode(below_, SDL_BLENDMODE_NONE);
        keptCount_ = 0;
    }
    std::vector<Drawn> now(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(count));
    // Compared with the traces of what this texture holds, not with last_, because it may have
    // gone unused for several frames.
    const std::vector<SDL_Rect> places = keptCount_ > 0
                                             ? Dirty(keptDrawn_, now, width_, height_)
                                             : std::vector<SDL_Rect>{{0, 0, width_, height_}};
    SDL_SetRenderTarget(r, below_);
    for (const SDL_Rect& place : places) {
        SDL_RenderSetClipRect(r, &place);
        for (std::size_t i = 0; i < count; ++i)
            if (SDL_HasIntersection(&now[i].trace.bounds, &place)) parts[i].draw();
    }
    keptDrawn_ = std::move(now);
    keptCount_ = count;
    return true;
}

}  // namespace vb
