/*
 * Keeps the player's choices in memory and in one JSON file. Load starts from the defaults and
 * takes either the current file, through Decode, or the volumes of the old sound file, which Set
 * then writes in the new form. Set brings numbers into range before Encode writes them, so that
 * Decode, which refuses a whole document over one bad member, accepts them again. The read helpers
 * share one convention: an empty string means success, and a missing member leaves its target as
 * it was.
 */
#include "game/progress/PlayerSettings.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

using nlohmann::ordered_json;

// Each table is indexed by the value of its enum, so the order must match the declarations in the
// header. The names are also what the file stores: renaming one makes files that hold the old name
// count as damaged.
constexpr std::array<const char*, 3> kVolumeNames{"master", "music", "effects"};
constexpr std::array<const char*, 4> kTextSpeeds{"slow", "normal", "fast", "instant"};
constexpr std::array<const char*, 3> kPaces{"watch", "fast", "skip"};
constexpr std::array<const char*, 2> kLevels{"normal", "hard"};

// Reads the member key of doc, a whole number from low to high, into out.
std::string ReadNumber(const ordered_json& doc, const char* key, int low, int high, int& out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return {};  // a choice the file's version did not have
    // The type is tested before the range, and a fraction is refused even when whole: 5.0 is not
    // an integer here.
    if (!it->is_number_integer() || *it < low || *it > high)
        return fmt::format("\"{}\" must be a whole number from {} to {}", key, low, high);
    out = it->get<int>();
    return {};
}

// Reads the member key of doc, true or false, into out.
std::string ReadFlag(const ordered_json& doc, const char* key, bool& out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return {};
    if (!it->is_boolean()) return fmt::format("\"{}\" must be true or false", key);
    out = it->get<bool>();
    return {};
}

// Reads the member key of doc, one of names, into out.
template <typename Enum, std::size_t N>
std::string ReadChoice(const ordered_json& doc, const char* key,
                       const std::array<const char*, N>& names, Enum& out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return {};
    // A value that is not a string takes the same error path as an unknown name.
    const auto name = it->is_string() ? it->get<std::string>() : std::string();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end())
        return fmt::format("\"{}\" must be one of {}", key, fmt::join(names, ", "));
    // The position in the table is the enum value: "fast" is at 2 in kTextSpeeds, which is
    // TextSpeed::Fast.
    out = static_cast<Enum>(found - names.begin());
    return {};
}

// Stops at the first bad volume, with those before it already stored, so callers pass a copy and
// keep it only on success.
std::string ReadVolumes(const ordered_json& doc, std::array<int, 3>& volume) {
    for (std::size_t i = 0; i < kVolumeNames.size(); ++i) {
        auto problem = ReadNumber(doc, kVolumeNames[i], 0, PlayerSettings::kFullVolume, volume[i]);
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace

PlayerSettings::PlayerSettings(FileSystem& fs, const std::string& folder)
    : fs_(fs),
      file_((std::filesystem::path(folder) / kFile).string()),
      old_file_((std::filesystem::path(folder) / kOldSoundFile).string()) {}

void PlayerSettings::Load() {
    values_ = {};
    if (!fs_.Exists(file_)) {
        // Writing the new file at once means the old one is not consulted on the next load. With
        // neither file usable, nothing is written and the defaults stand.
        if (ReadOldVolumes()) Set(values_);
        return;
    }
    const auto text = fs_.ReadFile(file_);
    // A file that exists but cannot be read is treated like a damaged one.
    const std::string problem = text ? Decode(*text) : "it cannot be read";
    if (problem.empty()) return;
    values_ = {};
    const auto aside = MoveAside(fs_, file_);
    Log::Warningf("Settings {} are damaged ({}), kept as {}; every setting is as at first", file_,
                  problem, aside.value_or(file_));
}

bool PlayerSettings::ReadOldVolumes() {
    if (!fs_.Exists(old_file_)) return false;
    const auto text = fs_.ReadFile(old_file_);
    // Parsing without exceptions gives a discarded value for bad text, which then fails the object
    // test below.
    const auto doc = ordered_json::parse(text.value_or(""), nullptr, false);
    std::array<int, 3> volume = values_.volume;
    if (!doc.is_object() || !ReadVolumes(doc, volume).empty()) {
        Log::Warningf("The old sound settings {} are damaged; the volumes are full", old_file_);
        return false;
    }
    values_.volume = volume;
    return true;
}

bool PlayerSettings::Set(const Values& values) {
    values_ = values;
    for (int& v : values_.volume)
        v = std::clamp(v, 0, kFullVolume);
    // A delay of 3 becomes 5 and one of 80 becomes 50.
    values_.auto_delay = std::clamp(values_.auto_delay, kMinAutoDelay, kMaxAutoDelay);
    return WriteFileAtomic(fs_, file_, Encode());
}

std::string PlayerSettings::Encode() const {
    ordered_json doc;
    for (std::size_t i = 0; i < kVolumeNames.size(); ++i)
        doc[kVolumeNames[i]] = values_.volume[i];
    doc["text_speed"] = kTextSpeeds[static_cast<std::size_t>(values_.text_speed)];
    doc["auto_advance"] = values_.auto_advance;
    doc["auto_delay"] = values_.auto_delay;
    doc["opponent_pace"] = kPaces[static_cast<std::size_t>(values_.opponent_pace)];
    doc["opponent_level"] = kLevels[static_cast<std::size_t>(values_.opponent_level)];
    doc["large_text"] = values_.large_text;
    return doc.dump(1) + "\n";
}

std::string PlayerSettings::Decode(std::string_view text) {
    const auto doc = ordered_json::parse(text, nullptr, false);
    if (!doc.is_object()) return "not a JSON object";
    // Reading starts from fresh defaults, not the current values: a text holding only "music": 4
    // resets every other choice. values_ changes only once all members have passed, so a failed
    // Decode leaves it untouched.
    Values read;
    std::string problem = ReadVolumes(doc, read.volume);
    if (problem.empty()) problem = ReadChoice(doc, "text_speed", kTextSpeeds, read.text_speed);
    if (problem.empty()) problem = ReadFlag(doc, "auto_advance", read.auto_advance);
    if (problem.empty())
        problem = ReadNumber(doc, "auto_delay", kMinAutoDelay, kMaxAutoDelay, read.auto_delay);
    if (problem.empty()) problem = ReadChoice(doc, "opponent_pace", kPaces, read.opponent_pace);
    if (problem.empty()) problem = ReadChoice(doc, "opponent_level", kLevels, read.opponent_level);
    if (problem.empty()) problem = ReadFlag(doc, "large_text", read.large_text);
    if (problem.empty()) values_ = read;
    return problem;
}

}  // namespace vb
