#include "platform/text/Utf16Text.h"

#include "platform/text/Utf8.h"

namespace vb {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point at pos and moves past it; an invalid sequence yields U+FFFD and
// moves past its first byte only.
char32_t Decode(std::string_view s, std::size_t& pos) {
    std::int32_t cp = Utf8::Decode(s, pos);
    if (cp >= 0) return static_cast<char32_t>(cp);
    ++pos;
    return kReplacement;
}

}  // namespace

Utf16Text::Utf16Text(std::string_view utf8) {
    text_.reserve(utf8.size());
    ends_.reserve(utf8.size());  // never more units than bytes
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = Decode(utf8, pos);
        auto before = static_cast<std::uint32_t>(text_.size());
        Utf8::Append(text_, cp);
        if (cp >= 0x10000) ends_.push_back(before);  // the first half shows nothing
        ends_.push_back(static_cast<std::uint32_t>(text_.size()));
    }
}

std::string_view Utf16Text::Prefix(std::size_t units) const {
    if (units == 0) return {};
    if (units >= ends_.size()) return text_;
    return std::string_view(text_).substr(0, ends_[units - 1]);
}

std::size_t Utf16Text::Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t pos = 0; pos < utf8.size();)
        units += Decode(utf8, pos) >= 0x10000 ? 2 : 1;
    return units;
}

std::u16string Utf16Text::ToUtf16(std::string_view utf8) {
    std::u16string out;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t cp = Decode(utf8, pos);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

}  // namespace vb
