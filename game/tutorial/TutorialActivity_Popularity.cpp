#include "game/tutorial/TutorialActivity_Popularity.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialActivity_Popularity::TutorialActivity_Popularity(const TutorialScreen& screen)
    : TutorialActivity_Base(TutorialType::POPULATARITY,
                            {"這就是你目前的選民支持度。",
                             "接下來的日子裡你必須想盡辦法\n提升支持度，才能順利當選。", "STOP"}),
      screen_(screen) {}

void TutorialActivity_Popularity::SetTargetImage(TutorialAgent& agent) {
    // The plate itself, raised, where the screen has one; the lesson's own box otherwise.
    if (screen_.popPlate != nullptr) {
        agent.CreateTeachImageChild(*screen_.popPlate);
    } else {
        agent.CreateTeachImageChild(TeachRect{-376, -286, 255, 55});
    }
}

ui::Node* TutorialActivity_Popularity::GetPingPongTransform() {
    return screen_.popPlate;
}

}  // namespace vb
