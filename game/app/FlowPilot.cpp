/*
 * Plays the game through its own buttons: Step looks at the type of the active scene and submits
 * the press it waits for. acted_ stops further presses in a scene once one was accepted, and
 * OnLoaded clears it for the next scene; stage panels and lesson taps leave it clear because they
 * take many presses. ended_ records that the end scene was loaded, so the next visit to the map
 * sets done_. A filled problem_ ends the run too.
 */
#include "game/app/FlowPilot.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/abilities/StartingSkillsManager.h"
#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/app/StartingSkillsScene.h"
#include "game/app/TitleScene.h"
#include "game/progress/SceneTags.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stageselect/FileOverwriteWarningCtrl.h"
#include "game/stageselect/StageSelectScene.h"
#include "game/story/DialogueScene.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/VotingResultPanelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

FlowPilot::FlowPilot(Game& game, Options options) : game_(game), options_(options) {
    loaded_ =
        game.scenes().sceneLoaded.Subscribe([this](const std::string& scene) { OnLoaded(scene); });
}

void FlowPilot::OnLoaded(const std::string& scene) {
    acted_ = false;
    if (scene == SceneTags::END) ended_ = true;
    auto* stage = dynamic_cast<StageSessionScene*>(game_.scenes().ActiveScene());
    if (stage == nullptr) return;
    if (options_.fastDice) stage->stage().rollDice().SetMode(DiceMode::Fast);
    // Every stage load counts, replays included: with maxPlays 60 the 61st load sets the problem.
    if (++plays_ > options_.maxPlays)
        problem_ = fmt::format("no first clear in {} plays", options_.maxPlays);
}

void FlowPilot::Step() {
    if (Done() || acted_ || !game_.gameManager().FinishedTransition()) return;
    Scene* scene = game_.scenes().ActiveScene();
    if (auto* title = dynamic_cast<TitleScene*>(scene)) {
        // A press that Submit turns down leaves acted_ false and is tried again on the next frame.
        acted_ = title->title.TapArea.Submit();
    } else if (auto* dialogue = dynamic_cast<DialogueScene*>(scene)) {
        if (dialogue->dialogue.Playing()) acted_ = dialogue->dialogue.SkipBtn->Submit();
    } else if (auto* select = dynamic_cast<StageSelectScene*>(scene)) {
        OnStageSelect(*select);
    } else if (auto* skills = dynamic_cast<StartingSkillsScene*>(scene)) {
        OnStartingSkills(*skills);
    } else if (auto* stage = dynamic_cast<StageSessionScene*>(scene)) {
        AnswerPanel(stage->stage());
    }
}

// On the user's turn every question is answered yes; so is the voting result, whoever
// played the last turn.
void FlowPilot::AnswerPanel(StageScene& stage) {
    BaseStagePanel* panel = stage.stageUI().currentPanel;
    if (panel == nullptr || panel->Closing() || !panel->ConfirmBtn) return;
    const PlayerSessionDataManager* current = stage.stageManager().GetCurrentPlayerData();
    const bool result = dynamic_cast<VotingResultPanelCtrl*>(panel) != nullptr;
    // Index 0 is the user; panels of another player's turn are left alone, except the voting
    // result.
    if (!result && (current == nullptr || current->Player_idx() != 0)) return;
    if (panel->ConfirmBtn->button().CanPress()) panel->ConfirmBtn->Submit();
}

// The black-market lesson is read through first, a tap a frame; then the stage starts.
void FlowPilot::OnStartingSkills(StartingSkillsScene& skills) {
    // The lesson counts as read once its record exists; until then acted_ stays false so that Step
    // returns here each frame.
    if (!game_.userData().CheckTutorialRecord(TutorialType::STARTING_SKILLS)) {
        ui::Button& tap = skills.tutorial().dialogue().ClickDetection;
        if (tap.node().activeInHierarchy()) tap.Submit();
        return;
    }
    ui::Node* start = skills.skills().root().Find("StartBtn");
    // A missing or refusing start button also leaves acted_ false, so the search is repeated next
    // frame.
    acted_ = start != nullptr && start->Get<ui::Button>() != nullptr &&
             start->Get<ui::Button>()->Submit();
}

void FlowPilot::OnStageSelect(StageSelectScene& select) {
    // Set before any press, so one visit to the map gets one attempt, whatever the buttons answer.
    acted_ = true;
    if (ended_) {
        done_ = true;
        return;
    }
    for (auto& chapter : select.stageSelect.MainStoryBtns) {
        if (chapter->_newStory) {
            chapter->Btn.Submit();
            return;
        }
    }
    const int stages = game_.gameData().GetStageCount();
    // Progress 3 of 10 stages picks index 3; progress 10 is held at 9, so the last stage is played
    // again. With no stages this gives -1.
    const int stage = std::min(game_.userData().Data().Game_progress(), stages - 1);
    if (stage < 0) {
        problem_ = "no stage is open on the map";
        return;
    }
    StageBtnCtrl& button = *select.stageSelect.StageBtns[static_cast<std::size_t>(stage)];
    // The order matters: the stage is selected, then started, and only then is the warning asked
    // for, so that one raised by the start press is answered in the same call.
    button.Btn.Submit();
    button.StartBtn.Submit();
    if (FileOverwriteWarningCtrl* warning = button.Warning()) warning->YesBtn.Submit();
}

}  // namespace vb
