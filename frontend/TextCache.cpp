#include "frontend/TextCache.h"

#include <algorithm>

namespace vb {

namespace {

// Faces are opened at a start size and resized per text.
constexpr int kOpenSize = 32;
constexpr int kMaxPixelSize = 512;

int WrappedAlign(ui::TextAlign align) {
    switch (align) {
        case ui::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case ui::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case ui::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const FontChoice& fonts) : renderer_(renderer) {
    regular_ = TTF_OpenFontIndex(fonts.regular.file.c_str(), kOpenSize, fonts.regular.index);
    bold_ = TTF_OpenFontIndex(fonts.bold.file.c_str(), kOpenSize, fonts.bold.index);
    story_ = TTF_OpenFontIndex(fonts.story.file.c_str(), kOpenSize, fonts.story.index);
    if (!ok()) error_ = std::string("cannot open the font: ") + TTF_GetError();
}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    }
    if (regular_) TTF_CloseFont(regular_);
    if (bold_) TTF_CloseFont(bold_);
    if (story_) TTF_CloseFont(story_);
}

const TextTexture& TextCache::Get(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                  ui::TextAlign align, ui::TextFace face) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    // Looked up by view, so a text already made allocates nothing.
    auto it = entries_.find(std::make_tuple(text, pixelSize, bold, wrapWidth, align, face));
    if (it == entries_.end()) {
        Key key{std::string(text), pixelSize, bold, wrapWidth, align, face};
        TextTexture texture = Render(key);
        it = entries_.emplace(std::move(key), Entry{texture, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

TextTexture TextCache::Render(const Key& key) {
    const auto& [text, pixelSize, bold, wrapWidth, align, face] = key;
    TTF_Font* font = face == ui::TextFace::Story ? story_ : bold ? bold_ : regular_;
    if (text.empty() || !font) return {};
    TTF_SetFontSize(font, pixelSize);
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // A line that fits is rendered on its own: a wrapped render is as wide as its wrap
    // width, and every pixel of it costs when it is drawn.
    const SDL_Color white{255, 255, 255, 255};
    int width = 0;
    const bool fits = text.find('\n') == std::string::npos &&
                      TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 &&
                      (wrapWidth == 0 || width <= wrapWidth);
    SDL_Surface* surface = fits ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                                 static_cast<Uint32>(wrapWidth));
    if (!surface) return {};
    TextTexture result{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (result.texture) SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    ++renders_;
    return result;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        if (frame_ - entry.lastUsed <= kKeepFrames) return false;
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
        return true;
    });
}

}  // namespace vb
