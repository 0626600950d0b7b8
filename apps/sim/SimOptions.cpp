/*
 * Turns option text into values for the play and balance commands and loads their content. A
 * parser answers an empty optional for bad text and leaves the wording of the error to its caller,
 * while LoadContent prints its own errors and answers null.
 */
#include "apps/sim/SimOptions.h"

#include <charconv>
#include <cstdio>

#include <fmt/format.h>

#include "game/data/ContentLoader.h"

namespace vb {

// from_chars takes no leading space or plus sign and reports overflow and empty text in ec. The
// test of ptr refuses leftovers such as the x in 12x.
std::optional<long long> SimOptions::Number(const std::string& text, long long lo, long long hi) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
    return value;
}

std::optional<StageRun::User> SimOptions::User(const std::string& text) {
    if (text == "autopilot") return StageRun::User::Autopilot;
    if (text == "random") return StageRun::User::Random;
    if (text == "hard") return StageRun::User::Hard;
    return std::nullopt;
}

std::optional<bool> SimOptions::HardOpponent(const std::string& text) {
    if (text == "normal") return false;
    if (text == "hard") return true;
    return std::nullopt;
}

std::optional<DiceMode> SimOptions::Dice(const std::string& text, std::vector<int>& values) {
    values.clear();
    if (text == "fast") return DiceMode::Fast;
    if (text == "physical") return DiceMode::Physical;
    std::size_t start = 0;
    // For 3,5,1 start goes 0, 2, 4 and then 6, past the size of 5. Using <= lets a trailing comma
    // produce an empty last piece, which Number refuses. After a refusal, values may hold the
    // pieces read so far.
    while (start <= text.size()) {
        std::size_t comma = std::min(text.find(',', start), text.size());
        auto value = Number(text.substr(start, comma - start), 1, 6);
        if (!value) return std::nullopt;
        values.push_back(static_cast<int>(*value));
        start = comma + 1;
    }
    return DiceMode::Fast;
}

std::shared_ptr<GameData> SimOptions::LoadContent(const std::string& dir) {
    auto content =
        ContentLoader::LoadDirectory(dir.empty() ? ContentLoader::DefaultDirectory() : dir);
    if (content.ok()) return content.data;
    for (const auto& e : content.errors)
        fmt::print(stderr, "{}\n", e.Text());
    return nullptr;
}

}  // namespace vb
