#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/harness/StageRun.h"

namespace vb {

class GameData;

// Reading the simulator's shared option values.
class SimOptions {
  public:
    // A whole number from lo to hi, or nothing.
    static std::optional<long long> Number(const std::string& text, long long lo, long long hi);
    // "autopilot", "random" or "hard" (the autopilot looking ahead).
    static std::optional<StageRun::User> User(const std::string& text);
    // "normal" (false) or "hard" (true).
    static std::optional<bool> HardOpponent(const std::string& text);
    // "fast", "physical" or a comma list of die values 1 to 6 ("3,5,1"), which sets values.
    static std::optional<DiceMode> Dice(const std::string& text, std::vector<int>& values);
    // The content of dir (the packaged one when empty), its problems printed to stderr.
    static std::shared_ptr<GameData> LoadContent(const std::string& dir);
};

}  // namespace vb
