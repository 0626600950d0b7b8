#include "game/audio/SoundSettings.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/audio/BGMPlayer.h"
#include "game/audio/SFXPlayer.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr std::array<const char*, 3> kNames{"master", "music", "effects"};

}  // namespace

SoundSettings::SoundSettings(FileSystem& fs, std::string file, BGMPlayer& bgm, SFXPlayer& sfx)
    : fs_(fs), file_(std::move(file)), bgm_(bgm), sfx_(sfx) {}

void SoundSettings::Load() {
    tenths_ = {kFull, kFull, kFull};
    if (fs_.Exists(file_)) {
        const auto text = fs_.ReadFile(file_);
        const std::string problem = text ? Decode(*text) : "it cannot be read";
        if (!problem.empty()) {
            tenths_ = {kFull, kFull, kFull};
            const auto aside = MoveAside(fs_, file_);
            Log::Warningf("Sound settings {} are damaged ({}), kept as {}; the volumes are full",
                          file_, problem, aside.value_or(file_));
        }
    }
    Apply();
}

bool SoundSettings::Set(Volume volume, int tenths) {
    tenths_[static_cast<std::size_t>(volume)] = std::clamp(tenths, 0, kFull);
    Apply();
    return WriteFileAtomic(fs_, file_, Encode());
}

void SoundSettings::Apply() {
    const float master = static_cast<float>(tenths_[MASTER]) / kFull;
    bgm_.SetUserVolume(master * static_cast<float>(tenths_[MUSIC]) / kFull);
    sfx_.SetVolume(master * static_cast<float>(tenths_[EFFECTS]) / kFull);
}

std::string SoundSettings::Encode() const {
    nlohmann::json doc;
    for (std::size_t i = 0; i < kNames.size(); ++i)
        doc[kNames[i]] = tenths_[i];
    return doc.dump(1) + "\n";
}

std::string SoundSettings::Decode(std::string_view text) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return "not a JSON object";
    std::array<int, 3> read{};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const auto it = doc.find(kNames[i]);
        if (it == doc.end() || !it->is_number_integer() || *it < 0 || *it > kFull)
            return fmt::format("\"{}\" must be a whole number from 0 to {}", kNames[i], kFull);
        read[i] = it->get<int>();
    }
    tenths_ = read;
    return {};
}

}  // namespace vb
