#pragma once

#include <vector>

#include <SDL.h>

namespace vb {

// A picture of what stays still between frames, drawn once into a texture and copied onto
// each frame, until what it shows changes: the caller names that by a key of numbers, and a
// frame whose key is the one drawn last copies the texture as it is, wherever it is placed.
class LayerTexture {
  public:
    // Where this frame's drawing of the layer goes.
    enum class Target {
        Kept,     // nowhere: the texture still shows the key
        Texture,  // into the texture, whose pixel (0, 0) is the top left of its place
        Frame,    // straight onto the frame (no texture could be had)
    };

    explicit LayerTexture(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LayerTexture();
    LayerTexture(const LayerTexture&) = delete;
    LayerTexture& operator=(const LayerTexture&) = delete;

    // Starts the frame's layer of w x h pixels for key, on a ground of one colour.
    Target Begin(const std::vector<float>& key, int w, int h, SDL_Color ground);
    // Back to drawing onto the frame, with the layer copied to place (opaque).
    void End(const SDL_Rect& place);
    // Draws are redone at the next Begin.
    void Invalidate() { key_.clear(); }

  private:
    bool Prepare(int w, int h);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<float> key_;
    // This frame's layer: drawn straight onto the frame, into the texture, or kept from before.
    Target target_ = Target::Frame;
    bool failed_ = false;
    SDL_Texture* outer_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    bool clipped_ = false;
};

}  // namespace vb
