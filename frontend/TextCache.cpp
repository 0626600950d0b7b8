/*
 * Turns strings into white textures and keeps them as long as they stay in use. Get normalises the
 * request, looks it up and calls Render only on a miss; Render picks a face, sizes it and takes
 * either the single-line path or the path that breaks and aligns lines. Each Get stamps its entry
 * with the current frame number. EndFrame advances that number and drops stale entries, so it has
 * to be called once per frame, after the frame's textures have been used.
 */
#include "frontend/TextCache.h"

#include <algorithm>
#include <vector>

#include "platform/text/LineBreak.h"

namespace vb {

namespace {

// Faces are opened at a start size and resized per text.
constexpr int kOpenSize = 32;
constexpr int kMaxPixelSize = 512;

// The text broken into lines here, as Chinese is set: the renderer itself breaks only at
// spaces.
std::string SetLines(TTF_Font* font, const std::string& text, int wrapWidth) {
    if (wrapWidth <= 0) return text;
    return LineBreak::Lines(text, wrapWidth, [font](std::string_view piece) {
        int width = 0;
        // A piece that cannot be measured counts as 0 wide. The copy gives SDL_ttf the terminated
        // string that a view does not promise.
        return TTF_SizeUTF8(font, std::string(piece).c_str(), &width, nullptr) == 0 ? width : 0;
    });
}

// The lines one under the other, each aligned in the width of the widest.
SDL_Surface* RenderLines(TTF_Font* font, const std::string& text, ui::TextAlign align) {
    std::vector<SDL_Surface*> lines;
    int width = 0;
    // Splits at each line break and always adds the piece after the last one. An empty line is
    // stored as null, so the index still equals the row: "a", a blank and "b" take three rows.
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        SDL_Surface* rendered =
            line.empty() ? nullptr
                         : TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255});
        if (rendered) width = std::max(width, rendered->w);
        lines.push_back(rendered);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const int skip = TTF_FontLineSkip(font);
    SDL_Surface* out =
        width > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, skip * static_cast<int>(lines.size()),
                                                   32, SDL_PIXELFORMAT_ARGB8888)
                  : nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SDL_Surface* line = lines[i];
        if (!line) continue;
        if (out) {
            // In a width of 200, a line of 120 starts at 40 when centred, at 0 on the left and at
            // 80 on the right.
            int x = (width - line->w) / 2;
            if (align == ui::TextAlign::Left) x = 0;
            if (align == ui::TextAlign::Right) x = width - line->w;
            SDL_Rect at{x, skip * static_cast<int>(i), line->w, line->h};
            // Copies colour and alpha unchanged. Blending onto the empty transparent surface would
            // mix the white of half-covered edge pixels with black and leave them grey.
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(line, nullptr, out, &at);
        }
        // Freed whether or not there was a surface to copy it to.
        SDL_FreeSurface(line);
    }
    return out;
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
    // Clamped before the lookup so that equal results share one entry: sizes 600 and 512 are the
    // same key, as are wrap widths -5 and 0.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(wrapWidth, 0);
    // Looked up by view, so a text already made allocates nothing.
    auto it = entries_.find(std::make_tuple(text, pixelSize, bold, wrapWidth, align, face));
    if (it == entries_.end()) {
        Key key{std::string(text), pixelSize, bold, wrapWidth, align, face};
        // An empty result is stored too, so text that cannot be rendered is not tried again on
        // every frame.
        TextTexture texture = Render(key);
        it = entries_.emplace(std::move(key), Entry{texture, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

TextTexture TextCache::Render(const Key& key) {
    const auto& [text, pixelSize, bold, wrapWidth, align, face] = key;
    // The story face takes precedence, and bold makes no difference to it.
    TTF_Font* font = face == ui::TextFace::Story ? story_ : bold ? bold_ : regular_;
    if (text.empty() || !font) return {};
    // Set on every render, because the face is shared and still has the size of the text before.
    TTF_SetFontSize(font, pixelSize);
    // A line that fits is rendered on its own: a wrapped render is as wide as its wrap
    // width, and every pixel of it costs when it is drawn.
    const SDL_Color white{255, 255, 255, 255};
    int width = 0;
    const bool fits = text.find('\n') == std::string::npos &&
                      TTF_SizeUTF8(font, text.c_str(), &width, nullptr) == 0 &&
                      (wrapWidth == 0 || width <= wrapWidth);
    SDL_Surface* surface = nullptr;
    if (fits) {
        surface = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    } else {
        surface = RenderLines(font, SetLines(font, text, wrapWidth), align);
    }
    if (!surface) return {};
    TextTexture result{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (result.texture) SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    ++renders_;
    return result;
}

void TextCache::EndFrame() {
    ++frame_;
    // A text last asked for in frame 10 survives until the counter reaches 311, when the
    // difference of 301 exceeds 300. The texture is destroyed in the predicate, as the map entry
    // holds only a plain pointer to it.
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        if (frame_ - entry.lastUsed <= kKeepFrames) return false;
        if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
        return true;
    });
}

}  // namespace vb
