/*
 * Turns the stored tenths into volume factors for both players, so a change to the master volume
 * reaches each of them.
 */
#include "game/audio/SoundSettings.h"

#include "game/audio/BGMPlayer.h"
#include "game/audio/SFXPlayer.h"

namespace vb {

SoundSettings::SoundSettings(PlayerSettings& settings, BGMPlayer& bgm, SFXPlayer& sfx)
    : settings_(settings), bgm_(bgm), sfx_(sfx) {}

bool SoundSettings::Set(Volume volume, int tenths) {
    auto values = settings_.Get();
    values.volume[volume] = tenths;
    const bool saved = settings_.Set(values);
    Apply();
    return saved;
}

void SoundSettings::Apply() {
    const float master = static_cast<float>(Get(MASTER)) / kFull;
    // Master 5 and music 8 give 0.5 * 0.8 = 0.4.
    bgm_.SetUserVolume(master * static_cast<float>(Get(MUSIC)) / kFull);
    sfx_.SetVolume(master * static_cast<float>(Get(EFFECTS)) / kFull);
}

}  // namespace vb
