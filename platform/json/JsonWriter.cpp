#include "platform/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/text/Utf8.h"

namespace vb {

namespace {

void AppendEscape(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\b':
            out += "\\b";
            return;
        case '\f':
            out += "\\f";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[(c >> 4) & 0xF];
    out += kHex[c & 0xF];
}

bool NeedsEscape(char c) {
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// Bytes that go out as they are: ASCII that needs no escape.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// Whether none of eight bytes is at or above 0x80, below 0x20, a quote or a backslash.
bool PlainWord(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = kOnes * 0x80;
    auto below = [](std::uint64_t x, std::uint64_t n) { return (x - kOnes * n) & ~x & kHighs; };
    return ((w & kHighs) | below(w, 0x20) | below(w ^ (kOnes * '"'), 1) |
            below(w ^ (kOnes * '\\'), 1)) == 0;
}

std::uint64_t WordAt(std::string_view text, std::size_t pos) {
    std::uint64_t w;
    std::memcpy(&w, text.data() + pos, sizeof w);
    return w;
}

// The end of the run of plain bytes from pos on, eight at a time where it can.
std::size_t PlainEnd(std::string_view text, std::size_t pos) {
    while (pos + 8 <= text.size() && PlainWord(WordAt(text, pos)))
        pos += 8;
    // Fewer than eight left: they are the text's last word, which overlaps bytes found plain.
    if (pos < text.size() && pos + 8 > text.size() && text.size() >= 8 &&
        PlainWord(WordAt(text, text.size() - 8)))
        return text.size();
    while (pos < text.size() && kPlain[static_cast<unsigned char>(text[pos])])
        ++pos;
    return pos;
}

}  // namespace

void JsonWriter::BeforeValue() {
    if (need_comma_) out_ += ',';
    need_comma_ = true;
}

void JsonWriter::BeginObject() {
    out_.append(need_comma_ ? ",{" : "{", need_comma_ ? 2 : 1);
    need_comma_ = false;
}

void JsonWriter::EndObject() {
    out_ += '}';
    need_comma_ = true;
}

void JsonWriter::BeginArray() {
    out_.append(need_comma_ ? ",[" : "[", need_comma_ ? 2 : 1);
    need_comma_ = false;
}

void JsonWriter::EndArray() {
    out_ += ']';
    need_comma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    if (PlainEnd(name, 0) == name.size()) return PlainKey(name);
    String(name);
    out_ += ':';
    need_comma_ = false;
}

// Member names are short: the comma, the quoted name and the colon go out in one piece.
void JsonWriter::PlainKey(std::string_view name) {
    char piece[64];
    if (name.size() + 4 > sizeof piece) {
        BeforeValue();
        out_.append(1, '"').append(name).append("\":");
        need_comma_ = false;
        return;
    }
    char* at = piece;
    if (need_comma_) *at++ = ',';
    *at++ = '"';
    at = std::copy(name.begin(), name.end(), at);
    *at++ = '"';
    *at++ = ':';
    out_.append(piece, static_cast<std::size_t>(at - piece));
    need_comma_ = false;
}

void JsonWriter::Raw(std::string_view json) {
    BeforeValue();
    out_.append(json);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

// The comma and the digits go out in one piece: most of a save is numbers.
void JsonWriter::Int(int value) {
    char buffer[16];
    char* at = buffer;
    if (need_comma_) *at++ = ',';
    need_comma_ = true;
    at = std::to_chars(at, buffer + sizeof buffer, value).ptr;
    out_.append(buffer, static_cast<std::size_t>(at - buffer));
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) value = 0;
    // A whole number below 100000 has its digits as its shortest text (fixed notation is
    // never longer there): most saved ratios are 1, and this skips the shortest-text search.
    if (std::abs(value) < 1e5f && value == std::trunc(value) &&
        !(value == 0 && std::signbit(value)))
        return Int(static_cast<int>(value));
    BeforeValue();
    char buffer[32];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

bool JsonWriter::String(std::string_view text) {
    BeforeValue();
    bool valid = true;
    out_ += '"';
    // Plain text is copied in runs; only escapes and bad bytes break a run.
    std::size_t run = 0;
    for (std::size_t pos = PlainEnd(text, 0); pos < text.size(); pos = PlainEnd(text, pos)) {
        const char c = text[pos];
        if (static_cast<unsigned char>(c) >= 0x80 && Utf8::Decode(text, pos) >= 0) continue;
        out_.append(text.substr(run, pos - run));
        if (NeedsEscape(c)) {
            AppendEscape(out_, c);
        } else {
            Utf8::Append(out_, 0xFFFD);
            valid = false;
        }
        run = ++pos;
    }
    out_.append(text.substr(run));
    out_ += '"';
    return valid;
}

}  // namespace vb
