#include "game/tutorial/TutorialActivity_StoryHint.h"

#include "game/tutorial/TutorialAgent.h"
#include "platform/ui/Node.h"

namespace vb {

TutorialActivity_StoryHint::TutorialActivity_StoryHint(TutorialAgent& agent)
    : TutorialActivity_Base(
          TutorialType::STORY,
          {"當出現這個驚嘆號時，\n就代表觸發了故事劇情。",
           "在關卡中，除了贏得選舉，\n還必須解鎖選戰中的所有故事\n才能開啟後續的關卡。",
           "至於故事地點則會在此提示。\n只要在遊戲中經過提示地點\n就會解鎖新故事。", "STOP"}),
      _TA(agent) {}

// The symbol is gone by the time its animation has ended: "這個驚嘆號" stands again, raised,
// for the lines about it.
void TutorialActivity_StoryHint::SetTargetImage(TutorialAgent& agent) {
    // Without a symbol a fixed box marks the place, and there is nothing to pulse.
    if (symbol == nullptr) {
        img_exclaimation = agent.CreateTeachImageChild(TeachRect{112, 260, 100, 103.3f});
        return;
    }
    symbol->SetActive(true);
    img_exclaimation = agent.CreateTeachImageChild(*symbol);
}

void TutorialActivity_StoryHint::OnLineIdxShown(int lineID) {
    if (lineID != 2) return;
    HideSymbol();
    if (hintBanner != nullptr) _TA.CreateTeachImageChild(*hintBanner);
    _TA.StopPingPong();
    _TA.DoPingPong(hintBanner);
    // Brings the box down from the default (0, 400).
    MoveBox({0, 146});
}

void TutorialActivity_StoryHint::HideSymbol() {
    _TA.DestroyTeachImageChild(img_exclaimation);
    if (symbol != nullptr) symbol->SetActive(false);
}

void TutorialActivity_StoryHint::OnDetached() {
    if (symbol != nullptr) symbol->SetActive(false);
}

}  // namespace vb
