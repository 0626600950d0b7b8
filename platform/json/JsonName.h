#pragma once

#include <string_view>

namespace vb {

// A member name as a record's Visit declares it: checked when the program is compiled to need
// no escape in JSON, so the writer puts it out as it stands.
class JsonName {
  public:
    consteval JsonName(const char* text) : text_(text) {  // NOLINT: literals convert
        for (char c : text_) {
            if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
                throw "a member name must need no escape in JSON";
            }
        }
    }
    constexpr std::string_view text() const { return text_; }

  private:
    std::string_view text_;
};

}  // namespace vb
