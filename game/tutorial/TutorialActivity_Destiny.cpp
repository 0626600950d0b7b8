/*
 * Supplies fixed lines and leaves Teach() and OnLineIdxShown() as they are, so the lesson ends
 * with its dialogue and nothing changes between lines.
 */
#include "game/tutorial/TutorialActivity_Destiny.h"

namespace vb {

TutorialActivity_Destiny::TutorialActivity_Destiny()
    : TutorialActivity_Base(
          TutorialType::DESTINY,
          {"政局詭譎多變，風水輪流轉。\n停留在命運格子將面臨各種風波，\n有時對你有利，有時又讓你倒"
           "楣。",
           "其中有些事件必須由你做決策，\n選擇接受或拒絕將帶來不同結果。",
           "有時即使對同一事件做相同選擇，\n也可能會有不一樣的結果。",
           "另外，有一些「特殊命運事件」\n會觸發特別的小故事喔！",
           "就來看看幸運女神站在哪一邊吧！\n運氣也是一種實力，\n選舉也要天時地利人和才能獲勝。",
           "STOP"}) {}

}  // namespace vb
