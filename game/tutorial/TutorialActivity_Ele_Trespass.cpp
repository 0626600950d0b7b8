/*
 * Hands the panel lesson one line about the toll and a look that boxes the tile, pulses the
 * confirm button and ends on it.
 */
#include "game/tutorial/TutorialActivity_Ele_Trespass.h"

namespace vb {

TutorialActivity_Ele_Trespass::TutorialActivity_Ele_Trespass(const TutorialScreen& screen)
    : TutorialActivity_Panel(
          screen, TutorialType::ELE_TRESPASS,
          {"當誤闖對手的票倉時，\n我方士氣會受打擊而必須\n支付金錢和支持度給對手。"},
          Look{.tileRect = true, .pulseConfirm = true, .endOnConfirm = true}) {}

}  // namespace vb
