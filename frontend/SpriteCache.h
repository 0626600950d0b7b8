#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>

namespace vb {

class Resources;

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    // Nine-slice borders in picture pixels (left, top, right, bottom): the corners keep their
    // size and the edges stretch. All zero for a picture that stretches whole.
    std::array<float, 4> slice{};
    bool Sliced() const { return slice[0] + slice[1] + slice[2] + slice[3] > 0; }
};

// The pictures of the UI and the board, by resource path ("Sprites/Characters/Heads/Head_Sid"),
// loaded from PNG on first use and kept. A picture that is not there is remembered as
// missing and said once, so a screen full of stand-ins does not flood the log. The borders of
// pictures drawn in nine slices come from Sprites/slices.json.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, const Resources& resources);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // No texture for a missing or unreadable picture.
    const SpriteTexture& Get(std::string_view path);

    // The picture at exactly w x h pixels, made when first asked for: the software renderer
    // scales a large picture slowly on every copy, and a story's background or a portrait is
    // copied at one size frame after frame. None for a picture too small to gain from it and
    // for a missing one. The copies used longest ago go first.
    SDL_Texture* Scaled(std::string_view path, int w, int h);

    // The last part of a resource path, "Head_Sid", for the stand-in of a missing picture.
    static std::string_view ShortName(std::string_view path);

    // Pictures below this many shown pixels are scaled as they are copied.
    static constexpr int kMinScaledArea = 128 * 128;
    static constexpr std::size_t kMaxScaled = 24;

  private:
    struct ScaledCopy {
        SDL_Texture* texture = nullptr;
        std::uint64_t used = 0;
    };
    SpriteTexture Load(const std::string& path);
    SDL_Texture* MakeScaled(SDL_Texture* source, int w, int h);
    void DropLeastUsed();
    void LoadSlices();

    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::map<std::string, std::array<float, 4>, std::less<>> slices_;
    std::map<std::string, SpriteTexture, std::less<>> sprites_;
    std::map<std::tuple<std::string, int, int>, ScaledCopy> scaled_;
    std::uint64_t asks_ = 0;
};

}  // namespace vb
