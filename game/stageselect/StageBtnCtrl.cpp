/*
 * Runs one stage's button on the map and the panel that opens over it. The constructor only wires
 * taps and drags; Unlock then fixes the stage number and, for an unlocked stage, fills the two
 * record lists. Taps on the button or the close button go through item, which uses Show to open or
 * close the panel. The start button leads straight to StartStage, or first to a warning when
 * another stage holds the saved session.
 */
#include "game/stageselect/StageBtnCtrl.h"

#include <algorithm>
#include <cmath>

#include "game/app/GameManager.h"
#include "game/audio/SFXPlayer.h"
#include "game/data/GameData.h"
#include "game/progress/UserDataManager.h"
#include "game/stageselect/DestinyRecordCtrl.h"
#include "game/stageselect/FileOverwriteWarningCtrl.h"
#include "game/stageselect/StageSelectUIManager.h"

namespace vb {

namespace {

constexpr ui::Color kWhite{1, 1, 1, 1};
constexpr ui::Color kBlack{0, 0, 0, 1};
constexpr ui::Color kYellow{1, 0.92f, 0.016f, 1};

}  // namespace

StageBtnCtrl::StageBtnCtrl(StageSelectUIManager& manager, ui::Node& parent)
    : View(manager.templates(), kTemplate, &parent),
      StageBtnImages{&Bind<ui::Image>("Btn")},
      StartBtnImages{&Bind<ui::Image>("Panel/StartBtn")},
      LabelText(Bind<ui::Text>("Label")),
      StartBtnText(Bind<ui::Text>("Panel/StartBtn/Label")),
      PanelNameText(Bind<ui::Text>("Panel/NamePlate/Name")),
      DestinyRecordPanel(BindNode("Panel")),
      DestinyRecordRoots{&BindNode("Panel/Scroll/List0"), &BindNode("Panel/Scroll/List1")},
      StartBtn(BindNode("Panel/StartBtn")),
      Scroll(BindNode("Panel/Scroll")),
      DestinyTags{&Bind<ui::Button>("Panel/GeneralTab"), &Bind<ui::Button>("Panel/StoryTab")},
      Btn(Bind<ui::Button>("Btn")),
      CloseBtn(Bind<ui::Button>("Panel/CloseBtn")),
      item(manager, [this](bool open) { Show(open); }),
      manager_(manager) {
    DestinyRecordPanel.SetActive(false);
    Btn.onClick.Add([this] { item.Toggle(); });
    CloseBtn.onClick.Add([this] { item.Toggle(); });
    StartBtn.onClick().Add([this] { ClickStartBtn(); });
    // The open tab cannot be pressed, but it is not out of use.
    for (ui::Button* tab : DestinyTags)
        tab->greysOut = false;
    DestinyTags[0]->onClick.Add([this] { ClickDestinyTab(0); });
    DestinyTags[1]->onClick.Add([this] { ClickDestinyTab(1); });
    // Read before any scrolling moves the list; both lists use this one value as their upper stop.
    listTop_ = DestinyRecordRoots[0]->position().y;
    dragTarget_ = manager.ui().AddDragTarget(
        {Scroll.Ref(), [this](Vector2 delta) { ScrollList(delta.y); }, nullptr});
}

StageBtnCtrl::~StageBtnCtrl() {
    // The drag callback holds this button's address, so it has to go before the button does.
    manager_.ui().RemoveDragTarget(dragTarget_);
}

// The shown list moves with the finger, from its first item at the top to its last one at
// the bottom of the scroll view.
void StageBtnCtrl::ScrollList(float dy) {
    for (ui::Node* list : DestinyRecordRoots) {
        if (!list->activeSelf()) continue;
        // BuildDestinyRecord sets the height to rows times kRecordHeight, so dividing gives the
        // row count back; rounding removes float error.
        const float items = std::round(list->size().y / kRecordHeight);
        // With 5 rows and a scroll view 700 high this is 235 * 4 + 117.5 - 350 = 707.5.
        const float last = kRecordHeight * (items - 1) + kRecordHeight / 2 - Scroll.size().y / 2;
        // For a short list, last can fall below listTop_; the max keeps the bounds in the order
        // std::clamp requires and pins such a list at the top.
        const float y = std::clamp(list->position().y + dy, listTop_, std::max(listTop_, last));
        list->SetPosition({list->position().x, y});
    }
}

// BuildDestinyRecord reads stageIdx and adds to the lists without emptying them, so the number is
// set first and an unlocked button expects a single call. An empty LabelText marks a stage without
// a name to show, which Show relies on later.
void StageBtnCtrl::Unlock(int stage, bool unlock) {
    stageIdx = stage;
    for (ui::Image* image : StageBtnImages) {
        image->color = unlock ? kWhite : kBlack;
        if (ui::Button* button = image->node().Get<ui::Button>()) button->enabled = unlock;
    }
    const StageData* data = manager_.data().GetStageData(stage);
    if (unlock && data != nullptr) {
        LabelText.text = data->StageName();
        BuildDestinyRecord();
    } else {
        LabelText.text.clear();
    }
    LabelText.node().SetActive(!LabelText.text.empty());
    PanelNameText.text = LabelText.text;
}

void StageBtnCtrl::Show(bool open) {
    DestinyRecordPanel.SetActive(open);
    // The panel lies over the stage's own name; a locked stage shows no name plate.
    LabelText.node().SetActive(!open && !LabelText.text.empty());
    // A second tap on the stage button cannot toggle the open panel shut; closing makes the button
    // usable again.
    Btn.interactable = !open;
    if (!open) return;
    // The panel opens in the middle of the screen, whole.
    manager_.CentreOnStage(stageIdx);
    // The open panel draws over the rest of the map, its own stage's stories included.
    if (ui::Node* holder = root().parent()) {
        holder->SetSiblingIndex(holder->parent()->childCount() - 1);
        root().SetSiblingIndex(holder->childCount() - 1);
    }
    if (stageIdx == manager_.user().Data().Current_stage()) {
        StartBtnText.text = kContinueText;
        for (ui::Image* image : StartBtnImages)
            image->color = kYellow;
    }
}

void StageBtnCtrl::ClickStartBtn() {
    const int current = manager_.user().Data().Current_stage();
    // Here -1 stands for no saved session. With stage 2 saved, a tap on stage 3 raises the
    // warning, while a tap on stage 2 goes straight on.
    if (current != -1 && current != stageIdx) {
        if (SFXPlayer* sfx = SFXPlayer::self()) sfx->PlayEffect("WindowOpen");
        const StageData* saved = manager_.data().GetStageData(current);
        warning_ = std::make_unique<FileOverwriteWarningCtrl>(
            manager_.templates(), manager_.root(), *this,
            saved != nullptr ? saved->StageName() : std::string());
        StartBtn.ResetClick(true);
        return;
    }
    StartBtn.interactable(false);
    StartStage();
}

void StageBtnCtrl::StartStage() {
    GameManager* gm = GameManager::self();
    if (gm == nullptr) return;
    const UserData& user = manager_.user().Data();
    // With Played_progress 2 and no saved session, stage 1 goes to the starting skills and stage 3
    // straight to its session. The saved stage skips the skills too, since its session is being
    // continued.
    if (user.Played_progress() >= stageIdx && stageIdx != user.Current_stage()) {
        gm->GoToStartingSkillsScene(stageIdx);
    } else {
        gm->GoToStageSessionScene(stageIdx);
    }
}

// The warning goes on the next frame, never inside the tap of its own button.
void StageBtnCtrl::CloseWarning() {
    if (!warning_) return;
    warning_->root().SetActive(false);
    manager_.Later([this] { warning_.reset(); });
}

// Fills both lists in event order, each with its own row counter. Events of the kinds general,
// story, general give rows at 0 and -235 in the first list and one row at 0 in the second. The
// stage data is used unchecked, so the caller must have found it first, as Unlock does.
void StageBtnCtrl::BuildDestinyRecord() {
    const StageData* stage = manager_.data().GetStageData(stageIdx);
    std::array<int, 2> count{0, 0};
    const auto& events = stage->GetAllDestinyEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const DestinyBaseEvent& e = events[i];
        const bool story = e.Type() == DestinyType::STORY;
        const int list = story ? 1 : 0;
        auto [seen, total] = manager_.user().GetDestinyProgress(stageIdx, story, e.Event_num());
        // An event not seen yet still takes up a row, so it keeps its place among the others.
        if (seen == 0) {
            AddLocked(list, count[static_cast<std::size_t>(list)]++);
            continue;
        }
        auto record = std::make_unique<DestinyRecordCtrl>(
            manager_, *DestinyRecordRoots[static_cast<std::size_t>(list)]);
        record->root().SetPosition(
            {0, -kRecordHeight * static_cast<float>(count[static_cast<std::size_t>(list)]++)});
        record->SetupBtn(stageIdx, story, e.Event_num(), static_cast<int>(i), e.Event_title(), seen,
                         total);
        records.push_back(std::move(record));
    }
    for (std::size_t list = 0; list < 2; ++list) {
        ui::Node& root = *DestinyRecordRoots[list];
        root.SetSize({root.size().x, kRecordHeight * static_cast<float>(count[list])});
    }
    DestinyTags[1]->node().SetActive(count[1] > 0);
    ClickDestinyTab(0);
}

void StageBtnCtrl::AddLocked(int list, int count) {
    auto locked = std::make_unique<ui::View>(manager_.templates(), kLockedTemplate,
                                             DestinyRecordRoots[static_cast<std::size_t>(list)]);
    locked->root().SetPosition({0, -kRecordHeight * static_cast<float>(count)});
    locked_.push_back(std::move(locked));
}

// Index 0 is the general list and 1 the story list; other values are ignored. Hiding a list leaves
// its position alone, so a tab comes back where it was scrolled to.
void StageBtnCtrl::ClickDestinyTab(int idx) {
    if (idx != 0 && idx != 1) return;
    const auto shown = static_cast<std::size_t>(idx);
    const std::size_t hidden = 1 - shown;
    DestinyRecordRoots[shown]->SetActive(true);
    DestinyTags[shown]->interactable = false;
    DestinyRecordRoots[hidden]->SetActive(false);
    DestinyTags[hidden]->interactable = true;
    if (auto* open = DestinyTags[shown]->node().Get<ui::Image>()) open->sprite = kOpenTabSprite;
    if (auto* other = DestinyTags[hidden]->node().Get<ui::Image>()) other->sprite = kOtherTabSprite;
}

}  // namespace vb
