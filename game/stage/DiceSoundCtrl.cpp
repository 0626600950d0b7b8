/*
 * Plays the die's sound, or nothing when there is no SFXPlayer.
 */
#include "game/stage/DiceSoundCtrl.h"

#include "game/audio/SFXPlayer.h"

namespace vb {

void DiceSoundCtrl::OnCollisionEnter() const {
    if (SFXPlayer* sfx = SFXPlayer::self()) sfx->PlayEffect(kSound);
}

}  // namespace vb
