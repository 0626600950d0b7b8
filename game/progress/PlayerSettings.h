#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vb {

class FileSystem;

// The player's own choices, kept together in one file of ours beside the saves: the three
// volumes, how fast story lines are typed, whether stories advance by themselves and after
// how long, how the opponent's turn is shown, how strong the opponent plays and whether texts
// are drawn larger. Every change rewrites the whole file crash-safely; a damaged file is moved
// aside with a warning and the choices are the defaults.
class PlayerSettings {
  public:
    static constexpr std::string_view kFile = "PlayerSettings.json";
    // The volumes' file of earlier versions, read once when ours does not exist yet.
    static constexpr std::string_view kOldSoundFile = "SoundSettings.json";

    enum Volume { MASTER, MUSIC, EFFECTS };
    static constexpr int kFullVolume = 10;
    enum class TextSpeed { Slow, Normal, Fast, Instant };
    // Watch: the opponent's turn at the user's pace; Fast: quicker; Skip: over at once.
    enum class OpponentPace { Watch, Fast, Skip };
    enum class OpponentLevel { Normal, Hard };
    // The pause after a typed line before auto mode goes on, in tenths of a second.
    static constexpr int kMinAutoDelay = 5;
    static constexpr int kMaxAutoDelay = 50;

    struct Values {
        std::array<int, 3> volume{kFullVolume, kFullVolume, kFullVolume};
        TextSpeed text_speed = TextSpeed::Normal;
        bool auto_advance = false;
        int auto_delay = 15;
        OpponentPace opponent_pace = OpponentPace::Watch;
        OpponentLevel opponent_level = OpponentLevel::Normal;
        // Every text a quarter larger where its box has room.
        bool large_text = false;
        bool operator==(const Values&) const = default;
    };

    // folder is the save folder; fs must outlive the settings.
    PlayerSettings(FileSystem& fs, const std::string& folder);

    // Reads the file (or, the first time, the volumes of the old one, then writes ours).
    void Load();
    const Values& Get() const { return values_; }
    // Takes values (volumes and delay brought within their ranges) and writes the file;
    // false when it could not be written (the values still hold for this run).
    bool Set(const Values& values);

    OpponentLevel GetOpponentLevel() const { return values_.opponent_level; }
    int GetVolume(Volume volume) const { return values_.volume[volume]; }
    // The auto mode's pause in seconds.
    double AutoDelaySeconds() const { return values_.auto_delay / 10.0; }
    const std::string& Path() const { return file_; }

    std::string Encode() const;
    // The problem with text, or empty when it was read into the values.
    std::string Decode(std::string_view text);

  private:
    bool ReadOldVolumes();

    FileSystem& fs_;
    std::string file_;
    std::string old_file_;
    Values values_;
};

}  // namespace vb
