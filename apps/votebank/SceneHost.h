#pragma once

#include <string>
#include <string_view>

#include "platform/clock/HandleGroup.h"
#include "platform/events/Subscription.h"

namespace vb {

class DialogueManager;
class Game;
class GameWindow;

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
    // What the game does when the application quits.
    void Quit();
    std::string_view ActiveScene() const;
    // From now on each scene, once its transition is over, is written into dir as a PNG
    // and named on stdout, and each tap is echoed there.
    void TraceInto(const std::string& dir);
    // After each frame is drawn: the trace's picture of a scene just settled.
    void OnFrameDrawn();

  private:
    void OnSceneLoaded();
    void SkipStory(DialogueManager& dialogue);

    Game& game_;
    GameWindow& window_;
    // The autopilot plays the user's side of every stage, and the stories are skipped.
    bool autoplay_;
    HandleGroup autoplayHandles_;
    Subscription loaded_;
    Subscription unloading_;
    Subscription taps_;
    std::string traceDir_;
    // The scene last written by the trace (empty again once it goes), and how many were.
    std::string traced_;
    int traceCount_ = 0;
};

}  // namespace vb
