#pragma once

#include <string>
#include <utility>

namespace vb {

// Outcome of reading a save file: on failure the error names the file and the member.
struct JsonResult {
    bool ok = true;
    std::string error;

    static JsonResult Ok() { return {}; }
    static JsonResult Fail(std::string error) { return {false, std::move(error)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace vb
