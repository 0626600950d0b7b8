#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>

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

}  // namespace

void JsonWriter::BeforeValue() {
    if (need_comma_) out_ += ',';
    need_comma_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    need_comma_ = false;
}

void JsonWriter::EndObject() {
    out_ += '}';
    need_comma_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    need_comma_ = false;
}

void JsonWriter::EndArray() {
    out_ += ']';
    need_comma_ = true;
}

void JsonWriter::Key(std::string_view name) {
    String(name);
    out_ += ':';
    need_comma_ = false;
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Int(int value) {
    BeforeValue();
    char buffer[16];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    if (!std::isfinite(value)) value = 0;
    char buffer[32];
    out_.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

bool JsonWriter::String(std::string_view text) {
    BeforeValue();
    bool valid = true;
    out_ += '"';
    // Plain text is copied in runs; only escapes and bad bytes break a run.
    std::size_t run = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const char c = text[pos];
        if (static_cast<unsigned char>(c) >= 0x80) {
            if (Utf8::Decode(text, pos) >= 0) continue;
        } else if (!NeedsEscape(c)) {
            ++pos;
            continue;
        }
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
