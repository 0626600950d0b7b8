/*
 * Builds a button for each skill the stage offers, collects the activated skills in the user's
 * data and leaves through one of two callbacks. A button's event comes back to SelectSkill with
 * the skill's index. Starting keeps the selection, while going back clears it.
 */
#include "game/abilities/StartingSkillsManager.h"

#include "game/data/GameData.h"
#include "game/progress/UserDataManager.h"
#include "platform/ui/Button.h"

namespace vb {

thread_local StartingSkillsManager* StartingSkillsManager::self_ = nullptr;

StartingSkillsManager* StartingSkillsManager::self() {
    return self_;
}

StartingSkillsManager::StartingSkillsManager(ui::Templates& templates, ui::Node* parent,
                                             const GameData& data, UserDataManager& user, int stage,
                                             Exits exits)
    : View(templates, kTemplate, parent),
      TitlePlate(BindNode("TitlePlate")),
      SkillBtnRoot(BindNode("SkillBtnRoot")),
      templates_(templates),
      data_(data),
      user_(user),
      stage_(stage),
      exits_(std::move(exits)) {
    self_ = this;
    Bind<ui::Button>("StartBtn").onClick.Add([this] { StartStage(); });
    Bind<ui::Button>("BackBtn").onClick.Add([this] { ReturnToStageSelect(); });
    CreateStartSkillButtons();
}

StartingSkillsManager::~StartingSkillsManager() {
    if (self_ == this) self_ = nullptr;
}

// The buttons stack from the top of the container, which is as tall as they are.
void StartingSkillsManager::CreateStartSkillButtons() {
    const auto& skills = data_.Starting_skills();
    for (std::size_t i = 0; i < skills.size(); ++i) {
        if (!skills[i].IsAvailableInStage(stage_)) continue;
        auto& btn = SkillBtns.emplace_back(
            std::make_unique<StartingSkillBtnCtrl>(templates_, SkillBtnRoot));
        // The index is the skill's place in the full list, not among the buttons: if only skills 0
        // and 2 are offered, the second button carries 2.
        btn->SetupContext(*this, static_cast<int>(i), skills[i]);
    }
    const auto count = static_cast<float>(SkillBtns.size());
    SkillBtnRoot.SetSize({SkillBtnRoot.size().x, kBtnHeight * count});
    for (std::size_t k = 0; k < SkillBtns.size(); ++k) {
        // Positions are measured from the container's middle: three buttons of 150 fill 450 and
        // sit at 150, 0 and -150, which is why the total has to be known first.
        const float y = kBtnHeight * (count / 2 - 0.5f - static_cast<float>(k));
        SkillBtns[k]->root().SetPosition({0, y});
    }
}

void StartingSkillsManager::SelectSkill(int index) {
    user_.SelectStartingSkill(index);
}

void StartingSkillsManager::StartStage() {
    if (exits_.startStage) exits_.startStage();
}

void StartingSkillsManager::ReturnToStageSelect() {
    // Cleared before leaving, so skills activated here are not carried into another stage.
    user_.ClearStartingSkill();
    if (exits_.returnToStageSelect) exits_.returnToStageSelect();
}

}  // namespace vb
