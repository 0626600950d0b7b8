#pragma once

#include <string>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/clock/HandleGroup.h"
#include "platform/ui/View.h"

namespace vb {

class BGMPlayer;
class SceneManager;

// The loading screen between two scenes: the out animation, the loading picture while the
// next scene loads, the in animation, and the music's fade and change around it.
class LoadingScenesCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "Common/LoadingScenes";
    static constexpr double kClipSeconds = 0.4;
    static constexpr double kLoadingPictureSeconds = 0.1;
    static constexpr const char* kIcon = "Sprites/UI/Star";
    static constexpr const char* ICON_DIALOGUE = "Sprites/UI/DialogBG";

    // The animations out of one scene and into the next, and the picture between them.
    struct Transition {
        std::string_view out;
        std::string_view in;
        std::string_view icon;
    };

    LoadingScenesCtrl(Scheduler& scheduler, ui::Templates& templates, ui::Node& canvas,
                      SceneManager& scenes, BGMPlayer& bgm);
    ~LoadingScenesCtrl() override;

    // Starts the change from sourceScene to destinationScene.
    void LoadScene(const std::string& sourceScene, const std::string& destinationScene);
    Routine LoadSceneAsync(std::string sourceScene, std::string destinationScene);
    // No transition runs and no animation plays.
    bool FinishedTransition() const;
    static Transition GetTransitionType(std::string_view sourceScene,
                                        std::string_view destinationScene);
    // Whether the music goes on through this change.
    static bool KeepsMusic(std::string_view sourceScene, std::string_view destinationScene);
    void LoadIcon(std::string_view icon);
    // The in animation alone (the first scene of a run).
    void PlayIn();

    ui::Image& _icon;
    ui::Node& _loading_image;
    Animator anim;

  private:
    void Play(std::string_view clip);
    void ShowProgress();

    ui::Node& canvas_;
    ui::Image& mask_;
    SceneManager& scenes_;
    BGMPlayer& bgm_;
    HandleGroup handles_;
    bool _doing_transition = false;
};

}  // namespace vb
