/*
 * Opens the SDL window and its renderer, turns SDL events into input for the UI model and the
 * board, and draws both through the compositor. Pointer events are mapped to canvas coordinates
 * and go to the gesture tracker, whose tap and drag callbacks reach the UI model through model_,
 * which is set only while events are pumped. The camera is fed once at the end of each pump, from
 * the touches still down. Render leaves the finished frame in the renderer, so reading it back
 * belongs between Render and Present.
 */
#include "frontend/GameWindow.h"

#include <cmath>
#include <string_view>

#include <SDL_image.h>

#include "frontend/FontLocator.h"
#include "frontend/WindowOptions.h"
#include "game/app/StageScene.h"
#include "platform/log/Log.h"
#include "platform/ui/UIModel.h"

namespace vb {

namespace {

// The mouse shares the tracker with the fingers, which go by SDL's finger ids, so it needs an id
// of its own.
constexpr GestureTracker::PointerId kMouse = -1;
// How far a notch of the mouse wheel moves a list or the map, in canvas pixels.
constexpr float kWheelStep = 80;

// Whether the renderer draws through OpenGL done on the CPU (Mesa's llvmpipe or softpipe),
// which is slower than SDL's own software renderer on the same CPU.
bool SoftwareOpenGL(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl") {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up at run time, so the program need not link OpenGL itself. Without the function or
    // the name the text stays empty and the renderer counts as hardware.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(0x1F01) : nullptr;  // GL_RENDERER
    const std::string_view text = name ? reinterpret_cast<const char*>(name) : "";
    return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos ||
           text.find("Software") != text.npos;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // A driver asked for by name (SDL_RENDER_DRIVER) is kept as it is.
    if (renderer && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr && SoftwareOpenGL(renderer)) {
        // A window can have one renderer at a time, so the slow one has to go before the software
        // one is made.
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    // This fallback does not ask for vsync, whatever the caller wanted; vsync() then reports what
    // the renderer really has.
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& options,
                                             const Resources& resources, std::string& error) {
    // Fonts are looked for first, so a missing font fails before there is a window to close.
    const auto fonts = FontLocator::Find();
    if (!fonts) {
        error = FontLocator::kMissingMessage;
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow("votebank", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Timed runs draw as fast as they can; a person gets the display's pace.
    SDL_Renderer* renderer = CreateRenderer(window, !options.FixedStep());
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        // No GameWindow owns the window yet, so it is destroyed by hand. Once the object below
        // exists, its owners release both window and renderer, also when the texts fail.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<GameWindow> w(new GameWindow(window, renderer, *fonts, resources));
    if (!w->texts_.ok()) {
        error = w->texts_.error();
        return nullptr;
    }
    return w;
}

// Members are built in the order the header declares them, not the order written here: the painter
// and the caches must come before the UI and board renderers that are handed them.
GameWindow::GameWindow(SDL_Window* window, SDL_Renderer* renderer, const FontChoice& fonts,
                       const Resources& resources)
    : windowOwner_(window),
      rendererOwner_(renderer),
      window_(window),
      renderer_(renderer),
      painter_(renderer),
      texts_(renderer, fonts),
      sprites_(renderer, resources),
      ui_(painter_, texts_, sprites_),
      board_(painter_, ui_, sprites_),
      compositor_(painter_) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    UpdateLetterbox();
    ConnectGestures();
}

GameWindow::~GameWindow() = default;

void GameWindow::ConnectGestures() {
    tap_ = gestures_.OnTap.Subscribe([this](Vector2 point) {
        // Gestures reported outside PumpEvents find no model and are dropped, as are taps on the
        // bars around the canvas. The UI comes first: a tap that hits a node never reaches the
        // board. A non-null BoardScroll also proves that the board has a scene, so scene() can be
        // used without another check.
        if (!model_ || !Letterbox::OnCanvas(point)) return;
        if (model_->HitTest(point).node) {
            model_->Click(point);
        } else if (ScrollAndPinch* scroll = BoardScroll(); scroll && scroll->enabled) {
            // A tap on the scrolled board opens the card of the square under it.
            if (Tile* tile = board_.TileAt(point)) board_.scene()->stageUI().ShowSquareCard(*tile);
        }
    });
    drag_ = gestures_.OnDrag.Subscribe([this](Vector2 delta, Vector2 point, bool) {
        if (!model_) return;
        // A finger that drags lets go of the button it went down on.
        model_->Release();
        model_->Drag(point, delta);
    });
    dragEnd_ = gestures_.OnDragEnd.Subscribe([this] {
        if (model_) model_->EndDrag();
    });
}

// Null when no stage is shown. The pointer leads into the scene, so ask again at each use rather
// than keep it.
ScrollAndPinch* GameWindow::BoardScroll() {
    StageScene* scene = board_.scene();
    return scene ? &scene->cameras().scrollAndPinch : nullptr;
}

void GameWindow::UpdateLetterbox() {
    // Window units and pixels differ on a high-density display: a 1280x720 window at twice the
    // density has 2560x1440 pixels. Mouse positions come in the first, drawing uses the second.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    letterbox_ = Letterbox({static_cast<float>(ww), static_cast<float>(wh)},
                           {static_cast<float>(pw), static_cast<float>(ph)});
}

bool GameWindow::PumpEvents(ui::UIModel& model, bool& input) {
    model_ = &model;
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Set for every event, even one nothing handles, so FrameLoop presents the next frame
        // instead of resting.
        input = true;
        switch (e.type) {
            case SDL_QUIT:
                // The loop still empties the queue after a request to close; the result is
                // returned at the end.
                open = false;
                break;
            case SDL_KEYDOWN:
                // The back key: Escape on a desktop, the phone's own back button.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Must happen while model_ is set: cancelling a drag calls back into the model
                    // to end it. The press that was interrupted gives no tap.
                    gestures_.CancelAll();
                    model.Release();
                }
                UpdateLetterbox();
                break;
            case SDL_MOUSEWHEEL: {
                // The wheel event's own x and y are scroll amounts, so the pointer's position is
                // asked for separately.
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const Vector2 at = letterbox_.WindowToCanvas({float(x), float(y)});
                // Over a list or the map a notch moves it as a short drag would: up shows
                // what lies above or to the left.
                const float notch = kWheelStep * static_cast<float>(e.wheel.y);
                if (model.Wheel(at, {notch, -notch})) break;
                // Notches multiply: one up zooms by 1.1, two by 1.21, one down by about 0.91. This
                // is reached only if the model did not take the wheel, and applies only off the
                // UI.
                const float ratio = std::pow(1.1f, static_cast<float>(e.wheel.y));
                ScrollAndPinch* scroll = BoardScroll();
                if (scroll && !model.HitTest(at).node)
                    scroll->Update(
                        CameraTouchFeed::Wheel(at, ratio, board_.view(), *scroll->Camera));
                break;
            }
            default:
                HandlePointer(e);
                break;
        }
    }
    // Cleared so that no callback can use the model after this call.
    model_ = nullptr;
    // The fingers on the board drag and pinch the camera while the scroll view is on.
    if (ScrollAndPinch* scroll = BoardScroll())
        scroll->Update(cameraFeed_.Frame(gestures_.Touches(), board_.view(), *scroll->Camera));
    return open;
}

void GameWindow::HandlePointer(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            // SDL also makes mouse events out of touches; without this a finger would count twice.
            // The field lies at the same place in button and motion events, so one test serves
            // both.
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) return;
            const Vector2 p =
                e.type == SDL_MOUSEMOTION
                    ? letterbox_.WindowToCanvas({float(e.motion.x), float(e.motion.y)})
                    : letterbox_.WindowToCanvas({float(e.button.x), float(e.button.y)});
            if (e.type == SDL_MOUSEBUTTONDOWN) Down(kMouse, p);
            if (e.type == SDL_MOUSEBUTTONUP) Up(kMouse, p);
            if (e.type == SDL_MOUSEMOTION) gestures_.Move(kMouse, p);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // SDL gives finger positions as shares of the window from 0 to 1, not in window units.
            const Vector2 p = letterbox_.NormalizedToCanvas({e.tfinger.x, e.tfinger.y});
            const auto id = static_cast<GestureTracker::PointerId>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) Down(id, p);
            if (e.type == SDL_FINGERUP) Up(id, p);
            if (e.type == SDL_FINGERMOTION) gestures_.Move(id, p);
            return;
        }
        default:
            return;
    }
}

void GameWindow::Down(GestureTracker::PointerId id, Vector2 p) {
    // One finger holds the button it lands on down; a second one starts a pinch.
    if (gestures_.Touches().empty())
        model_->PointerDown(p);
    else
        model_->Release();
    // Comes after the check above, which has to see the touches without the new one.
    gestures_.Down(id, p, model_->HitTest(p).node);
}

void GameWindow::Up(GestureTracker::PointerId id, Vector2 p) {
    // The tap is reported from inside this call, so the click reaches the model before the button
    // is released. Afterwards an empty list means the last pointer has gone up.
    gestures_.Up(id, p);
    if (gestures_.Touches().empty()) model_->Release();
}

void GameWindow::Render(ui::UIModel& model) {
    // Done first because the ground, the board and the UI are all laid out by the letterbox. The
    // parts are gathered from back to front.
    UpdateLetterbox();
    if (textScale_) ui_.SetTextScale(textScale_());
    std::vector<FramePart> parts;
    parts.push_back({[this] {
                         const Vector2 size = letterbox_.pixelSize();
                         painter_.Fill(Painter::RectQuad({}, {0, 0}, size), {0, 0, 0, 1});
                     },
                     {},
                     reinterpret_cast<std::uintptr_t>(this)});
    board_.AddParts(letterbox_, parts);
    ui_.AddParts(model, letterbox_, parts);
    compositor_.Compose(parts);
}

double GameWindow::RedrawnShare() const {
    const Vector2 size = letterbox_.pixelSize();
    double area = 0;
    // Areas are simply summed, so overlapping rects count twice. One 960x540 rect on 1920x1080
    // pixels gives 0.25.
    for (const SDL_Rect& r : compositor_.redrawn())
        area += static_cast<double>(r.w) * r.h;
    return size.x > 0 && size.y > 0 ? area / (static_cast<double>(size.x) * size.y) : 0;
}

void GameWindow::WaitForInput(double seconds) {
    // Rounded up so that a wait below a millisecond still sleeps instead of spinning. With no
    // event to fill, SDL leaves the one that came in the queue for PumpEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

bool GameWindow::vsync() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

void GameWindow::Present() {
    SDL_RenderPresent(renderer_);
    // Runs once for each frame presented, not for each Render: FrameLoop skips Present while it
    // rests.
    texts_.EndFrame();
}

bool GameWindow::SaveScreenshot(const std::string& path) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    // The first step that fails stops the chain, and a null surface can be freed without harm.
    bool ok = surface &&
              SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Errorf("Screenshot {} failed: {}", path, SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

FramePixels GameWindow::ReadPixels() {
    FramePixels frame;
    SDL_GetRendererOutputSize(renderer_, &frame.width, &frame.height);
    frame.argb.resize(static_cast<std::size_t>(frame.width) *
                      static_cast<std::size_t>(frame.height));
    // Rows are packed without padding, so the pitch is four bytes times the width.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.argb.data(),
                             frame.width * 4) != 0) {
        Log::Errorf("Cannot read the frame: {}", SDL_GetError());
        return {};
    }
    return frame;
}

const char* GameWindow::rendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "?";
}

}  // namespace vb
