/*
 * Converts between UTF-8 bytes and code points and checks whether text is well-formed. Decode does
 * all the checking; IsValid only repeats it from one sequence to the next until one fails. Append
 * goes the other way and checks nothing.
 */
#include "platform/text/Utf8.h"

namespace vb {

namespace {

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

// The lead byte is read unchecked, so pos must be below text.size(). Only success moves pos, which
// leaves the caller to choose how to skip a bad byte.
std::int32_t Utf8::Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return text[pos++];
    int length = 0;
    std::uint32_t cp = 0;
    std::uint32_t min = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return -1;
    }
    if (text.size() - pos < static_cast<std::size_t>(length)) return -1;
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(c)) return -1;
        // Each continuation byte adds six bits: E4 BD A0 starts as 0x4, becomes 0x13D, then
        // 0x4F60.
        cp = (cp << 6) | (c & 0x3F);
    }
    // min catches overlong forms: C0 80 would give 0, below the 0x80 that two bytes must reach.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
    pos += length;
    return static_cast<std::int32_t>(cp);
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        if (Decode(text, pos) < 0) return false;
    }
    return true;
}

void Utf8::Append(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace vb
