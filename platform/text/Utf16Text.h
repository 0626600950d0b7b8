#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// A line for the typewriter boxes, which type one UTF-16 unit at a time: a character
// outside the BMP is two units, and after its first unit nothing more is shown yet.
// Bytes that are not valid UTF-8 become U+FFFD, one unit each.
class Utf16Text {
  public:
    explicit Utf16Text(std::string_view utf8);

    // Length in UTF-16 units.
    std::size_t Length() const { return ends_.size(); }
    // What the box shows once this many units are typed (all of it past the end).
    std::string_view Prefix(std::size_t units) const;
    // The whole line, as valid UTF-8.
    const std::string& Text() const { return text_; }

    static std::size_t Utf16Length(std::string_view utf8);
    static std::u16string ToUtf16(std::string_view utf8);

  private:
    std::string text_;
    std::vector<std::uint32_t> ends_;  // byte length of the prefix after each unit
};

}  // namespace vb
