/*
 * Runs one main-story button: its locked or unlocked look, its new mark and the way into the
 * story's dialogue scene. Unlock sets the story number that Play later looks up, so it has to come
 * before a tap can play anything. A tap on a new story plays it at once, while on others it
 * toggles the label that holds the play button.
 */
#include "game/stageselect/MainStoryBtnCtrl.h"

#include "game/app/GameManager.h"
#include "game/data/GameData.h"
#include "game/stageselect/StageSelectUIManager.h"

namespace vb {

MainStoryBtnCtrl::MainStoryBtnCtrl(StageSelectUIManager& manager, ui::Node& parent, bool special)
    : View(manager.templates(), kTemplate, &parent),
      _special_button(special),
      Label(BindNode("Label")),
      NewIcon(BindNode("NewIcon")),
      Title(Bind<ui::Text>("Title")),
      BtnImage(Bind<ui::Image>("")),
      Btn(Bind<ui::Button>("")),
      PlayBtn(Bind<ui::Button>("Label/PlayBtn")),
      item(manager, [this](bool show) { Label.SetActive(show); }),
      manager_(manager) {
    Label.SetActive(false);
    Btn.onClick.Add([this] { Click(); });
    PlayBtn.onClick.Add([this] { Play(); });
}

void MainStoryBtnCtrl::Unlock(int story, bool unlock) {
    Btn.enabled = unlock;
    _storyNum = story;
    const StoryBaseEvent* record = manager_.data().GetMainStory(story);
    // A locked chapter has no title, nor its plate.
    Title.node().SetActive(unlock && record != nullptr);
    if (unlock && record != nullptr) {
        Title.text = record->Title();
    } else if (_special_button) {
        // The special button keeps its own picture and is only tinted; the others swap theirs for
        // the locked one.
        BtnImage.color = kSilhouette;
    } else {
        BtnImage.sprite = kLockedSprite;
    }
    Label.SetActive(false);
}

void MainStoryBtnCtrl::NewStory(bool newStory) {
    _newStory = newStory;
    NewIcon.SetActive(newStory);
}

void MainStoryBtnCtrl::Click() {
    // Listeners hear of the tap first, before the scene change or the label toggle.
    OnBtnClicked.Invoke();
    if (_newStory) {
        Play();
        return;
    }
    item.Toggle();
}

void MainStoryBtnCtrl::Play() {
    const StoryBaseEvent* story = manager_.data().GetMainStory(_storyNum);
    GameManager* gm = GameManager::self();
    if (story == nullptr || gm == nullptr) return;
    // Both buttons lead here, so both are turned off before the scene change to keep a second tap
    // from starting it again.
    PlayBtn.interactable = false;
    Btn.interactable = false;
    gm->GoToDialogueScene(*story);
}

}  // namespace vb
