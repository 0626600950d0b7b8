#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The text rules that story scripts and opening briefings share.
class StoryScript {
  public:
    // Splits at CR LF, a lone CR or a lone LF. Empty lines count, but the breaks at the very
    // end close the last line instead of opening empty ones, so a file reads the same
    // whatever blank lines the writer's editor leaves after it.
    static std::vector<std::string> SplitLines(std::string_view text);
    // Splits at every ASCII comma; nothing is trimmed.
    static std::vector<std::string> SplitColumns(std::string_view line) { return Split(line, ','); }
    // Splits at every separator: n separators give n + 1 pieces.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // A whole decimal int32 such as "12" or "-1"; anything else is none.
    static std::optional<int> ParseInt(std::string_view text);
};

}  // namespace vb
