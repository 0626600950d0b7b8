/*
 * Gives the frontend tests a renderer and the whole drawing chain on a memory surface. The
 * constructor builds the painter and the text and sprite caches on the renderer, then the UI
 * renderer on those three. A test clears, draws through the UI renderer with the letterbox, and
 * reads colours back by canvas point.
 */
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "frontend/FontLocator.h"
#include "frontend/Letterbox.h"
#include "frontend/Painter.h"
#include "frontend/SpriteCache.h"
#include "frontend/TextCache.h"
#include "frontend/UIRenderer.h"
#include "platform/resources/Resources.h"

namespace vb::test {

// Draws into a memory surface with SDL's software renderer: no display needed. Pixels are
// read back as 0xAARRGGBB.
struct SoftwareTarget {
    explicit SoftwareTarget(int w, int h, std::filesystem::path assets = VOTEBANK_ASSETS_DIR)
        : resources(std::move(assets)) {
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        // SDL's default draw mode overwrites, alpha included; blending lets half-transparent fills
        // mix with what lies beneath.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        auto found = FontLocator::Find();
        if (found) fonts = *found;
        painter = std::make_unique<Painter>(renderer);
        texts = std::make_unique<TextCache>(renderer, fonts);
        sprites = std::make_unique<SpriteCache>(renderer, resources);
        ui = std::make_unique<UIRenderer>(*painter, *texts, *sprites);
        // Points equal pixels here, so the HiDPI ratio is 1.
        letterbox = Letterbox({float(w), float(h)}, {float(w), float(h)});
    }
    // Tears down against the order of building: the caches go before the renderer that owns their
    // textures, and the font library closes last.
    ~SoftwareTarget() {
        ui.reset();
        sprites.reset();
        texts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        IMG_Quit();
        TTF_Quit();
    }

    void Clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // The pixel under a canvas point.
    Uint32 At(Vector2 canvas) {
        // SDL may queue draw calls, so the surface is up to date only after a flush.
        SDL_RenderFlush(renderer);
        const Vector2 p = letterbox.ToPixels(canvas);
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // The pitch is in bytes, hence the division by 4. On a 960 x 600 target canvas (0, 0) is
        // pixel (480, 300). The point has to lie on the surface, as nothing checks it.
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x];
    }
    static int Red(Uint32 c) { return (c >> 16) & 0xFF; }
    static int Green(Uint32 c) { return (c >> 8) & 0xFF; }
    static int Blue(Uint32 c) { return c & 0xFF; }

    Resources resources;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    FontChoice fonts;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<TextCache> texts;
    std::unique_ptr<SpriteCache> sprites;
    std::unique_ptr<UIRenderer> ui;
    Letterbox letterbox;
};

}  // namespace vb::test
