#pragma once

#include <vector>

#include <SDL.h>

namespace vb {

// A picture of what stays still between frames, drawn into a texture the size of the output
// and copied onto each frame, until what it shows changes: the caller names that by a key
// of numbers, and a frame whose key is the one drawn last copies the texture as it is.
class LayerTexture {
  public:
    explicit LayerTexture(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~LayerTexture();
    LayerTexture(const LayerTexture&) = delete;
    LayerTexture& operator=(const LayerTexture&) = delete;

    // True when the layer must be drawn again for key: drawing then goes into the texture
    // until End. False when the texture still shows key (or cannot be made: then the caller
    // draws straight onto the frame, and End does nothing).
    bool Begin(const std::vector<float>& key);
    // Back to drawing onto the frame, with the layer copied under what follows.
    void End();
    // Draws are redone at the next Begin.
    void Invalidate() { key_.clear(); }

  private:
    bool Prepare();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    std::vector<float> key_;
    // This frame's layer: drawn straight onto the frame, into the texture, or kept from before.
    enum class State { Direct, Into, Kept } state_ = State::Direct;
    bool failed_ = false;
    SDL_Texture* outer_ = nullptr;
    SDL_Rect clip_{0, 0, 0, 0};
    bool clipped_ = false;
};

}  // namespace vb
