#pragma once

#include <string>
#include <string_view>

#include "platform/events/Subscription.h"

namespace vb {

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

  private:
    void OnSceneLoaded();

    Game& game_;
    GameWindow& window_;
    // The autopilot plays the user's side of every stage.
    bool autoplay_;
    Subscription loaded_;
    Subscription unloading_;
};

}  // namespace vb
