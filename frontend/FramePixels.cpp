/*
 * Copies a rectangle out of an in-memory picture and writes a picture to disk as a PNG.
 */
#include "frontend/FramePixels.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"

namespace vb {

FramePixels FramePixels::Cut(int x, int y, int w, int h) const {
    // The size is limited before the position, so width - w is never negative: 20 columns asked
    // for at x 90 of a 100-wide picture start at 80.
    w = std::clamp(w, 0, width);
    h = std::clamp(h, 0, height);
    x = std::clamp(x, 0, width - w);
    y = std::clamp(y, 0, height - h);
    FramePixels part{w, h, {}};
    part.argb.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = y; row < y + h; ++row) {
        const auto from = argb.begin() + static_cast<std::ptrdiff_t>(row) * width + x;
        part.argb.insert(part.argb.end(), from, from + w);
    }
    return part;
}

bool FramePixels::SavePng(const std::string& path) const {
    // The surface borrows argb without copying it, so freeing it leaves the pixels alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Errorf("Cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace vb
