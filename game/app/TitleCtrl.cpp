/*
 * Shows the title screen and decides where its tap leads. The choice rests on the user record:
 * progress other than -1 goes to stage select, while -1 looks up the next main story event and
 * opens its dialogue.
 */
#include "game/app/TitleCtrl.h"

#include "game/app/GameManager.h"
#include "game/data/GameData.h"
#include "game/progress/UserDataManager.h"
#include "platform/log/Log.h"

namespace vb {

TitleCtrl::TitleCtrl(ui::Templates& templates, ui::Node& parent, const GameData& data,
                     UserDataManager& user)
    : View(templates, kTemplate, &parent),
      TapArea(root()),
      Notice(Bind<ui::Text>("Notice")),
      data_(data),
      user_(user) {
    TapArea.onClick().Add([this] { Click(); });
    // Set once here, so a later change of the load problem does not reach the text.
    Notice.text = user_.LoadProblem();
}

void TitleCtrl::Click() {
    GameManager* gm = GameManager::self();
    if (gm == nullptr) return;
    if (user_.Data().Game_progress() != -1) {
        gm->GoToStageSelectScene();
        return;
    }
    const StoryBaseEvent* first = data_.GetMainStory(user_.Data().Next_Main_story_index());
    if (first == nullptr) {
        // A missing story event is logged and falls back to stage select, so the tap still leads
        // somewhere.
        Log::Errorf("Main story {} does not exist", user_.Data().Next_Main_story_index());
        gm->GoToStageSelectScene();
        return;
    }
    gm->GoToDialogueScene(*first);
}

}  // namespace vb
