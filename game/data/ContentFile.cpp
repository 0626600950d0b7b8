#include "game/data/ContentFile.h"

#include <algorithm>
#include <utility>

#include "platform/text/Utf8.h"

namespace vb {

namespace {

// nlohmann's message without its "[json.exception...] " tag and "parse error at line L, column
// C: " (the line is ours), with any broken UTF-8 it quotes from the file made visible as "?".
std::string SyntaxProblem(std::string_view what) {
    if (what.starts_with("[") && what.find("] ") != std::string_view::npos) {
        what.remove_prefix(what.find("] ") + 2);
    }
    if (what.starts_with("parse error") && what.find(": ") != std::string_view::npos) {
        what.remove_prefix(what.find(": ") + 2);
    }
    std::string problem;
    for (std::size_t pos = 0; pos < what.size();) {
        const std::size_t start = pos;
        if (Utf8::Decode(what, pos) < 0) {
            problem += '?';
            ++pos;
        } else {
            problem.append(what.substr(start, pos - start));
        }
    }
    return problem;
}

// Builds the document like nlohmann's own parser, but keeps a syntax error instead of throwing.
class QuietDomParser : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
  public:
    explicit QuietDomParser(nlohmann::json& root) : json_sax_dom_parser(root, false) {}

    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::detail::exception& e) {
        error_position = position;
        error = e.what();
        return false;
    }

    std::size_t error_position = 0;
    std::string error;
};

}  // namespace

ContentFile::ContentFile(std::string name, std::string_view text, std::vector<ContentError>& errors)
    : name_(std::move(name)), errors_(errors) {
    QuietDomParser parser(root_);
    const bool strict = true;
    const bool ignore_comments = true;
    if (!nlohmann::json::sax_parse(text, &parser, nlohmann::json::input_format_t::json, strict,
                                   ignore_comments)) {
        ReportSyntaxError(text, parser.error_position, parser.error);
        return;
    }
    index_.emplace(text);
    for (const auto& [pointer, line] : index_->Duplicates()) {
        errors_.push_back({name_, line, pointer, "member given twice"});
    }
}

void ContentFile::ReportSyntaxError(std::string_view text, std::size_t position,
                                    const std::string& what) {
    // position counts the bytes read, the offending one included.
    const std::size_t end = std::min(position, text.size());
    const auto before = text.substr(0, end > 0 ? end - 1 : 0);
    const int line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    root_ = nullptr;
    errors_.push_back({name_, line, "", SyntaxProblem(what)});
}

void ContentFile::Error(const std::string& pointer, std::string problem) {
    const int line = index_ ? index_->LineOf(pointer) : 0;
    errors_.push_back({name_, line, pointer.empty() ? "/" : pointer, std::move(problem)});
}

}  // namespace vb
