#pragma once

#include <map>
#include <string>
#include <string_view>

#include <SDL.h>

namespace vb {

class Resources;

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

// The pictures of the UI and the board, by resource path ("Sprites/Characters/Heads/Head_Sid"),
// loaded from PNG on first use and kept. A picture that is not there is remembered as
// missing and said once, so a screen full of stand-ins does not flood the log.
class SpriteCache {
  public:
    SpriteCache(SDL_Renderer* renderer, const Resources& resources);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // No texture for a missing or unreadable picture.
    const SpriteTexture& Get(std::string_view path);

    // The last part of a resource path, "Head_Sid", for the stand-in of a missing picture.
    static std::string_view ShortName(std::string_view path);

  private:
    SpriteTexture Load(const std::string& path);

    SDL_Renderer* renderer_;
    const Resources& resources_;
    std::map<std::string, SpriteTexture, std::less<>> sprites_;
};

}  // namespace vb
