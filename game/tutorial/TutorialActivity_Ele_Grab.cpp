/*
 * Sets up a panel lesson by data alone; its four lines are all sentences, with no STOP or HIDE
 * entry to close the list.
 */
#include "game/tutorial/TutorialActivity_Ele_Grab.h"

namespace vb {

TutorialActivity_Ele_Grab::TutorialActivity_Ele_Grab(const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::ELE_GRAB,
          {"反擊機會來了！", "我們可以再加倍宣傳，進行拔樁，\n把對手的票倉變成自己的。",
           "不過也有例外，\n那就是剛剛所提過的鐵票倉。\n鐵票倉是沒辦法拔樁的喔。",
           "試著把這個票倉給搶過來吧！"},
          Look{.tileRect = true, .pulseConfirm = true, .endOnConfirm = true, .endOnCancel = true}) {
}

}  // namespace vb
