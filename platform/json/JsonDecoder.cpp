/*
 * Parses the text, reads the single values and records failures for the templates in the header. A
 * value's node is checked for its kind before its text is used. Fail does not throw: it sets
 * failed_ and composes the message, and the code that called it has to return by itself.
 */
#include "platform/json/JsonDecoder.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/json/JsonParser.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

std::string_view KindName(JsonKind kind) {
    switch (kind) {
        case JsonKind::Null:
            return "null";
        case JsonKind::False:
        case JsonKind::True:
            return "true or false";
        case JsonKind::Number:
            return "a number";
        case JsonKind::String:
            return "a string";
        case JsonKind::Array:
            return "a list";
        case JsonKind::Object:
            return "an object";
    }
    return "a value";
}

// A number's text for a message; hostile files may hold very long ones.
std::string Shown(std::string_view number) {
    constexpr std::size_t kLimit = 32;
    if (number.size() <= kLimit) return std::string(number);
    return fmt::format("{}...", number.substr(0, kLimit));
}

// Whether a number's magnitude is below 1, read from its digits and exponent, for a value too
// far from 1 to fit a float.
bool BelowOne(std::string_view number) {
    if (number.starts_with('-')) number.remove_prefix(1);
    const std::size_t exponent_at = number.find_first_of("eE");
    long long exponent = 0;
    if (exponent_at != std::string_view::npos) {
        std::string_view digits = number.substr(exponent_at + 1);
        const bool negative = digits.starts_with('-');
        if (negative || digits.starts_with('+')) digits.remove_prefix(1);
        // The cap keeps a very long exponent from overflowing: e99999999999 counts as one billion,
        // which still gives the right answer for numbers of ordinary length. The loop relies on
        // the exponent being digits only.
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        if (negative) exponent = -exponent;
        number = number.substr(0, exponent_at);
    }
    const std::size_t point = number.find('.');
    // For 0.00012e2, whole is 1 and exponent 2; the digit 1 is met at position 4, so its power is
    // 1 - 1 - 4 + 2 = -2 and the number, 0.012, is below 1.
    const auto whole = static_cast<long long>(std::min(point, number.size()));
    long long position = 0;
    for (char c : number) {
        if (c == '.') continue;
        // The first significant digit weighs 10^(whole - 1 - position + exponent).
        if (c != '0') return whole - 1 - position + exponent < 0;
        ++position;
    }
    // No digit other than 0 was found, so the number is zero.
    return true;
}

}  // namespace

bool JsonDecoder::Parse(std::string_view text) {
    const JsonResult parsed = JsonParser::Parse(text, doc_);
    if (!parsed.ok) {
        error_ = fmt::format("{}: {}", source_, parsed.error);
        return false;
    }
    return true;
}

void JsonDecoder::Read(Index node, bool& value) {
    const JsonKind kind = doc_.Kind(node);
    if (kind != JsonKind::True && kind != JsonKind::False) {
        // The kind is already known to be neither, so this call is certain to fail and serves to
        // record the message.
        Expect(node, JsonKind::True, "true or false");
        return;
    }
    value = kind == JsonKind::True;
}

void JsonDecoder::Read(Index node, int& value) {
    if (!Expect(node, JsonKind::Number, "an integer")) return;
    const std::string_view text = doc_.Text(node);
    // Without this test from_chars would stop at the point and read 1.5 as 1.
    if (!doc_.IsInteger(node)) {
        Fail(fmt::format("expected an integer, found {}", Shown(text)));
        return;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{})
        Fail(fmt::format("{} is out of range for an integer", Shown(text)));
}

void JsonDecoder::Read(Index node, float& value) {
    if (!Expect(node, JsonKind::Number, "a number")) return;
    const std::string_view text = doc_.Text(node);
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec == std::errc{}) return;
    // from_chars gives the same out-of-range error for both extremes and leaves value alone, so
    // the text itself has to tell them apart: 1e60 fails, while 1e-60 reads as zero.
    if (!BelowOne(text)) {
        Fail(fmt::format("{} is too large for a float", Shown(text)));
        return;
    }
    // Too small for the smallest float: it reads as zero, as any float parser rounds it.
    value = text.starts_with('-') ? -0.0f : 0.0f;
}

void JsonDecoder::Read(Index node, std::string& value) {
    if (Expect(node, JsonKind::String, "a string")) value = doc_.Text(node);
}

void JsonDecoder::Read(Index node, InstanceRef&) {
    // The number means nothing to this run; only the shape is checked.
    Expect(node, JsonKind::Object, "an object");
}

// On a mismatch the failure is already recorded when this answers false, so callers only have to
// return.
bool JsonDecoder::Expect(Index node, JsonKind kind, std::string_view what) {
    if (doc_.Kind(node) == kind) return true;
    Fail(fmt::format("expected {}, found {}", what, KindName(doc_.Kind(node))));
    return false;
}

void JsonDecoder::Fail(std::string_view what) {
    failed_ = true;
    // Composed at once, while path_ still leads to the value being read; the callers pop it
    // afterwards.
    error_ = Message(what);
}

std::string JsonDecoder::Message(std::string_view what) const {
    const std::string path = path_.ToString();
    // An empty path means the failure concerns the top value itself, such as a list where the
    // record's object should be.
    if (path.empty()) return fmt::format("{}: {}", source_, what);
    return fmt::format("{}: member \"{}\": {}", source_, path, what);
}

void JsonDecoder::WarnUnequalMap() const {
    // Only logged: failed_ stays unset, so the rest of the record is still read.
    Log::Warning(Message("m_keys and m_values do not pair up; read as an empty map"));
}

}  // namespace vb
