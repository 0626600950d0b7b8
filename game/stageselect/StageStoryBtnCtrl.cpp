/*
 * Binds one story button of the map to a stage and story number. Unlock stores the two numbers and
 * sets the look, and Play looks the story up again by them before handing it to GameManager, so
 * Play depends on an earlier Unlock. The label's visibility goes through item, which a tap
 * toggles.
 */
#include "game/stageselect/StageStoryBtnCtrl.h"

#include "game/app/GameManager.h"
#include "game/data/GameData.h"
#include "game/stageselect/StageSelectUIManager.h"

namespace vb {

StageStoryBtnCtrl::StageStoryBtnCtrl(StageSelectUIManager& manager, ui::Node& parent)
    : View(manager.templates(), kTemplate, &parent),
      Label(BindNode("Label")),
      Title(Bind<ui::Text>("Label/Title")),
      BtnImage(Bind<ui::Image>("")),
      Btn(Bind<ui::Button>("")),
      PlayBtn(Bind<ui::Button>("Label/PlayBtn")),
      item(manager, [this](bool show) { Label.SetActive(show); }),
      manager_(manager) {
    Label.SetActive(false);
    Btn.onClick.Add([this] { item.Toggle(); });
    PlayBtn.onClick.Add([this] { Play(); });
}

void StageStoryBtnCtrl::Unlock(int stage, int story, bool unlock) {
    Btn.enabled = unlock;
    _stageIdx = stage;
    _storyNum = story;
    const StageData* data = manager_.data().GetStageData(stage);
    const StoryBaseEvent* record = data != nullptr ? data->GetStageStory(story) : nullptr;
    if (unlock && record != nullptr) {
        Title.text = record->Title();
    } else {
        BtnImage.sprite = kLockedSprite;
    }
    Label.SetActive(false);
}

void StageStoryBtnCtrl::Play() {
    const StageData* data = manager_.data().GetStageData(_stageIdx);
    const StoryBaseEvent* story = data != nullptr ? data->GetStageStory(_storyNum) : nullptr;
    GameManager* gm = GameManager::self();
    if (story == nullptr || gm == nullptr) return;
    // Set after both lookups have succeeded, so a failed one leaves the button usable; from here a
    // second tap is kept from starting the scene change again.
    PlayBtn.interactable = false;
    gm->GoToDialogueScene(*story);
}

}  // namespace vb
