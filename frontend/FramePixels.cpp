#include "frontend/FramePixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"

namespace vb {

bool FramePixels::SavePng(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Errorf("Cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace vb
