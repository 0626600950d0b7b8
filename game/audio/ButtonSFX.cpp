/*
 * Plays a button's tap sound through the thread's SFXPlayer, if there is one. A plain button uses
 * name 0; a toggling one plays the name at idx, then flips idx between 0 and 1.
 */
#include "game/audio/ButtonSFX.h"

#include "game/audio/SFXPlayer.h"
#include "platform/log/Log.h"

namespace vb {

void ButtonSFX::PlayButtonClickedSound() {
    if (!toggle) {
        PlayButtonClickedSound(0);
        return;
    }
    PlayButtonClickedSound(idx);
    ToggleIndex();
}

void ButtonSFX::PlayButtonClickedSound(int index) {
    if (index < 0 || index >= static_cast<int>(sfx_filename.size())) {
        Log::Errorf("Button sound {} does not exist", index);
        return;
    }
    if (SFXPlayer* sfx = SFXPlayer::self())
        sfx->PlayEffect(sfx_filename[static_cast<std::size_t>(index)]);
}

}  // namespace vb
