/*
 * Cuts script text into lines and columns and reads whole numbers strictly. The pieces are copies,
 * so they outlive the text they came from.
 */
#include "game/story/StoryScript.h"

#include <charconv>

namespace vb {

std::vector<std::string> StoryScript::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\n\r\nb\n" gives "a", "" and "b": CR LF is passed as one break, and the blank line
    // between stays so that line numbers hold.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::vector<std::string> StoryScript::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // At the last piece `at` is npos, and substr cuts the huge count down to the rest of the
        // text.
        pieces.emplace_back(text.substr(start, at - start));
        if (at == std::string_view::npos) return pieces;
        start = at + 1;
    }
}

std::optional<int> StoryScript::ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // "12x" stops before the end, and a number too big for int sets ec.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

}  // namespace vb
