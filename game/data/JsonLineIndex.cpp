/*
 * Scans JSON text once and records the line on which each member or element starts, keyed by JSON
 * pointer. Scan moves a Cursor that counts newlines and keeps one Frame per open object or array
 * on its own stack, so deep nesting does not deepen the call stack. OpenValue pushes a frame for a
 * container and skips a plain value whole. LineOf then only reads the finished map. Nothing is
 * validated: where a key or colon is missing, the scan stops and keeps what it has.
 */
#include "game/data/JsonLineIndex.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <unordered_set>

#include <nlohmann/json.hpp>

namespace vb {

namespace {

// Walks JSON text one token at a time, counting lines.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;
    int line = 1;

    bool AtEnd() const { return pos >= text.size(); }
    char Peek(std::size_t ahead = 0) const {
        return pos + ahead < text.size() ? text[pos + ahead] : '\0';
    }
    void Advance() {
        if (text[pos] == '\n') ++line;
        ++pos;
    }

    void SkipBlank() {
        while (!AtEnd()) {
            const char c = Peek();
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
                Advance();
            } else if (c == '/' && Peek(1) == '/') {
                while (!AtEnd() && Peek() != '\n')
                    Advance();
            } else if (c == '/' && Peek(1) == '*') {
                pos += 2;
                while (!AtEnd() && !(Peek() == '*' && Peek(1) == '/'))
                    Advance();
                pos = std::min(pos + 2, text.size());
            } else {
                return;
            }
        }
    }

    // Skips a string token and answers it, quotes included.
    std::string_view SkipString() {
        const std::size_t start = pos++;
        while (!AtEnd()) {
            const char c = text[pos++];
            // The character after a backslash is passed unseen, so an escaped quote does not end
            // the string. At the end of the text this can overshoot, hence the clamp below.
            if (c == '\\') ++pos;
            if (c == '"') break;
        }
        pos = std::min(pos, text.size());
        return text.substr(start, pos - start);
    }

    void SkipScalar() {
        const std::size_t start = pos;
        // Newline is among the stop characters, so the bare ++pos cannot miss a line.
        while (!AtEnd() && !std::strchr(",]}: \t\r\n/", Peek()))
            ++pos;
        if (pos == start && !AtEnd()) Advance();  // never stall on a stray character
    }
};

std::string DecodeKey(std::string_view token) {
    if (token.size() < 2) return std::string(token);
    if (token.find('\\') == std::string_view::npos) {
        return std::string(token.substr(1, token.size() - 2));
    }
    const auto decoded = nlohmann::json::parse(token, nullptr, false);
    return decoded.is_string() ? decoded.get<std::string>() : std::string(token);
}

struct Frame {
    bool object;
    std::string pointer;
    int next_index = 0;
    std::unordered_set<std::string> keys;
};

void OpenValue(Cursor& c, const std::string& pointer, std::vector<Frame>& stack) {
    const char ch = c.Peek();
    if (ch == '{' || ch == '[') {
        c.Advance();
        stack.push_back(Frame{ch == '{', pointer, 0, {}});
    } else if (ch == '"') {
        c.SkipString();
    } else {
        c.SkipScalar();
    }
}

}  // namespace

JsonLineIndex::JsonLineIndex(std::string_view text) {
    Scan(text);
}

std::string JsonLineIndex::Segment(std::string_view key) {
    std::string out;
    for (char c : key) {
        if (c == '~') {
            out += "~0";
        } else if (c == '/') {
            out += "~1";
        } else {
            out += c;
        }
    }
    return out;
}

void JsonLineIndex::Scan(std::string_view text) {
    Cursor c{text};
    std::vector<Frame> stack;
    c.SkipBlank();
    lines_[""] = c.line;
    OpenValue(c, "", stack);
    while (!stack.empty()) {
        c.SkipBlank();
        if (c.AtEnd()) return;
        if (c.Peek() == '}' || c.Peek() == ']') {
            c.Advance();
            stack.pop_back();
            continue;
        }
        if (c.Peek() == ',') {
            c.Advance();
            c.SkipBlank();
        }
        Frame& frame = stack.back();
        std::string child;
        if (frame.object) {
            if (c.Peek() != '"') return;
            const int line = c.line;
            const std::string key = DecodeKey(c.SkipString());
            child = frame.pointer + "/" + Segment(key);
            // A repeated key keeps the line of its first occurrence; the later line goes to
            // duplicates_.
            if (frame.keys.insert(key).second) {
                lines_[child] = line;
            } else {
                duplicates_.emplace_back(child, line);
            }
            c.SkipBlank();
            if (c.Peek() != ':') return;
            c.Advance();
            c.SkipBlank();
        } else {
            child = frame.pointer + "/" + std::to_string(frame.next_index++);
            lines_.emplace(child, c.line);
        }
        // child is a string of its own because a push inside OpenValue can reallocate stack and
        // leave frame dangling.
        OpenValue(c, child, stack);
    }
}

int JsonLineIndex::LineOf(std::string_view pointer) const {
    std::string key(pointer);
    // Cuts one segment per round: "/a/b/3" falls back to "/a/b", then "/a", then the root entry
    // "".
    while (true) {
        if (auto it = lines_.find(key); it != lines_.end()) return it->second;
        const std::size_t cut = key.rfind('/');
        if (cut == std::string::npos) return 1;
        key.erase(cut);
    }
}

}  // namespace vb
