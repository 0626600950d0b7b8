/*
 * Explains the voting countdown with the counter as its target, building its text on request
 * because the first line holds the stage's day count.
 */
#include "game/tutorial/TutorialActivity_Countdown.h"

#include <fmt/format.h>

#include "game/tutorial/TutorialManager.h"

namespace vb {

TutorialActivity_Countdown::TutorialActivity_Countdown(const TutorialScreen& screen, int countdown)
    : TutorialActivity_Base(TutorialType::COUNTDOWN, {}, kBelowTheCounter),
      screen_(screen),
      countdown_(countdown) {}

std::vector<std::string> TutorialActivity_Countdown::DialogueLines() const {
    // A countdown_ of 30 gives 目前距離投票還有30天.
    return {fmt::format("目前距離投票還有{0}天", countdown_),
            "我方和對手都各自行動一回合即為一天。",
            "等到倒數歸零，投票日到來，\n便會公布最終投票結果，\n最後由選民支持度較高的一方獲勝。",
            "STOP"};
}

ui::Node* TutorialActivity_Countdown::GetTargetImage() {
    return screen_.countdown;
}

}  // namespace vb
