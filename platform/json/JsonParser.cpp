/*
 * Turns JSON text into the flat node list of a JsonDocument by recursive descent, in one pass.
 * ParseValue picks a branch from the next byte, and objects and arrays call back into it for their
 * contents. The branches share one read position and add nodes and text to the document as they
 * go. A failing step stores its message and returns false, and its callers return false at once,
 * so the first error is the one reported.
 */
#include "platform/json/JsonParser.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "platform/text/Utf8.h"

namespace vb {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// A failed parse leaves the document empty, never half filled.
JsonResult JsonParser::Parse(std::string_view text, JsonDocument& doc) {
    doc.Clear();
    JsonParser parser(text, doc);
    if (parser.ParseDocument()) return JsonResult::Ok();
    doc.Clear();
    return JsonResult::Fail(std::move(parser.error_));
}

bool JsonParser::ParseDocument() {
    if (in_.empty()) return FailWhole("the file is empty");
    // The bound also keeps 32-bit offsets sufficient: decoding never makes text longer, and a node
    // takes at least one byte of input.
    if (in_.size() > kMaxSize) return FailWhole(fmt::format("larger than {} bytes", kMaxSize));
    if (in_.starts_with(kByteOrderMark)) {
        return FailWhole("starts with a byte-order mark; save files are UTF-8 without one");
    }
    doc_.nodes_.reserve(in_.size() / 8 + 4);
    SkipSpace();
    if (!ParseValue(0)) return false;
    SkipSpace();
    return AtEnd() || FailUnexpected("the end of the file");
}

// The depth counts the arrays and objects around the value, so the outermost container gets 1 and
// scalars add nothing. The caller has already skipped the space before the value.
bool JsonParser::ParseValue(int depth) {
    if (AtEnd()) return Fail("unexpected end of the file");
    switch (in_[pos_]) {
        case '{':
            return ParseObject(depth + 1);
        case '[':
            return ParseArray(depth + 1);
        case '"':
            return ParseString();
        case 't':
            return ParseLiteral("true", JsonKind::True);
        case 'f':
            return ParseLiteral("false", JsonKind::False);
        case 'n':
            return ParseLiteral("null", JsonKind::Null);
        default:
            break;
    }
    if (in_[pos_] == '-' || IsDigit(in_[pos_])) return ParseNumber();
    return FailUnexpected("a value");
}

bool JsonParser::ParseObject(int depth) {
    // Checked before recursing further: level 64 passes and 65 fails, which bounds the call stack.
    if (depth > kMaxDepth) return Fail(fmt::format("nested deeper than {} levels", kMaxDepth));
    // Held as an index, since adding the members may move the nodes in memory.
    const Index node = AddNode(JsonKind::Object);
    // keys_ is one stack for the open objects: this object's keys start here, and a nested object
    // takes its own off again before the next key is pushed.
    const std::size_t first_key = keys_.size();
    std::uint32_t count = 0;
    ++pos_;
    SkipSpace();
    if (!AtEnd() && in_[pos_] == '}') {
        ++pos_;
        Close(node, 0);
        return true;
    }
    while (true) {
        if (!ParseMember(depth)) return false;
        ++count;
        SkipSpace();
        if (AtEnd()) return Fail("unexpected end of the file inside an object");
        const char c = in_[pos_++];
        if (c == '}') break;
        if (c != ',') {
            --pos_;
            return FailUnexpected("',' or '}'");
        }
        SkipSpace();
        if (!AtEnd() && in_[pos_] == '}') return Fail("trailing comma before '}'");
    }
    Close(node, count);
    return CheckDuplicates(first_key);
}

bool JsonParser::ParseMember(int depth) {
    if (AtEnd() || in_[pos_] != '"') return FailUnexpected("a member name");
    // Recorded before ParseString adds the node: the current node count is the index the key will
    // get, and pos_ is its opening quote, where a duplicate is reported.
    keys_.push_back({static_cast<Index>(doc_.nodes_.size()), pos_});
    if (!ParseString()) return false;
    SkipSpace();
    if (AtEnd() || in_[pos_] != ':') return FailUnexpected("':' after the member name");
    ++pos_;
    SkipSpace();
    return ParseValue(depth);
}

bool JsonParser::CheckDuplicates(std::size_t first_key) {
    auto name = [&](const Key& key) { return doc_.Text(key.node); };
    const auto first = keys_.begin() + static_cast<std::ptrdiff_t>(first_key);
    std::optional<Key> twin;
    // At most 496 comparisons for 32 keys; the cost grows with the square, so larger objects are
    // sorted.
    if (keys_.end() - first <= 32) {
        // Small objects, such as every record of ours, are compared pairwise.
        for (auto later = first; later != keys_.end() && !twin; ++later) {
            auto same = [&](const Key& earlier) { return name(earlier) == name(*later); };
            if (std::any_of(first, later, same)) twin = *later;
        }
    } else {
        std::vector<Key> sorted(first, keys_.end());
        // Stable, so of two equal names the later one comes second.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [&](const Key& a, const Key& b) { return name(a) < name(b); });
        // Equal names now stand side by side. With several duplicated names this finds the one
        // that sorts first, not the one that comes first in the text.
        auto pair =
            std::adjacent_find(sorted.begin(), sorted.end(),
                               [&](const Key& a, const Key& b) { return name(a) == name(b); });
        if (pair != sorted.end()) twin = *std::next(pair);
    }
    if (twin) return FailAt(twin->offset, fmt::format("duplicate member \"{}\"", name(*twin)));
    keys_.erase(first, keys_.end());
    return true;
}

bool JsonParser::ParseArray(int depth) {
    if (depth > kMaxDepth) return Fail(fmt::format("nested deeper than {} levels", kMaxDepth));
    const Index node = AddNode(JsonKind::Array);
    std::uint32_t count = 0;
    ++pos_;
    SkipSpace();
    if (!AtEnd() && in_[pos_] == ']') {
        ++pos_;
        Close(node, 0);
        return true;
    }
    while (true) {
        if (!ParseValue(depth)) return false;
        ++count;
        SkipSpace();
        if (AtEnd()) return Fail("unexpected end of the file inside an array");
        const char c = in_[pos_++];
        if (c == ']') break;
        if (c != ',') {
            --pos_;
            return FailUnexpected("',' or ']'");
        }
        SkipSpace();
        if (!AtEnd() && in_[pos_] == ']') return Fail("trailing comma before ']'");
    }
    Close(node, count);
    return true;
}

// Expects pos_ on the opening quote. The decoded text is appended to the document's shared text,
// and nothing else appends until the string closes, so a start and a length describe it.
bool JsonParser::ParseString() {
    const Index node = AddNode(JsonKind::String);
    std::string& out = doc_.text_;
    const std::size_t start = out.size();
    ++pos_;
    while (true) {
        // Plain ASCII is copied in runs; a quote, backslash, control byte or byte from 0x80 up
        // ends a run and is handled below.
        std::size_t run = pos_;
        while (run < in_.size() && in_[run] != '"' && in_[run] != '\\' &&
               static_cast<unsigned char>(in_[run]) >= 0x20 &&
               static_cast<unsigned char>(in_[run]) < 0x80) {
            ++run;
        }
        out.append(in_.substr(pos_, run - pos_));
        pos_ = run;
        if (AtEnd()) return Fail("unexpected end of the file inside a string");
        const auto c = static_cast<unsigned char>(in_[pos_]);
        if (c == '"') break;
        if (c == '\\') {
            if (!ParseEscape()) return false;
        } else if (c < 0x20) {
            return Fail("unescaped control character in a string");
        } else if (const std::size_t from = pos_; Utf8::Decode(in_, pos_) >= 0) {
            out.append(in_.substr(from, pos_ - from));
        } else {
            return Fail("invalid UTF-8 in a string");
        }
    }
    ++pos_;
    doc_.nodes_[node].text_pos = static_cast<std::uint32_t>(start);
    doc_.nodes_[node].text_len = static_cast<std::uint32_t>(out.size() - start);
    return true;
}

bool JsonParser::ParseEscape() {
    const std::size_t at = pos_++;
    if (AtEnd()) return Fail("unexpected end of the file inside a string");
    const char c = in_[pos_++];
    std::string& out = doc_.text_;
    switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return FailAt(at, "invalid escape in a string");
    }
    std::uint32_t cp = 0;
    if (!ParseHex4(cp)) return false;
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        std::uint32_t low = 0;
        if (!in_.substr(pos_).starts_with("\\u")) return FailAt(at, "lone surrogate escape");
        pos_ += 2;
        if (!ParseHex4(low)) return false;
        if (low < 0xDC00 || low > 0xDFFF) return FailAt(at, "lone surrogate escape");
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
        return FailAt(at, "lone surrogate escape");
    }
    Utf8::Append(out, cp);
    return true;
}

bool JsonParser::ParseHex4(std::uint32_t& value) {
    value = 0;
    // On a bad digit pos_ stays on it, so the error points there. The digits 004A give 4 * 16 + 10
    // = 74.
    for (int i = 0; i < 4; ++i, ++pos_) {
        const int digit = AtEnd() ? -1 : HexValue(in_[pos_]);
        if (digit < 0) return Fail("expected four hex digits after \\u");
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
}

// Checks the form only and keeps the text, so range and precision are left to whoever reads the
// number. 1e2 is not marked integer, though its value is whole; -0 is.
bool JsonParser::ParseNumber() {
    const std::size_t start = pos_;
    bool integer = true;
    auto digits = [&] {
        const std::size_t from = pos_;
        while (!AtEnd() && IsDigit(in_[pos_]))
            ++pos_;
        return pos_ > from;
    };
    if (in_[pos_] == '-') ++pos_;
    if (!AtEnd() && in_[pos_] == '0') {
        ++pos_;
        if (!AtEnd() && IsDigit(in_[pos_])) return FailAt(start, "number with a leading zero");
    } else if (!digits()) {
        return Fail("expected a digit");
    }
    if (!AtEnd() && in_[pos_] == '.') {
        ++pos_;
        integer = false;
        if (!digits()) return Fail("expected a digit after the decimal point");
    }
    if (!AtEnd() && (in_[pos_] == 'e' || in_[pos_] == 'E')) {
        ++pos_;
        integer = false;
        if (!AtEnd() && (in_[pos_] == '+' || in_[pos_] == '-')) ++pos_;
        if (!digits()) return Fail("expected a digit in the exponent");
    }
    const Index node = AddNode(JsonKind::Number);
    auto& n = doc_.nodes_[node];
    n.integer = integer;
    n.text_pos = static_cast<std::uint32_t>(doc_.text_.size());
    n.text_len = static_cast<std::uint32_t>(pos_ - start);
    doc_.text_.append(in_.substr(start, pos_ - start));
    return true;
}

// What follows the word is left to the caller: in truex the word passes, then the x is refused.
bool JsonParser::ParseLiteral(std::string_view word, JsonKind kind) {
    if (!in_.substr(pos_).starts_with(word)) return FailUnexpected("a value");
    pos_ += word.size();
    AddNode(kind);
    return true;
}

// The end starts as the next index, right for a node without children; Close corrects it for
// containers.
JsonDocument::Index JsonParser::AddNode(JsonKind kind) {
    const auto index = static_cast<Index>(doc_.nodes_.size());
    doc_.nodes_.push_back({kind, false, index + 1, 0, 0, 0});
    return index;
}

// Must run right after the last child is parsed, when the list's size is the index after the
// subtree. For {"a":[1,2]} the array is node 2 and gets end 5, count 2; the object gets end 5,
// count 1.
void JsonParser::Close(Index node, std::uint32_t count) {
    doc_.nodes_[node].end = static_cast<Index>(doc_.nodes_.size());
    doc_.nodes_[node].count = count;
}

void JsonParser::SkipSpace() {
    while (!AtEnd() &&
           (in_[pos_] == ' ' || in_[pos_] == '\t' || in_[pos_] == '\n' || in_[pos_] == '\r')) {
        ++pos_;
    }
}

bool JsonParser::FailUnexpected(std::string_view expected) {
    if (AtEnd()) return Fail(fmt::format("unexpected end of the file, expected {}", expected));
    const auto c = static_cast<unsigned char>(in_[pos_]);
    // Bytes outside printable ASCII are shown in hex, to keep the message readable.
    const std::string found = c >= 0x20 && c < 0x7F ? fmt::format("'{}'", static_cast<char>(c))
                                                    : fmt::format("byte 0x{:02X}", c);
    return Fail(fmt::format("expected {}, found {}", expected, found));
}

bool JsonParser::FailWhole(std::string_view what) {
    error_ = what;
    return false;
}

bool JsonParser::FailAt(std::size_t offset, std::string_view what) {
    const std::string_view before = in_.substr(0, offset);
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    const std::size_t line_start = before.rfind('\n');
    const std::size_t column =
        line_start == std::string_view::npos ? offset + 1 : offset - line_start;
    error_ = fmt::format("{} at byte {} (line {}, column {})", what, offset, line, column);
    return false;
}

}  // namespace vb
