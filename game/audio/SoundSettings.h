#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vb {

class BGMPlayer;
class FileSystem;
class SFXPlayer;

// The player's volumes: the master volume over the music's and the effects'. Each is a
// whole number of tenths from 0 to 10, kept in a file of ours beside the saves and applied
// to the players the moment it changes.
class SoundSettings {
  public:
    static constexpr std::string_view kFile = "SoundSettings.json";
    enum Volume { MASTER, MUSIC, EFFECTS };
    static constexpr int kFull = 10;

    // file is the settings' path; the players and fs must outlive the settings.
    SoundSettings(FileSystem& fs, std::string file, BGMPlayer& bgm, SFXPlayer& sfx);

    // Reads the file and applies it. Without one every volume is full; a damaged one is
    // moved aside with a warning and the volumes are full until the player sets them.
    void Load();
    int Get(Volume volume) const { return tenths_[static_cast<std::size_t>(volume)]; }
    // Sets a volume (clamped to 0..kFull), applies it and writes the file; false when the
    // file could not be written (the volume still applies).
    bool Set(Volume volume, int tenths);
    bool Step(Volume volume, int by) { return Set(volume, Get(volume) + by); }

    std::string Encode() const;
    // The problem with text, or empty when it was read into the volumes.
    std::string Decode(std::string_view text);

  private:
    void Apply();

    FileSystem& fs_;
    std::string file_;
    BGMPlayer& bgm_;
    SFXPlayer& sfx_;
    std::array<int, 3> tenths_{kFull, kFull, kFull};
};

}  // namespace vb
