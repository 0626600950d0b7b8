#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vb {

// The board part of the content check: every problem of a stage's board member, each
// message naming stage_file and the square; empty when the board is sound.
class BoardContentCheck {
  public:
    static std::vector<std::string> Check(const nlohmann::json& board, std::string_view stage_file);
};

}  // namespace vb
