/*
 * Splits a Lua error string into chunk, line and message, and joins such parts back into one
 * string.
 */
#include "platform/script/ScriptError.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace vb {

std::string ScriptError::Text() const {
    if (chunk.empty()) return message;
    if (line <= 0) return fmt::format("{}: {}", chunk, message);
    return fmt::format("{}:{}: {}", chunk, line, message);
}

bool ScriptError::SplitPosition(std::string_view text, ScriptError& out) {
    const std::string_view first_line = text.substr(0, text.find('\n'));
    for (size_t colon = first_line.find(':'); colon != std::string_view::npos;
         colon = first_line.find(':', colon + 1)) {
        size_t end = colon + 1;
        while (end < first_line.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        // A chunk name may hold colons itself: in "a:b:7: x" no digit follows the first colon, so
        // the second one ends the chunk "a:b".
        if (colon == 0 || end == colon + 1 || text.substr(end, 2) != ": ") continue;
        int line = 0;
        // Digits too large for an int fail here, and the search goes on.
        if (std::from_chars(text.data() + colon + 1, text.data() + end, line).ec != std::errc{}) {
            continue;
        }
        // coroutine.wrap puts its own position before the inner one; the inner one is where
        // it happened.
        if (!SplitPosition(text.substr(end + 2), out)) {
            // Reached only when the rest carries no position: "a:1: b:2: x" yields b, 2 and x.
            out.chunk = std::string(text.substr(0, colon));
            out.line = line;
            out.message = std::string(text.substr(end + 2));
        }
        return true;
    }
    return false;
}

}  // namespace vb
