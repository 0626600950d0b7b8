#pragma once

#include <algorithm>
#include <map>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace vb::test {

// How many distinct colours a picture has, and the share of its commonest one: a blank or
// flat frame has few colours and one that covers nearly all of it.
struct Colours {
    std::size_t distinct = 0;
    double commonest = 1;
    int width = 0, height = 0;

    bool Drawn() const { return distinct > 50 && commonest < 0.8; }
};

inline Colours Measure(const std::string& png) {
    Colours result;
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return result;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    std::map<Uint32, std::size_t> counts;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            ++counts[row[x]];
    }
    std::size_t most = 0;
    for (const auto& [colour, n] : counts)
        most = std::max(most, n);
    result = {counts.size(), static_cast<double>(most) / (s->w * s->h), s->w, s->h};
    SDL_FreeSurface(s);
    return result;
}

}  // namespace vb::test
