#pragma once

#include <string>
#include <string_view>

namespace vb {

// A script's failure, placed at the chunk and line where it happened.
struct ScriptError {
    std::string chunk;  // empty when the failure is not inside a chunk
    int line = 0;       // 0 when no line is known
    std::string message;

    // "chunk:line: message", leaving out what is unknown.
    std::string Text() const;

    // Splits a Lua message that starts with "chunk:line: " into its parts, taking the
    // innermost of nested positions; false (and out untouched) when it carries none.
    static bool SplitPosition(std::string_view text, ScriptError& out);
};

}  // namespace vb
