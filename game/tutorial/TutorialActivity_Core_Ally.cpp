/*
 * Sets up a panel lesson by data alone, with no steps of its own; the list closes with the entry
 * HIDE instead of a sentence.
 */
#include "game/tutorial/TutorialActivity_Core_Ally.h"

namespace vb {

TutorialActivity_Core_Ally::TutorialActivity_Core_Ally(const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::CORE_ALLY,
          {"選舉是團體戰，\n找到神隊友將大大提升你的勢力。",
           "每位候選人最多可同時和兩位輔助角色結盟。\n點一下候選人頭像可以查看結盟狀態。",
           "輔助角色是選區中具影響力的人物，和他們結盟就能發動輔助技能，\n增加你在選區內的優勢。",
           "趕快拉攏對方成為你的盟友吧！", "HIDE"},
          Look{.pulseConfirm = true}) {}

}  // namespace vb
