/*
 * Lays pictures out as a grid of captioned thumbnails and saves the grid as one PNG. A software
 * renderer draws straight into a surface in memory, so no window is needed. Fonts are looked up
 * before anything is allocated, which lets that failure return at once; later failures run on to
 * the shared cleanup at the end.
 */
#include "frontend/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/FontLocator.h"
#include "frontend/TextCache.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr int kLabelHeight = 30, kGap = 8;

// A picture that cannot be loaded leaves its cell blank and the sheet goes on. The picture is
// stretched to the target, whatever its proportions.
void DrawThumb(SDL_Renderer* renderer, const std::string& png, const SDL_Rect& to) {
    SDL_Surface* picture = IMG_Load(png.c_str());
    if (!picture) return;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, picture);
    SDL_FreeSurface(picture);
    SDL_RenderCopy(renderer, texture, nullptr, &to);
    SDL_DestroyTexture(texture);
}

}  // namespace

bool WriteContactSheet(const std::vector<std::string>& pngs, const std::vector<std::string>& names,
                       const std::string& path, SheetLayout layout) {
    // At least one column, since the count divides below.
    const int kColumns = std::max(layout.columns, 1);
    const int kThumbWidth = layout.thumbWidth, kThumbHeight = layout.thumbHeight;
    const auto fonts = FontLocator::Find();
    if (!fonts) {
        Log::Error(FontLocator::kMissingMessage);
        return false;
    }
    const int count = static_cast<int>(pngs.size());
    // Rounds up: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows. No pictures still give one
    // row.
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    const int cellW = kThumbWidth + kGap, cellH = kThumbHeight + kLabelHeight + kGap;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
        0, kColumns * cellW + kGap, rows * cellH + kGap, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = sheet ? SDL_CreateSoftwareRenderer(sheet) : nullptr;
    bool ok = renderer != nullptr;
    if (ok) {
        SDL_SetRenderDrawColor(renderer, 40, 40, 48, 255);
        SDL_RenderClear(renderer);
        // Scoped to this block so that the cache is gone before its renderer is destroyed.
        TextCache texts(renderer, *fonts);
        for (int i = 0; i < count; ++i) {
            const int x = kGap + (i % kColumns) * cellW, y = kGap + (i / kColumns) * cellH;
            DrawThumb(renderer, pngs[static_cast<std::size_t>(i)],
                      {x, y, kThumbWidth, kThumbHeight});
            // Names pair with pictures by index, so there must be at least as many names as
            // pictures.
            const TextTexture& label = texts.Get(names[static_cast<std::size_t>(i)], 15, false,
                                                 kThumbWidth, ui::TextAlign::Left);
            const SDL_Rect at{x, y + kThumbHeight + 4, std::min(label.width, kThumbWidth),
                              label.height};
            // Source and target are the same size, so a label that is too wide is cut off, not
            // squeezed.
            const SDL_Rect from{0, 0, at.w, label.height};
            if (label.texture) SDL_RenderCopy(renderer, label.texture, &from, &at);
        }
        // Flushes queued drawing into the surface before it is saved.
        SDL_RenderPresent(renderer);
        ok = IMG_SavePNG(sheet, path.c_str()) == 0;
        if (!ok) Log::Errorf("Cannot write {}: {}", path, SDL_GetError());
    }
    // The renderer goes before the surface it draws into; SDL_FreeSurface accepts null.
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(sheet);
    return ok;
}

}  // namespace vb
