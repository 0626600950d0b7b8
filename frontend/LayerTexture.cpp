/*
 * Keeps a drawn layer in a texture and redraws it when its key or size changes. Begin picks the
 * target and, for a redraw, saves the renderer's target and clip; the caller draws unless told
 * Kept; End restores what was saved and copies the texture. Each Begin needs its End before other
 * drawing.
 */
#include "frontend/LayerTexture.h"

#include "platform/log/Log.h"

namespace vb {

LayerTexture::~LayerTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool LayerTexture::Prepare(int w, int h) {
    if (texture_ && w == width_ && h == height_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    width_ = w;
    height_ = h;
    // The new texture holds no picture yet. An empty key_ means nothing drawn, so a caller's key
    // needs at least one number.
    key_.clear();
    // Without render targets the layer is drawn onto every frame, as it would be without it.
    if (!texture_ && !failed_)
        Log::Warningf("No layer texture, drawing every frame: {}", SDL_GetError());
    // Remembered so that a failure repeated each frame is logged once.
    failed_ = !texture_;
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return texture_ != nullptr;
}

LayerTexture::Target LayerTexture::Begin(const std::vector<float>& key, int w, int h,
                                         SDL_Color ground) {
    target_ = Target::Frame;
    if (w <= 0 || h <= 0 || !Prepare(w, h)) return target_;
    if (key == key_) return target_ = Target::Kept;
    key_.clear();
    // Drawn whole into its texture, and then back to where drawing went, as clipped as it was.
    outer_ = SDL_GetRenderTarget(renderer_);
    clipped_ = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) return target_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Stored after the switch has worked; if it fails, key_ stays empty and the next frame tries
    // again.
    key_ = key;
    SDL_SetRenderDrawColor(renderer_, ground.r, ground.g, ground.b, 255);
    SDL_RenderClear(renderer_);
    return target_ = Target::Texture;
}

void LayerTexture::End(const SDL_Rect& place) {
    if (target_ == Target::Texture) {
        SDL_SetRenderTarget(renderer_, outer_);
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    }
    if (target_ != Target::Frame) SDL_RenderCopy(renderer_, texture_, nullptr, &place);
    target_ = Target::Frame;
}

}  // namespace vb
