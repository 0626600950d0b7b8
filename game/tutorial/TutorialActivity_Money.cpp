/*
 * Points out the campaign money on the stage screen. The plate is both highlight and pulse target
 * when the screen has one; without it a fixed box is highlighted.
 */
#include "game/tutorial/TutorialActivity_Money.h"

#include "game/tutorial/TutorialAgent.h"
#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialActivity_Money::TutorialActivity_Money(const TutorialScreen& screen)
    : TutorialActivity_Base(TutorialType::MONEY,
                            {"這是你現在擁有的競選經費。",
                             "畢竟選舉可是很燒錢的，\n拜票宣傳等各種競選活動都需要很多資金。",
                             "想要提高支持度，\n必須懂得掌握財源、妥善運用經費。", "STOP"}),
      screen_(screen) {}

void TutorialActivity_Money::SetTargetImage(TutorialAgent& agent) {
    // The plate itself, raised, where the screen has one; the lesson's own box otherwise.
    if (screen_.moneyPlate != nullptr) {
        agent.CreateTeachImageChild(*screen_.moneyPlate);
    } else {
        agent.CreateTeachImageChild(TeachRect{-376, -233, 255, 55});
    }
}

ui::Node* TutorialActivity_Money::GetPingPongTransform() {
    // Null without a plate, so the fixed box gets no pulse.
    return screen_.moneyPlate;
}

}  // namespace vb
