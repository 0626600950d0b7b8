#pragma once

#include <functional>
#include <memory>
#include <string>

#include <SDL.h>

#include "frontend/BoardRenderer.h"
#include "frontend/CameraTouchFeed.h"
#include "frontend/FrameCompositor.h"
#include "frontend/FramePixels.h"
#include "frontend/GestureTracker.h"
#include "frontend/Letterbox.h"
#include "frontend/Painter.h"
#include "frontend/SpriteCache.h"
#include "frontend/TextCache.h"
#include "frontend/UIRenderer.h"
#include "platform/events/Subscription.h"

namespace vb {

class Resources;
struct WindowOptions;

namespace ui {
class UIModel;
}

// The game's window: the fixed 1920x1080 canvas letterboxed into a window of any size,
// the board and then the UI model drawn into it, and the mouse, the fingers and the back
// key turned into taps on the UI model and the drag and pinch feed of the stage's camera.
class GameWindow {
  public:
    // None, with the reason in error, when SDL, the renderer or the font is missing.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options,
                                            const Resources& resources, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles the waiting input against model; input tells whether any event came. False
    // once the window is to close (closed, or the back key).
    bool PumpEvents(ui::UIModel& model, bool& input);
    // Sleeps until an event comes or the seconds are over.
    void WaitForInput(double seconds);
    // Draws a frame: the board (when a stage is shown), then the UI. Presenting is apart,
    // so a screenshot can read the frame first.
    void Render(ui::UIModel& model);
    void Present();
    // Whether the frame last rendered differs from the one before it.
    bool FrameChanged() const { return !compositor_.redrawn().empty(); }
    // How much of the last frame was drawn again: its share of the screen, and in how many
    // places.
    double RedrawnShare() const;
    std::size_t RedrawnPlaces() const { return compositor_.redrawn().size(); }
    // Whether presenting waits for the display, as the renderer says.
    bool vsync() const;
    // The frame last rendered, as a PNG. False (with the reason logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // The frame last rendered; empty when it cannot be read.
    FramePixels ReadPixels();

    BoardRenderer& board() { return board_; }
    GestureTracker& gestures() { return gestures_; }
    const Letterbox& letterbox() const { return letterbox_; }
    TextCache& texts() { return texts_; }
    SpriteCache& sprites() { return sprites_; }
    UIRenderer& uiRenderer() { return ui_; }
    // Asked at every frame for the texts' scale (the larger-text choice); none keeps it.
    void SetTextScaleSource(std::function<float()> source) { textScale_ = std::move(source); }
    const char* rendererName() const;

  private:
    GameWindow(SDL_Window* window, SDL_Renderer* renderer, const FontChoice& fonts,
               const Resources& resources);
    void UpdateLetterbox();
    void HandlePointer(const SDL_Event& e);
    // A pointer going down or up, for the gestures and the button held.
    void Down(GestureTracker::PointerId id, Vector2 p);
    void Up(GestureTracker::PointerId id, Vector2 p);
    void ConnectGestures();
    // The scroll view's control of the stage shown, if one is.
    ScrollAndPinch* BoardScroll();

    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    // Declared first, so they go last: the caches below hold textures of the renderer.
    std::unique_ptr<SDL_Window, WindowDeleter> windowOwner_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> rendererOwner_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Painter painter_;
    TextCache texts_;
    SpriteCache sprites_;
    UIRenderer ui_;
    BoardRenderer board_;
    // Draws again only what changed since the last frame.
    FrameCompositor compositor_;
    std::function<float()> textScale_;
    GestureTracker gestures_;
    CameraTouchFeed cameraFeed_;
    Letterbox letterbox_;
    ui::UIModel* model_ = nullptr;  // while events are pumped
    Subscription tap_;
    Subscription drag_;
    Subscription dragEnd_;
};

}  // namespace vb
