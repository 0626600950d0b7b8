#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/FlowPilot.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"
#include "platform/ui/Inspect.h"

namespace vb {

class Game;
class GameData;
class GameWindow;
class HardSide;
class StageScene;
class TurnDraws;

namespace ui {
class UIModel;
}

// Starts the run in its first scene and shows whatever scene the flow is in: the window
// draws what the UI model holds, and the board of a stage scene while one is shown.
class SceneHost {
  public:
    SceneHost(Game& game, ui::UIModel& model, GameWindow& window, bool autoplay);
    ~SceneHost();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // The title, or firstScene prepared by the development start-up.
    void StartFirstScene(const std::string& firstScene = {});
    // From the next stage on, its opponent plays at the "困難" level when the player's
    // settings say so at the stage's start (always, when forced): a look-ahead on content,
    // every turn reseeded from seed, within the look-ahead's time by wall.
    void EnableHardOpponent(std::shared_ptr<const GameData> content, std::uint64_t seed,
                            std::function<double()> wall, bool forced);
    // What the game does when the application quits.
    void Quit();
    std::string_view ActiveScene() const;
    // From now on each scene, once its transition is over, is written into dir as a PNG
    // and named on stdout, each tap is echoed there, and whenever the buttons a finger could
    // press come to rest (the same for a few frames since they changed or the last tap, no timer
    // about to fire) they are listed:
    //   rest N             N buttons follow, one a line, in draw order
    //   button X Y PATH<tab>LABEL   its centre in window points, its node, its text
    void TraceInto(const std::string& dir);
    // After each frame is drawn: the trace's picture of a scene just settled, and the
    // buttons once they rest.
    void OnFrameDrawn();
    // Autoplay has played the whole game (or found it cannot); the window may close.
    bool AutoplayDone() const { return pilot_ && pilot_->Done(); }
    // Why autoplay could not play the game to its end; empty when it could.
    std::string AutoplayProblem() const { return pilot_ ? pilot_->problem() : std::string(); }

  private:
    // Frames with the same buttons, and the virtual seconds till the next timer, that make a
    // rest.
    static constexpr int kRestFrames = 10;
    static constexpr double kRestSeconds = 0.5;

    void OnSceneLoaded();
    void StartHardOpponent(StageScene& scene);
    void TraceScene();
    void TraceButtons();

    Game& game_;
    GameWindow& window_;
    // The autopilot plays the user's side of every stage, and the pilot the rest of the game.
    bool autoplay_;
    std::optional<FlowPilot> pilot_;
    HandleGroup autoplayHandles_;
    Subscription loaded_;
    Subscription unloading_;
    Subscription taps_;
    // The hard opponent's content, seed and clock (no content: the normal opponent), and
    // its look-ahead with the turns' draws for the stage shown.
    std::shared_ptr<const GameData> hardContent_;
    std::uint64_t hardSeed_ = 0;
    std::function<double()> wall_;
    bool hardForced_ = false;
    std::unique_ptr<TurnDraws> turnDraws_;
    std::unique_ptr<HardSide> hard_;
    std::string traceDir_;
    // The scene last written by the trace (empty again once it goes), and how many were.
    std::string traced_;
    int traceCount_ = 0;
    // The buttons of the last frame, and for how many frames in a row they were the same;
    // they are listed once a rest begins.
    std::vector<ui::PressableButton> buttons_;
    int stillFrames_ = 0;
};

}  // namespace vb
