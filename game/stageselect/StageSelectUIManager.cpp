/*
 * Builds the stage-select map and moves it under the screen. The constructor creates the buttons
 * without any progress applied; Start later unlocks them from the user data and picks the opening
 * view. Arrows, drags and centring move the map through SetMapX, which keeps it within its bounds,
 * and scrolling also records the position for the next visit. The record viewer is a separate
 * layer whose panel is created on demand and dropped after closing.
 */
#include "game/stageselect/StageSelectUIManager.h"

#include <algorithm>
#include <cmath>

#include "game/app/Game.h"
#include "game/app/GameManager.h"
#include "game/data/GameData.h"
#include "game/progress/SceneTags.h"
#include "game/progress/UserDataManager.h"
#include "game/stageselect/DestinyRecordCtrl.h"
#include "game/ui/panels/DestinyPanelCtrl.h"

namespace vb {

thread_local StageSelectUIManager* StageSelectUIManager::self_ = nullptr;

StageSelectUIManager* StageSelectUIManager::self() {
    return self_;
}

StageSelectUIManager::StageSelectUIManager(Game& game, ui::Node& parent,
                                           const std::string& sourceScene)
    : View(game.templates(), kTemplate, &parent),
      destinyPageGuide(BindNode("ShowDestinyCanvas/PageGuide/Dots"),
                       Bind<ui::Button>("ShowDestinyCanvas/PageGuide/NextBtn"),
                       Bind<ui::Button>("ShowDestinyCanvas/PageGuide/PrevBtn")),
      ShowDestinyCanvas(BindNode("ShowDestinyCanvas")),
      TransparentBG(BindNode("TransparentBG")),
      game_(game),
      data_(game.gameData()),
      user_(game.userData()),
      templates_(game.templates()),
      handles_(game.scheduler()),
      sourceScene_(sourceScene) {
    self_ = this;
    ShowDestinyCanvas.SetActive(false);
    destinyPageGuide.destinyNextBtn.onClick.Add([this] { DestinyPanelChangePage(1); });
    destinyPageGuide.destinyPrevBtn.onClick.Add([this] { DestinyPanelChangePage(-1); });
    Bind<ui::Button>("ShowDestinyCanvas/CloseBtn").onClick.Add([this] { CloseDestiny(); });
    Bind<ui::Button>("ScrollLeft").onClick.Add([this] { ScrollBy(kScrollStep); });
    Bind<ui::Button>("ScrollRight").onClick.Add([this] { ScrollBy(-kScrollStep); });
    // A finger drags the map along; not while the record viewer lies over it.
    dragTarget_ = game.ui().AddDragTarget({root().Ref(),
                                           [this](Vector2 delta) {
                                               if (!ShowDestinyCanvas.activeSelf())
                                                   ScrollBy(delta.x);
                                           },
                                           [this](bool dragging) { Scrolling(dragging); }});
    // Runs last because the buttons it creates take this object and use its accessors in their own
    // constructors.
    BuildMap();
}

ui::UIModel& StageSelectUIManager::ui() const {
    return game_.ui();
}

void StageSelectUIManager::Start() {
    Unlock();
    SetView(sourceScene_);
}

StageSelectUIManager::~StageSelectUIManager() {
    game_.ui().RemoveDragTarget(dragTarget_);
    // If a newer map has already registered itself, its entry stays.
    if (self_ == this) self_ = nullptr;
}

// Stages in a row across the map, each with its stories below it; the chapters above.
void StageSelectUIManager::BuildMap() {
    const int stages = data_.GetStageCount();
    // Centres the row on x = 0: three stages stand at -1200, 0 and 1200.
    const float first = -kStageSpacing * static_cast<float>(stages - 1) / 2;
    for (int s = 0; s < stages; ++s) {
        ui::Node& holder = TransparentBG.CreateChild("Stage" + std::to_string(s));
        holder.SetPosition({first + kStageSpacing * static_cast<float>(s), 40});
        stageHolders_.push_back(&holder);
        StageBtns.push_back(std::make_unique<StageBtnCtrl>(*this, holder));
        StageStoryBtnList& list = AllStageStoryBtns.emplace_back();
        const int count = data_.GetStageData(s)->GetStageStoryCount();
        for (int j = 0; j < count; ++j) {
            auto btn = std::make_unique<StageStoryBtnCtrl>(*this, holder);
            btn->root().SetPosition({-kStorySpacing * static_cast<float>(count - 1) / 2 +
                                         kStorySpacing * static_cast<float>(j),
                                     -330});
            list.stageStoryBtnsCtrl.push_back(std::move(btn));
        }
    }
    const int chapters = data_.GetMainStoryCount();
    const float left = -kStageSpacing * static_cast<float>(std::max(stages, chapters) - 1) / 2;
    // Spreads the chapters over the wider of the two rows. With 3 stages and 2 chapters, left is
    // -1200 and step 2400, so they stand at -1200 and 1200. A single chapter gets step 0, which
    // avoids dividing by zero, and stands at left.
    const float step = chapters > 1 ? -2 * left / static_cast<float>(chapters - 1) : 0;
    for (int k = 0; k < chapters; ++k) {
        auto btn = std::make_unique<MainStoryBtnCtrl>(*this, TransparentBG, k + 1 == chapters);
        btn->root().SetPosition({left + step * static_cast<float>(k), 400});
        MainStoryBtns.push_back(std::move(btn));
    }
}

void StageSelectUIManager::Unlock() {
    const UserData& u = user_.Data();
    for (std::size_t s = 0; s < StageBtns.size(); ++s) {
        const int stage = static_cast<int>(s);
        const bool unlocked = u.Game_progress() >= stage;
        StageBtns[s]->Unlock(stage, unlocked);
        auto& stories = AllStageStoryBtns[s].stageStoryBtnsCtrl;
        for (std::size_t j = 0; j < stories.size(); ++j) {
            const int story = static_cast<int>(j);
            // Stages before the current progress show all their stories, the stage at it only
            // those below the story index. With Game_progress 2 and Stage_story_index 1, stages 0
            // and 1 are fully open, stage 2 opens story 0 alone and stage 3 none.
            const bool open =
                unlocked && (u.Game_progress() != stage || story < u.Stage_story_index());
            stories[j]->Unlock(stage, story, open);
        }
    }
    for (std::size_t k = 0; k < MainStoryBtns.size(); ++k) {
        const int story = static_cast<int>(k);
        const bool unlocked = story < u.Next_Main_story_index();
        MainStoryBtns[k]->Unlock(story, unlocked);
        // With a next index of 3 and a current index of 1, chapters 0 to 2 are unlocked and only
        // chapter 2 is new.
        MainStoryBtns[k]->NewStory(unlocked && story > u.Current_main_story_index());
    }
}

void StageSelectUIManager::SetView(const std::string& sourceScene) {
    GameManager& gm = game_.gameManager();
    if (sourceScene != SceneTags::TITLE) {
        Vector2 view = gm.RestoreStageSelectView();
        // Has to come before the check below, which measures from the map's current position.
        TransparentBG.SetPosition(view);
        // A view that shows nothing to play (a first visit, a stage just unlocked off screen)
        // gives way to the stage to play next.
        if (ShowsPlayableStage()) return;
    }
    CentreOnStage(NextStage());
}

void StageSelectUIManager::CentreOnStage(int stage) {
    // Also absorbs the -1 that NextStage gives for a map without stages.
    if (stage < 0 || stage >= static_cast<int>(stageHolders_.size())) return;
    SetMapX(-stageHolders_[static_cast<std::size_t>(stage)]->position().x);
}

int StageSelectUIManager::NextStage() const {
    const UserData& u = user_.Data();
    const int stages = static_cast<int>(stageHolders_.size());
    if (u.Current_stage() >= 0 && u.Current_stage() < stages) return u.Current_stage();
    if (u.Game_progress() >= 0 && u.Game_progress() < stages) return u.Game_progress();
    return stages > 0 ? 0 : -1;
}

bool StageSelectUIManager::ShowsPlayableStage() const {
    // The farthest a button's centre may be from the middle with the whole button still on screen.
    // On a screen 1920 wide that is 960 - 180 = 780, so a stage at 1200 counts while the map is at
    // -600.
    const float half = ui::UIModel::kWidth / 2 - StageBtnCtrl::kButtonSize / 2;
    for (std::size_t s = 0; s < stageHolders_.size(); ++s) {
        const float x = stageHolders_[s]->position().x + TransparentBG.position().x;
        if (user_.Data().Game_progress() >= static_cast<int>(s) && std::abs(x) <= half) return true;
    }
    return false;
}

void StageSelectUIManager::SetMapX(float x) {
    // Half of what the map is wider than the screen. A map of 4320 on a screen of 1920 may move
    // 1200 either way, just enough to centre the outer two of three stages. A narrower map gets 0
    // and stays in the middle.
    const float bound = std::max(0.0f, (TransparentBG.size().x - ui::UIModel::kWidth) / 2);
    Vector2 p = TransparentBG.position();
    p.x = std::clamp(x, -bound, bound);
    TransparentBG.SetPosition(p);
}

void StageSelectUIManager::ScrollBy(float dx) {
    SetMapX(TransparentBG.position().x + dx);
    // Recorded after the clamp, so the stored view is one the map can really take.
    game_.gameManager().RecordStageSelectView(TransparentBG.position());
}

void StageSelectUIManager::OnSomethingClicked() {
    game_.gameManager().RecordStageSelectView(TransparentBG.position());
    // While a drag is under way the open item stays open; the view is recorded either way.
    if (!_scrolling) RecoverClickFunction.Invoke();
}

void StageSelectUIManager::Scrolling(bool scrolling) {
    _scrolling = scrolling;
}

// Keeps only a pointer to the record, so the record must outlive the viewer's showing. The page
// dots are made anew on each call, while a panel that still exists is reused.
void StageSelectUIManager::ShowDestiny(DestinyRecordCtrl& record, int pages) {
    destinyRecord_showing = &record;
    ShowDestinyCanvas.SetActive(true);
    if (!desintyPanel) {
        BaseStagePanel::Host host{game_.scheduler(), templates_, ShowDestinyCanvas.Find("Viewer")};
        desintyPanel = std::make_unique<DestinyPanelCtrl>(host);
        desintyPanel->OpenPanel(true);
        // The panel's own confirm closes the viewer too.
        desintyPanel->OnConfirm_Or_Cancel_BtnClickedEvent.Add([this](bool) { CloseDestiny(); });
    }
    destinyPageGuide.CreatePages(pages);
}

void StageSelectUIManager::DestinyPanelChangePage(int step) {
    if (destinyRecord_showing == nullptr) return;
    // The record and the page guide step together, so the dots match the page shown.
    destinyRecord_showing->ChangePage(step);
    destinyPageGuide.ChangePage(step);
}

void StageSelectUIManager::CloseDestiny() {
    ShowDestinyCanvas.SetActive(false);
    // The record's button is reset while the pointer is still set; afterwards page changes are
    // ignored.
    if (destinyRecord_showing != nullptr) destinyRecord_showing->btn.ResetClick(true);
    destinyRecord_showing = nullptr;
    destinyPageGuide.ResetPage();
    if (desintyPanel) {
        desintyPanel->root().SetActive(false);
        // This can run inside the panel's own confirm event, so destroying the panel here would
        // pull that event away in mid-call. It is hidden now and freed on the next frame.
        Later([this] { desintyPanel.reset(); });
    }
}

void StageSelectUIManager::Later(std::function<void()> fn) {
    handles_.NextFrame(std::move(fn));
}

}  // namespace vb
