/*
 * Loads pictures as SDL textures on demand and keeps them in two layers: the originals by path,
 * held until the cache is destroyed, and a bounded set of copies already scaled to an exact size.
 * The nine-slice borders are read once in the constructor, before any picture, because Load
 * attaches them to each sprite as it is made. Scaled goes through Get for the original and returns
 * null whenever the caller should draw that original instead.
 */
#include "frontend/SpriteCache.h"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vb {

SpriteCache::SpriteCache(SDL_Renderer* renderer, const Resources& resources)
    : renderer_(renderer), resources_(resources) {
    LoadSlices();
}

void SpriteCache::LoadSlices() {
    const auto text = resources_.LoadText("Sprites/slices");
    if (!text) return;
    // With exceptions turned off, broken JSON yields a discarded value, which the object test
    // below catches together with valid JSON of another type.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        Log::Errorf("Sprites/slices.json cannot be read; pictures stretch whole");
        return;
    }
    for (const auto& [path, borders] : json.items()) {
        // A malformed entry is skipped on its own, and its picture stretches whole.
        if (!borders.is_array() || borders.size() != 4) continue;
        std::array<float, 4> slice{};
        for (std::size_t i = 0; i < 4; ++i)
            slice[i] = borders[i].is_number() ? borders[i].get<float>() : 0;
        slices_.emplace(path, slice);
    }
}

SpriteCache::~SpriteCache() {
    for (auto& [key, copy] : scaled_) {
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    }
    for (auto& [path, sprite] : sprites_) {
        if (sprite.texture) SDL_DestroyTexture(sprite.texture);
    }
}

// A failed load is stored as an empty sprite, so the path is not tried again. Entries are not
// removed before destruction and map nodes do not move, so the returned reference outlasts later
// loads.
const SpriteTexture& SpriteCache::Get(std::string_view path) {
    auto it = sprites_.find(path);
    if (it == sprites_.end()) {
        std::string key(path);
        SpriteTexture sprite = Load(key);
        it = sprites_.emplace(std::move(key), sprite).first;
    }
    return it->second;
}

SpriteTexture SpriteCache::Load(const std::string& path) {
    // Exists only logs a refused path; a plain missing picture is ours to say, once.
    if (!resources_.Exists(path, ResourceKind::Picture)) {
        if (!Resources::CheckPath(path))
            Log::Warningf("Picture {} is missing; drawn as a shape", path);
        return {};
    }
    const auto file = resources_.ResolvePicture(path);
    SDL_Texture* texture = file ? IMG_LoadTexture(renderer_, file->c_str()) : nullptr;
    if (!texture) {
        Log::Errorf("Picture {} cannot be read: {}", path, IMG_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SpriteTexture sprite{texture, 0, 0, {}};
    SDL_QueryTexture(texture, nullptr, nullptr, &sprite.width, &sprite.height);
    if (auto it = slices_.find(path); it != slices_.end()) sprite.slice = it->second;
    return sprite;
}

SDL_Texture* SpriteCache::Scaled(std::string_view path, int w, int h) {
    // 100 x 100 is 10000 pixels, under the 16384 limit, and gets no copy; 128 x 128 just
    // qualifies.
    if (w * h < kMinScaledArea) return nullptr;
    const SpriteTexture& sprite = Get(path);
    if (!sprite.texture || (w == sprite.width && h == sprite.height)) return nullptr;
    auto key = std::make_tuple(std::string(path), w, h);
    auto it = scaled_.find(key);
    if (it == scaled_.end()) {
        // Makes room before inserting, so the map holds at most kMaxScaled copies. A texture
        // returned earlier may be destroyed here, so callers should ask again rather than keep it.
        if (scaled_.size() >= kMaxScaled) DropLeastUsed();
        it = scaled_.emplace(std::move(key), ScaledCopy{MakeScaled(sprite.texture, w, h), 0}).first;
    }
    // A running count of asks serves as the clock: the lowest number marks the copy unused for
    // longest.
    it->second.used = ++asks_;
    return it->second.texture;
}

SDL_Texture* SpriteCache::MakeScaled(SDL_Texture* source, int w, int h) {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    // Drawn into the copy as it is, pixels and alpha, then the frame's target and clip back.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, copy);
    // Without blending, the source's pixels replace the new texture's undefined content, alpha
    // included. The colour and alpha tints are reset because an earlier draw may have left its own
    // on the source.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // The target goes back first, because the clip is then set on whichever target is current.
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    return copy;
}

// Needs at least one entry, which Scaled ensures by calling it only at the limit.
void SpriteCache::DropLeastUsed() {
    auto least = scaled_.begin();
    for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
        if (it->second.used < least->second.used) least = it;
    if (least->second.texture) SDL_DestroyTexture(least->second.texture);
    scaled_.erase(least);
}

std::string_view SpriteCache::ShortName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace vb
