#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

class Game;
class GameWindow;
class StageScene;

namespace ui {
class UIModel;
}

// Holds the scene the window shows and picks the first one. The window draws whatever the
// UI model holds, and the board of a stage scene when one is shown.
class SceneHost {
  public:
    SceneHost(Game& game, ui::UIModel& model, GameWindow& window, bool autoplay);
    ~SceneHost();
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // The one place that chooses where a run starts. The title scene of the application
    // flow goes here once it exists; until then the run goes straight into a stage.
    void StartFirstScene();
    // What the game does when the application quits.
    void Quit();
    std::string_view ActiveScene() const { return activeScene_; }

  private:
    // The unfinished stage when there is one, else the stage being challenged (the first).
    void StartStage();
    // A scene that cannot be shown: its problems on screen instead of a black window.
    void ShowProblem(const std::string& title, const std::vector<std::string>& lines);

    Game& game_;
    ui::UIModel& model_;
    GameWindow& window_;
    // The autopilot plays the user's side once it exists; stand-in turns play both until then.
    bool autoplay_;
    std::unique_ptr<StageScene> stage_;
    std::string activeScene_;
};

}  // namespace vb
