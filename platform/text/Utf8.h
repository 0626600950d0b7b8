#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// UTF-8 helpers shared by the JSON codec, the content reader and the typewriter text.
class Utf8 {
  public:
    // Decodes the code point starting at text[pos] and advances pos past it. Answers -1 (pos
    // unchanged) for anything that is not well-formed UTF-8: stray continuation bytes,
    // truncated or overlong sequences, surrogates, code points above U+10FFFF.
    static std::int32_t Decode(std::string_view text, std::size_t& pos);

    // Whether the whole text is well-formed UTF-8.
    static bool IsValid(std::string_view text);

    // Appends the UTF-8 form of a valid code point.
    static void Append(std::string& out, std::uint32_t code_point);
};

}  // namespace vb
