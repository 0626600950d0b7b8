#include "frontend/LayerTexture.h"

#include "platform/log/Log.h"

namespace vb {

LayerTexture::~LayerTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
}

bool LayerTexture::Prepare() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (texture_ && w == width_ && h == height_) return true;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    width_ = w;
    height_ = h;
    key_.clear();
    // Without render targets the layer is drawn onto every frame, as it would be without it.
    if (!texture_ && !failed_)
        Log::Warningf("No layer texture, drawing every frame: {}", SDL_GetError());
    failed_ = !texture_;
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return texture_ != nullptr;
}

bool LayerTexture::Begin(const std::vector<float>& key) {
    state_ = State::Direct;
    if (!Prepare()) return true;
    if (key == key_) {
        state_ = State::Kept;
        return false;
    }
    key_.clear();
    // Drawn whole into its texture, and then back to where drawing went, as clipped as it was.
    outer_ = SDL_GetRenderTarget(renderer_);
    clipped_ = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) return true;
    SDL_RenderSetClipRect(renderer_, nullptr);
    key_ = key;
    state_ = State::Into;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    return true;
}

void LayerTexture::End() {
    if (state_ == State::Into) {
        SDL_SetRenderTarget(renderer_, outer_);
        SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
    }
    if (state_ != State::Direct) SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    state_ = State::Direct;
}

}  // namespace vb
