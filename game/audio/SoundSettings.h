#pragma once

#include "game/progress/PlayerSettings.h"

namespace vb {

class BGMPlayer;
class SFXPlayer;

// The player's volumes: the master volume over the music's and the effects'. Each is a
// whole number of tenths from 0 to 10, kept with the player's other settings and applied
// to the players the moment it changes.
class SoundSettings {
  public:
    using Volume = PlayerSettings::Volume;
    static constexpr Volume MASTER = PlayerSettings::MASTER;
    static constexpr Volume MUSIC = PlayerSettings::MUSIC;
    static constexpr Volume EFFECTS = PlayerSettings::EFFECTS;
    static constexpr int kFull = PlayerSettings::kFullVolume;

    // The settings and the players must outlive this.
    SoundSettings(PlayerSettings& settings, BGMPlayer& bgm, SFXPlayer& sfx);

    // Applies the volumes the settings hold (after they were read).
    void Apply();
    int Get(Volume volume) const { return settings_.GetVolume(volume); }
    // Sets a volume (clamped to 0..kFull), applies it and writes the settings; false when
    // they could not be written (the volume still applies).
    bool Set(Volume volume, int tenths);
    bool Step(Volume volume, int by) { return Set(volume, Get(volume) + by); }

  private:
    PlayerSettings& settings_;
    BGMPlayer& bgm_;
    SFXPlayer& sfx_;
};

}  // namespace vb
