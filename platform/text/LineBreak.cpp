#include "platform/text/LineBreak.h"

#include <cstdint>
#include <vector>

#include "platform/text/Utf8.h"

namespace vb {

namespace {

bool IsChinese(std::int32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c == 0x2026;
}

// Punctuation that may not begin a line, and that may not end one.
bool Closes(std::int32_t c) {
    constexpr std::u32string_view kClosing = U"，。、；：！？）」』】〉》〕…～％,.;:!?)]}%’”";
    return kClosing.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

bool Opens(std::int32_t c) {
    constexpr std::u32string_view kOpening = U"（「『【〈《〔([{‘“";
    return kOpening.find(static_cast<char32_t>(c)) != std::u32string_view::npos;
}

// The pieces a line is made of: a Chinese character or a Latin word, with the punctuation
// that clings to it; `spaced` when a space stood before it.
struct Piece {
    std::string text;
    bool spaced = false;
};

std::vector<Piece> Pieces(std::string_view paragraph) {
    std::vector<Piece> pieces;
    bool space = false;
    bool open = false;  // the last piece ends with opening punctuation: the next joins it
    bool word = false;  // the last piece is a Latin word still being read
    for (std::size_t pos = 0; pos < paragraph.size();) {
        const std::size_t start = pos;
        std::int32_t c = Utf8::Decode(paragraph, pos);
        if (c < 0) c = static_cast<unsigned char>(paragraph[pos++]);
        const std::string_view bytes = paragraph.substr(start, pos - start);
        if (c == ' ') {
            space = true;
            word = open = false;
            continue;
        }
        const bool chinese = IsChinese(c);
        const bool joins = !pieces.empty() && !space && (open || Closes(c) || (word && !chinese));
        if (joins) {
            pieces.back().text += bytes;
        } else {
            pieces.push_back({std::string(bytes), space && !pieces.empty()});
        }
        word = !chinese && (word || !joins || !Closes(c));
        open = Opens(c);
        space = false;
    }
    return pieces;
}

std::string Join(const std::vector<Piece>& line) {
    std::string text;
    for (const Piece& piece : line) {
        if (!text.empty() && piece.spaced) text += ' ';
        text += piece.text;
    }
    return text;
}

// Lines filled one after another, but a paragraph's last line never holds a lone character
// (with its punctuation) under a longer line: the line above hands it one more.
void SetParagraph(std::string_view paragraph, int width, const LineBreak::Measure& measure,
                  std::string& out) {
    std::vector<std::vector<Piece>> lines(1);
    for (Piece& piece : Pieces(paragraph)) {
        std::vector<Piece>& line = lines.back();
        line.push_back(piece);
        if (line.size() == 1 || measure(Join(line)) <= width) continue;
        line.pop_back();
        lines.push_back({std::move(piece)});
    }
    if (lines.size() >= 2 && lines.back().size() == 1 && lines[lines.size() - 2].size() > 2) {
        std::vector<Piece>& above = lines[lines.size() - 2];
        std::vector<Piece> last{above.back(), lines.back().front()};
        if (measure(Join(last)) <= width) {
            above.pop_back();
            lines.back() = std::move(last);
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += Join(lines[i]);
    }
}

}  // namespace

std::string LineBreak::Lines(std::string_view text, int width, const Measure& measure) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        SetParagraph(text.substr(start, end - start), width, measure, out);
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace vb
