#include "game/app/ScreenTour.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "game/abilities/StartingSkillsManager.h"
#include "game/app/Game.h"
#include "game/app/StageScene.h"
#include "game/app/StageSessionScene.h"
#include "game/app/StartingSkillsScene.h"
#include "game/app/TitleScene.h"
#include "game/board/ElectoralTile.h"
#include "game/board/Tile.h"
#include "game/data/StageData.h"
#include "game/events/EventHandler.h"
#include "game/progress/SceneTags.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "game/stage/StageSessionDataManager.h"
#include "game/stageselect/FileOverwriteWarningCtrl.h"
#include "game/stageselect/StageSelectScene.h"
#include "game/story/DialogueScene.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/ClickPlayerStatus.h"
#include "game/ui/DirectionSelectPanel.h"
#include "game/ui/PlayerInfoCtrl.h"
#include "game/ui/SquareCardCtrl.h"
#include "game/ui/StageUIManager.h"
#include "game/ui/TurnLogPanelCtrl.h"
#include "game/ui/UserUICtrl.h"
#include "game/ui/VotingResultPanelCtrl.h"
#include "game/ui/panels/AllyPanelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"
#include "game/ui/panels/CoreTilePanelCtrl.h"
#include "game/ui/panels/GetCrystalPanelCtrl.h"
#include "game/ui/panels/MonsterCrusadePanelCtrl.h"
#include "game/ui/panels/MonsterRecordPanelCtrl.h"
#include "game/ui/panels/SellCrystalPanelCtrl.h"
#include "game/ui/panels/UpgradeAbilityPanelCtrl.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

namespace {

// The count is over and the winner marked.
bool ResultShown(const VotingResultPanelCtrl& result) {
    for (const ui::Node* icon : result.WinIcon)
        if (icon && icon->activeInHierarchy()) return true;
    return false;
}

constexpr const char* kTurnLogState = "Stage-turn-log";

std::string SquareCardState(TileType type) {
    return "Stage-square-card-" + std::string(kTileTypeNames[static_cast<std::size_t>(type)]);
}

bool Pressable(const ui::Node* node) {
    const ui::Button* button = node ? node->Get<ui::Button>() : nullptr;
    return button && node->activeInHierarchy() && button->CanPress();
}

}  // namespace

ScreenTour::ScreenTour(Game& game) : game_(game) {
    loaded_ = game.scenes().sceneLoaded.Subscribe([this](const std::string&) { OnLoaded(); });
}

ScreenTour::~ScreenTour() = default;

void ScreenTour::Start() {
    game_.gameManager().StartRun(std::string(SceneTags::TITLE));
}

void ScreenTour::OnLoaded() {
    Scene* scene = game_.scenes().ActiveScene();
    opened_ = nullptr;
    openFrames_ = 0;
    if (dynamic_cast<DialogueScene*>(scene)) ++stories_;
    if (game_.scenes().ActiveSceneName() == SceneTags::END) ended_ = true;
    auto* session = dynamic_cast<StageSessionScene*>(scene);
    if (session == nullptr) return;
    StageScene& stage = session->stage();
    lastStage_ = std::string(game_.scenes().ActiveSceneName());
    // Everyone waits while a new state's picture is due.
    userTurns_ = 0;
    scrolling_ = false;
    stage.userAutopilot().HoldWhile([this, &stage] {
        return Waiting() || openFrames_ > 0 || stage.stageUI().PlayerInfo() ||
               stage.stageUI().SquareCard() || stage.stageUI().TurnLogPanel() || scrolling_ ||
               stage.userUI().map_or_scroll == 0;
    });
    stage.stageManager().OnPlayersTurnEvent.Add([this](int who) { userTurns_ += who == 0; });
    stage.opponentAI().UICtrl.HoldWhile([this] { return Waiting(); });
    stage.stageManager().OnShowVotingResultEvent.Add([this](bool win, bool) { won_ = win; });
    if (extraPlays_ == 0) return;
    stage.stageManager().OnPlayersTurnEvent.Add(
        [this](int who) { openFrames_ = who == 0 && !UnseenPanels().empty() ? kOpenFrames : 0; });
}

// The tour watches no ads, so the user earns no black-market points: until the ability
// upgrade's lesson has been read, the user is given the price of an upgrade, so that the
// headquarters offers one, as it does a player who watched ads, and its lesson shows.
void ScreenTour::GiveUpgradePoints(StageScene& stage) {
    if (lastStage_.empty() ||
        game_.userData().CheckTutorialRecord(TutorialType::HQ_UPGRADE_ABILITY))
        return;
    const StageData* data = game_.gameData().GetStageData(lastStage_.back() - '0');
    PlayerSessionDataManager& user = stage.player(0);
    if (data != nullptr && user.BlackMarketPoint() < data->Ability_upgrade_blackMarketPoints())
        user.BlackMarketPoint(data->Ability_upgrade_blackMarketPoints());
}

// On a replay, each turn of the user opens one panel the run has not shown, with the user's
// own figures, before the roll: squares the autopilot's way seldom ends on. Its buttons reach
// no square's event, and the tour closes it once it is taken.
void ScreenTour::OpenUnseenPanel(StageScene& stage) {
    StageUIManager& ui = stage.stageUI();
    if (ui.currentPanel != nullptr) return;
    const std::vector<std::string> unseen = UnseenPanels();
    auto wanted = [&unseen](std::string_view name) {
        return std::find(unseen.begin(), unseen.end(), name) != unseen.end();
    };
    PlayerSessionDataManager& user = stage.player(0);
    const StageData* data = game_.gameData().GetStageData(lastStage_.back() - '0');
    if (wanted("UpgradeAbilityPanel") && data != nullptr) {
        ui.InstantiateStagePanel<UpgradeAbilityPanelCtrl>().Show(
            user, data->Ability_upgrade_blackMarketPoints(), game_.gameData().Ability_max_level());
    } else if (wanted("GetCrystalPanel")) {
        ui.InstantiateStagePanel<GetCrystalPanelCtrl>();
    } else if (wanted("MonsterCrusadePanel")) {
        ui.InstantiateStagePanel<MonsterCrusadePanelCtrl>();
    } else if (wanted("SellCrystalPanel")) {
        const int crystals = std::max(1, user.CrystalNum());
        ui.InstantiateStagePanel<SellCrystalPanelCtrl>().ChangeMessage(crystals, 300 * crystals);
    } else if (wanted("MonsterRecordPanel")) {
        ui.InstantiateStagePanel<MonsterRecordPanelCtrl>().ChangeMessage(
            PlayerSessionData::MonsterRecord::SUCCESS, 100);
    } else {
        return;
    }
    opened_ = ui.currentPanel;
    // The turn's controls wait behind it, as they do behind a square's panel.
    ShowControls(stage, false);
}

bool ScreenTour::ShowSquareCards(StageScene& stage) {
    UserUICtrl& controls = stage.userUI();
    StageUIManager& ui = stage.stageUI();
    if (TurnLogPanelCtrl* log = ui.TurnLogPanel()) {
        if (!log->Closed()) log->Close();
        return true;
    }
    const bool turnStart = userTurns_ >= kCardTurns && state_.ends_with("-UserTurn");
    if (SquareCardCtrl* card = ui.SquareCard()) {
        if (!card->Closed()) card->Close();
        return true;
    }
    const Tile* next = UnseenSquareKind(stage);
    if (scrolling_) {
        if (next != nullptr) {
            ui.ShowSquareCard(*next);
        } else {
            controls.MapBtn.Submit();
            scrolling_ = false;
            // Back on the board, the log of the turns so far.
            if (!taken_.contains(kTurnLogState)) controls.TurnLogBtn.Submit();
        }
        return true;
    }
    if (next == nullptr || !turnStart) return false;
    controls.SceneScroll();
    scrolling_ = true;
    return true;
}

// A square of a kind whose card is unseen; of the vote banks, one the opponent owns if any
// (its card shows the toll and the grab), else one owned at all.
const Tile* ScreenTour::UnseenSquareKind(StageScene& stage) const {
    const Tile* found = nullptr;
    int best = -1;
    for (const auto& tile : stage.board().Tiles()) {
        if (taken_.contains(SquareCardState(tile->GetTileType()))) continue;
        if (found && found->GetTileType() != tile->GetTileType()) continue;
        int rank = 0;
        if (tile->GetTileType() == TileType::GENERAL_ELECTORAL) {
            const int owner = static_cast<const ElectoralTile&>(*tile).GetOwner();
            rank = owner == 1 ? 2 : owner == 0 ? 1 : 0;
        }
        if (rank > best) found = tile.get(), best = rank;
    }
    return found;
}

void ScreenTour::ShowControls(StageScene& stage, bool show) {
    stage.userUI().EnableMainUI(show);
    stage.userUI().EnableMapOrScroll(show);
    stage.userUI().SceneScrollDetect.SetActive(show);
}

std::vector<std::string> ScreenTour::UnseenPanels() const {
    std::vector<std::string> unseen;
    std::error_code ec;
    const auto dir = game_.resources().root() / "Prefabs" / "StagePanels";
    for (const auto& file : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = "Stage-" + file.path().stem().string();
        const auto at = taken_.lower_bound(name);
        if (at == taken_.end() || !at->starts_with(name))
            unseen.push_back(file.path().stem().string());
    }
    std::sort(unseen.begin(), unseen.end());
    return unseen;
}

void ScreenTour::Step() {
    state_ = game_.gameManager().FinishedTransition() ? NameState() : std::string();
    if (!Waiting()) Act();
}

double ScreenTour::SettleSeconds() const {
    if (state_ == SceneTags::END) return kCreditsSettleSeconds;
    if (state_.ends_with("-MapView")) return kCameraSettleSeconds;
    return state_.ends_with("-Counting") ? kCountSettleSeconds : kSettleSeconds;
}

bool ScreenTour::InMotion() const {
    auto* session = dynamic_cast<StageSessionScene*>(game_.scenes().ActiveScene());
    return session != nullptr && (session->stage().floats().InFlight() > 0 ||
                                  session->stage().stageUI().TurnBannerMoving());
}

void ScreenTour::Taken() {
    taken_.insert(state_);
    Act();
}

std::string ScreenTour::NameState() {
    Scene* scene = game_.scenes().ActiveScene();
    const std::string name(game_.scenes().ActiveSceneName());
    if (dynamic_cast<TitleScene*>(scene)) return name;
    if (auto* story = dynamic_cast<DialogueScene*>(scene)) return StoryState(*story);
    if (auto* select = dynamic_cast<StageSelectScene*>(scene)) {
        if (select->settings.TutorialConfirm.activeInHierarchy())
            return "StageSelect-Settings-ReplayTutorial";
        if (select->settings.Settings.activeInHierarchy()) return "StageSelect-Settings";
        if (stagePanelOpen_) return fmt::format("StageSelect-Stage{}Panel", stagePanel_);
        if (lastStage_.empty()) return "StageSelect-FirstVisit";
        return fmt::format("StageSelect-After{}{}", lastStage_, won_ ? "Won" : "Lost");
    }
    if (auto* skills = dynamic_cast<StartingSkillsScene*>(scene)) {
        const bool lesson = skills->tutorial().Showing().has_value();
        if (lesson && skills->tutorial().dialogue().timer) return {};
        return lesson ? "StartingSkills-Lesson" : "StartingSkills";
    }
    if (auto* session = dynamic_cast<StageSessionScene*>(scene))
        return StageState(session->stage());
    if (name == SceneTags::END) return name;
    return {};
}

// A story's line once it is typed whole: the first narration and the first speaker's line.
std::string ScreenTour::StoryState(DialogueScene& story) const {
    DialogueManager& d = story.dialogue;
    if (!d.Playing() || !d.WaitingForTap()) return {};
    if (d.backlog->Shown()) return fmt::format("Story{:02}-Backlog", stories_);
    if (d.Auto()) return fmt::format("Story{:02}-Auto", stories_);
    const bool narration = d.SpeakerName == nullptr || d.SpeakerName->text.empty();
    return fmt::format("Story{:02}-{}", stories_, narration ? "Narration" : "Speaker");
}

// A lesson is taken at its first line, and again at each later line that moves its box or
// changes its highlights, named after that line ("Stage-Lesson-CORE_ROUTE_RECORD-2").
std::string ScreenTour::LessonState(TutorialManager& tutorial, const std::string& name) {
    const TutorialDialogueManager& d = tutorial.dialogue();
    const LessonLook look{tutorial.TeachImage.childCount(), d.Dialogue.position(),
                          d.Dialogue.activeInHierarchy()};
    auto& looks = lessonLooks_[name];
    auto it = std::find_if(looks.begin(), looks.end(),
                           [&look](const auto& seen) { return seen.first == look; });
    if (it != looks.end()) return it->second;
    looks.emplace_back(look, looks.empty() ? name : fmt::format("{}-{}", name, d.sentenceID - 1));
    return looks.back().second;
}

std::string ScreenTour::StageState(StageScene& stage) {
    TutorialManager& tutorial = stage.tutorial();
    if (auto lesson = tutorial.Showing()) {
        if (tutorial.dialogue().timer) return {};
        return LessonState(
            tutorial,
            fmt::format("Stage-Lesson-{}", kTutorialTypeNames[static_cast<std::size_t>(*lesson)]));
    }
    const bool opponent = stage.stageSession().WhoseTurn() != 0;
    if (stage.stageUI().PlayerInfo() != nullptr) return "Stage-PlayerInfo";
    if (const TurnLogPanelCtrl* log = stage.stageUI().TurnLogPanel(); log && !log->Closed())
        return kTurnLogState;
    if (const SquareCardCtrl* card = stage.stageUI().SquareCard(); card && !card->Closed())
        return SquareCardState(card->tile()->GetTileType());
    if (stage.userUI().map_or_scroll == 0) return lastStage_ + "-MapView";
    if (BaseStagePanel* panel = stage.stageUI().currentPanel; panel && !panel->Closing()) {
        std::string name = "Stage-" + panel->root().name();
        if (auto* result = dynamic_cast<VotingResultPanelCtrl*>(panel)) {
            // The result is taken once a tap has brought its confirm in.
            if (ResultShown(*result)) {
                if (!result->ConfirmBtn || result->ConfirmBtn->node().scale().x < 1) return {};
                return name + (won_ ? "-Won" : "-Lost");
            }
            return result->PopularityCounter[0]->Counting() ? name + "-Counting" : std::string();
        }
        return opponent ? name + "-Opponent" : name;
    }
    if (DirectionSelectPanel* fork = DirectionSelectPanel::self(); fork && !fork->Closing())
        return opponent ? "Stage-DirectionSelectUI-Opponent" : "Stage-DirectionSelectUI";
    if (!opponent && stage.userUI().RollDiceBtn.CanPress()) return lastStage_ + "-UserTurn";
    return {};
}

void ScreenTour::Act() {
    if (!game_.gameManager().FinishedTransition()) return;
    Scene* scene = game_.scenes().ActiveScene();
    if (auto* title = dynamic_cast<TitleScene*>(scene)) {
        title->title.TapArea.Submit();
    } else if (auto* story = dynamic_cast<DialogueScene*>(scene)) {
        OnStory(story->dialogue);
    } else if (auto* select = dynamic_cast<StageSelectScene*>(scene)) {
        OnStageSelect(*select);
    } else if (auto* skills = dynamic_cast<StartingSkillsScene*>(scene)) {
        OnStartingSkills(*skills);
    } else if (auto* session = dynamic_cast<StageSessionScene*>(scene)) {
        OnStage(session->stage());
    }
}

// A tap a line; in the first story, a few lines in, the backlog is opened and closed, and auto
// mode is put on for one line.
void ScreenTour::OnStory(DialogueManager& d) {
    if (!d.Playing() || !d.WaitingForTap()) return;
    if (d.backlog->Shown()) {
        d.backlog->CloseBtn.Submit();
        backlogSeen_ = true;
        return;
    }
    if (d.Auto()) {
        d.AutoBtn->Submit();
        autoSeen_ = true;
        return;
    }
    if (stories_ == 1 && ++storyTaps_ > kStoryLinesBeforeComforts) {
        if (!backlogSeen_) {
            d.BacklogBtn->Submit();
            return;
        }
        if (!autoSeen_) {
            d.AutoBtn->Submit();
            return;
        }
    }
    d.ClickDetection->Submit();
}

// Once the settings, then a new chapter first, otherwise the stage being challenged with its
// panel; after the end scene the map is where the tour ends.
void ScreenTour::OnStageSelect(StageSelectScene& select) {
    if (ended_ && !stagePanelOpen_) {
        // Replays, the last stage and the one before in turn, while a panel is unseen.
        if (UnseenPanels().empty() || extraPlays_ >= kExtraPlays) {
            done_ = true;
            return;
        }
        ++extraPlays_;
    }
    SettingsCtrl& settings = select.settings;
    if (settings.TutorialConfirm.activeInHierarchy()) {
        settings.TutorialConfirm.FindDeep("NoBtn")->Get<ui::Button>()->Submit();
        return;
    }
    if (settings.Settings.activeInHierarchy()) {
        // The question before the tutorial's record is cleared, answered no.
        if (!tutorialAsked_ && settings.TutorialBtn.Submit()) {
            tutorialAsked_ = true;
            return;
        }
        settings.ClickBackBtn();
        settingsSeen_ = true;
        return;
    }
    // Again once there are lessons on record, for the question before they are forgotten.
    const bool ask = !tutorialAsked_ && !game_.userData().Data().TutorialRecord().empty();
    if ((!settingsSeen_ || ask) && settings.SettingsBtn) {
        settings.SettingsBtn->Submit();
        settingsSeen_ = true;
        return;
    }
    for (auto& chapter : select.stageSelect.MainStoryBtns) {
        if (chapter->_newStory) {
            chapter->Btn.Submit();
            return;
        }
    }
    const int stages = game_.gameData().GetStageCount();
    int stage = std::min(game_.userData().Data().Game_progress(), stages - 1);
    if (ended_) stage = std::max(0, stages - 1 - (extraPlays_ + 1) % 2);
    if (stage < 0) {
        done_ = true;
        return;
    }
    StageBtnCtrl& button = *select.stageSelect.StageBtns[static_cast<std::size_t>(stage)];
    if (!stagePanelOpen_) {
        button.Btn.Submit();
        stagePanelOpen_ = true;
        stagePanel_ = stage;
        return;
    }
    stagePanelOpen_ = false;
    button.StartBtn.Submit();
    if (FileOverwriteWarningCtrl* warning = button.Warning()) warning->YesBtn.Submit();
}

// The black-market lesson is read through first, a tap a line; then the stage starts.
void ScreenTour::OnStartingSkills(StartingSkillsScene& skills) {
    if (skills.tutorial().Showing()) {
        ui::Button& tap = skills.tutorial().dialogue().ClickDetection;
        if (tap.node().activeInHierarchy() && !skills.tutorial().dialogue().timer) tap.Submit();
        return;
    }
    if (!game_.userData().CheckTutorialRecord(TutorialType::STARTING_SKILLS)) return;
    ui::Node* start = skills.skills().root().Find("StartBtn");
    if (Pressable(start)) start->Get<ui::Button>()->Submit();
}

// The autopilot plays, but the tour opens the user's information card and the map once and looks
// into an alliance at a core (and forms it), which the autopilot's rules would not; the voting
// result is confirmed once counted.
void ScreenTour::OnStage(StageScene& stage) {
    // A lesson is read to its end before anything else is pressed.
    if (stage.tutorial().Showing()) return;
    GiveUpgradePoints(stage);
    if (openFrames_ > 0) {
        // A turn that never gets its roll (a detention) gives up after a while.
        --openFrames_;
        if (!stage.userUI().RollDiceBtn.CanPress()) return;
        openFrames_ = 0;
        OpenUnseenPanel(stage);
        return;
    }
    if (opened_ != nullptr) {
        if (opened_ == stage.stageUI().currentPanel && !opened_->Closing()) opened_->ClosePanel();
        opened_ = nullptr;
        ShowControls(stage, true);
        return;
    }
    UserUICtrl& controls = stage.userUI();
    ClickPlayerStatus* head = controls.clickPlayerHeadCtrl[0];
    if (controls.map_or_scroll == 0) {
        controls.MapBtn.Submit();
        return;
    }
    if (PlayerInfoCtrl* card = stage.stageUI().PlayerInfo()) {
        if (card->Closed()) return;
        card->Close();
        return;
    }
    // Each stage's board once from overhead, at a turn's start.
    if (state_.ends_with("-UserTurn") && !taken_.contains(lastStage_ + "-MapView") &&
        controls.MapBtn.CanPress()) {
        controls.MapBtn.Submit();
        return;
    }
    if (ShowSquareCards(stage)) return;
    if (head != nullptr && state_.ends_with("-UserTurn") && !taken_.contains("Stage-PlayerInfo") &&
        head->button.CanPress()) {
        head->ClickPlayerHead();
        return;
    }
    AllyPanelCtrl* ally = AllyPanelCtrl::self();
    if (ally && !ally->Closing() && stage.stageSession().WhoseTurn() == 0 && ally->FormBtn &&
        ally->FormBtn->button().CanPress()) {
        ally->FormBtn->Submit();
        return;
    }
    CoreTilePanelCtrl* core = CoreTilePanelCtrl::self();
    if (core && !core->Closing() && stage.stageSession().WhoseTurn() == 0 &&
        !taken_.contains("Stage-AllyPanel") && core->AllyBtn &&
        core->AllyBtn->button().CanPress()) {
        // The alliance lesson answers the ally panel, as it does for a player, and not the
        // user's autopilot.
        if (!game_.userData().CheckTutorialRecord(TutorialType::CORE_ALLY)) {
            if (Tile* tile = stage.player(0).GetCurrentTile(); tile && tile->GetEventHandler())
                tile->GetEventHandler()->SetupOpponentAIListeners(false);
        }
        core->AllyBtn->Submit();
        return;
    }
    auto* result = dynamic_cast<VotingResultPanelCtrl*>(stage.stageUI().currentPanel);
    if (result == nullptr || result->Closing() || !result->ConfirmBtn) return;
    if (!ResultShown(*result)) return;
    // As a player does: a tap on the result brings the confirm in, which is pressed once grown.
    if (result->ConfirmBtn->node().scale().x < 1) {
        const ResultCtrl& shown = *result->resultCtrl;
        if (shown._clicked_cnt < (shown._stageClear ? 2 : 1)) result->ClickDetection->Click();
        return;
    }
    if (result->ConfirmBtn->button().CanPress()) result->ConfirmBtn->Submit();
}

}  // namespace vb
