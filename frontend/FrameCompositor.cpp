#include "frontend/FrameCompositor.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace vb {

namespace {

bool Same(const Painter::Trace& a, const Painter::Trace& b) {
    return a.digest == b.digest && SDL_RectEquals(&a.bounds, &b.bounds);
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

// Joins places that overlap until none do.
void Merge(std::vector<SDL_Rect>& places) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < places.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < places.size() && !merged; ++j) {
                if (!SDL_HasIntersection(&places[i], &places[j])) continue;
                SDL_UnionRect(&places[i], &places[j], &places[i]);
                places.erase(places.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
        }
    }
}

}  // namespace

FrameCompositor::~FrameCompositor() {
    if (below_) SDL_DestroyTexture(below_);
    if (frame_) SDL_DestroyTexture(frame_);
}

bool FrameCompositor::Prepare(int w, int h) {
    if (frame_ && w == width_ && h == height_) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    if (below_) SDL_DestroyTexture(below_);
    below_ = nullptr;
    keptCount_ = 0;
    SDL_Renderer* r = painter_.renderer();
    frame_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!frame_) Log::Warningf("Every frame drawn whole: {}", SDL_GetError());
    if (frame_) SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    width_ = w;
    height_ = h;
    last_.clear();
    return frame_ != nullptr;
}

std::vector<SDL_Rect> FrameCompositor::Dirty(const std::vector<Painter::Trace>& before,
                                             const std::vector<Painter::Trace>& now, int w, int h) {
    std::vector<SDL_Rect> places;
    const SDL_Rect screen{0, 0, w, h};
    auto add = [&](const SDL_Rect& r) {
        SDL_Rect on{};
        if (!Empty(r) && SDL_IntersectRect(&r, &screen, &on)) places.push_back(on);
    };
    for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        const Painter::Trace* a = i < before.size() ? &before[i] : nullptr;
        const Painter::Trace* b = i < now.size() ? &now[i] : nullptr;
        if (a && b && Same(*a, *b)) continue;
        if (a) add(a->bounds);
        if (b) add(b->bounds);
    }
    Merge(places);
    double area = 0;
    for (const SDL_Rect& r : places)
        area += static_cast<double>(r.w) * r.h;
    if (places.size() > kMaxPlaces || area > kMaxShare * w * h) return {screen};
    return places;
}

void FrameCompositor::Compose(const std::vector<FramePart>& parts) {
    SDL_Renderer* r = painter_.renderer();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    std::vector<Painter::Trace> traces;
    for (const FramePart& part : parts) {
        if (part.trace) {
            traces.push_back(*part.trace);
            continue;
        }
        painter_.BeginTrace();
        part.draw();
        traces.push_back(painter_.EndTrace());
    }
    if (!Prepare(w, h) || SDL_SetRenderTarget(r, frame_) != 0) {
        for (const FramePart& part : parts)
            part.draw();
        last_.clear();
        return;
    }
    const SDL_Rect screen{0, 0, w, h};
    redrawn_ = last_.empty() ? std::vector<SDL_Rect>{screen} : Dirty(last_, traces, w, h);
    if (redrawn_.size() == 1 && SDL_RectEquals(&redrawn_[0], &screen)) {
        DrawWhole(parts, traces);
    } else {
        for (const SDL_Rect& place : redrawn_) {
            SDL_RenderSetClipRect(r, &place);
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (SDL_HasIntersection(&traces[i].bounds, &place)) parts[i].draw();
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderCopy(r, frame_, nullptr, nullptr);
    last_ = std::move(traces);
}

void FrameCompositor::DrawWhole(const std::vector<FramePart>& parts,
                                const std::vector<Painter::Trace>& traces) {
    SDL_Renderer* r = painter_.renderer();
    const std::size_t veil = Veil(traces);
    std::size_t from = 0;
    if (veil > 0 && KeepBelow(parts, traces, veil)) {
        SDL_SetRenderTarget(r, frame_);
        SDL_RenderCopy(r, below_, nullptr, nullptr);
        from = veil;
    }
    SDL_RenderSetClipRect(r, nullptr);
    for (std::size_t i = from; i < parts.size(); ++i)
        parts[i].draw();
}

std::size_t FrameCompositor::Veil(const std::vector<Painter::Trace>& traces) const {
    const double large = kMaxShare * width_ * height_;
    for (std::size_t i = traces.size(); i-- > 1;) {
        if (i < last_.size() && Same(last_[i], traces[i])) continue;
        const SDL_Rect& b = traces[i].bounds;
        return static_cast<double>(b.w) * b.h >= large ? i : 0;
    }
    return 0;
}

bool FrameCompositor::KeepBelow(const std::vector<FramePart>& parts,
                                const std::vector<Painter::Trace>& traces, std::size_t count) {
    SDL_Renderer* r = painter_.renderer();
    if (!below_) {
        below_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_,
                                   height_);
        if (!below_) return false;
        SDL_SetTextureBlendMode(below_, SDL_BLENDMODE_NONE);
    }
    std::vector<Painter::Trace> now(traces.begin(),
                                    traces.begin() + static_cast<std::ptrdiff_t>(count));
    const std::vector<SDL_Rect> places = keptCount_ == count
                                             ? Dirty(keptTraces_, now, width_, height_)
                                             : std::vector<SDL_Rect>{{0, 0, width_, height_}};
    SDL_SetRenderTarget(r, below_);
    for (const SDL_Rect& place : places) {
        SDL_RenderSetClipRect(r, &place);
        for (std::size_t i = 0; i < count; ++i)
            if (SDL_HasIntersection(&now[i].bounds, &place)) parts[i].draw();
    }
    keptTraces_ = std::move(now);
    keptCount_ = count;
    return true;
}

}  // namespace vb
