#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/abilities/StartingSkillBtnCtrl.h"
#include "platform/ui/View.h"

namespace vb {

class GameData;
class UserDataManager;

// The starting-skill screen before a new stage: one button for every skill offered in the
// stage, in the game's order; each skill activated by its videos joins the user's selection,
// which the stage applies when it starts. The scene manager mounts the screen and carries
// out its two exits.
class StartingSkillsManager : public ui::View {
  public:
    static constexpr const char* kTemplate = "StartingSkills/StartingSkillsScene";
    static constexpr float kBtnHeight = 150;

    // Where the screen leads. startStage: the stage scene of the stage being prepared (the
    // application controller then forgets that stage); returnToStageSelect: stage select.
    struct Exits {
        std::function<void()> startStage;
        std::function<void()> returnToStageSelect;
    };

    // stage is the stage being prepared. The screen is built under parent (none: detached).
    StartingSkillsManager(ui::Templates& templates, ui::Node* parent, const GameData& data,
                          UserDataManager& user, int stage, Exits exits);
    ~StartingSkillsManager() override;

    // The newest live instance of this thread.
    static StartingSkillsManager* self();

    ui::Node& TitlePlate;
    ui::Node& SkillBtnRoot;
    std::vector<std::unique_ptr<StartingSkillBtnCtrl>> SkillBtns;

    void CreateStartSkillButtons();
    void SelectSkill(int index);
    void StartStage();
    void ReturnToStageSelect();

  private:
    ui::Templates& templates_;
    const GameData& data_;
    UserDataManager& user_;
    int stage_;
    Exits exits_;
    static thread_local StartingSkillsManager* self_;
};

}  // namespace vb
