#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "frontend/FontLocator.h"
#include "platform/ui/Text.h"

namespace vb {

// A line or block of text rendered once, white, to be tinted when drawn.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// Renders texts at the pixel size they are shown at, so they stay sharp at any window
// size, and keeps each result: a text costs a texture lookup after its first frame. Textures
// not drawn for kKeepFrames frames are dropped at EndFrame.
class TextCache {
  public:
    static constexpr std::uint64_t kKeepFrames = 300;

    // Fails (ok() false, with the reason in error()) when a face cannot be opened.
    TextCache(SDL_Renderer* renderer, const FontChoice& fonts);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool ok() const { return regular_ && bold_ && story_; }
    const std::string& error() const { return error_; }

    // The text at pixelSize, wrapped at wrapWidth pixels (0: only at line breaks) and its
    // lines aligned. Empty text, or text the font cannot render, gives no texture.
    const TextTexture& Get(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                           ui::TextAlign align, ui::TextFace face = ui::TextFace::Body);
    void EndFrame();

    std::size_t size() const { return entries_.size(); }
    // Textures made since the cache was built.
    std::uint64_t renders() const { return renders_; }

  private:
    using Key = std::tuple<std::string, int, bool, int, ui::TextAlign, ui::TextFace>;
    struct Entry {
        TextTexture texture;
        std::uint64_t lastUsed = 0;
    };

    TextTexture Render(const Key& key);

    SDL_Renderer* renderer_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;
    TTF_Font* story_ = nullptr;
    std::string error_;
    std::map<Key, Entry, std::less<>> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace vb
