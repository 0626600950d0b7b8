#include "game/data/ContentFile.h"

#include <algorithm>
#include <utility>

namespace vb {

namespace {

// nlohmann's message without its "[json.exception...] parse error at line L, column C: ".
std::string SyntaxProblem(std::string_view what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string_view::npos ? 0 : column);
    if (colon == std::string_view::npos) return std::string(what);
    return std::string(what.substr(colon + 2));
}

}  // namespace

ContentFile::ContentFile(std::string name, std::string_view text, std::vector<ContentError>& errors)
    : name_(std::move(name)), errors_(errors) {
    try {
        root_ = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::exception& e) {
        ReportSyntaxError(text, e);
        return;
    }
    index_.emplace(text);
    for (const auto& [pointer, line] : index_->Duplicates()) {
        errors_.push_back({name_, line, pointer, "member given twice"});
    }
}

void ContentFile::ReportSyntaxError(std::string_view text, const nlohmann::json::exception& e) {
    int line = 0;
    if (const auto* parse = dynamic_cast<const nlohmann::json::parse_error*>(&e)) {
        const std::size_t end = std::min<std::size_t>(parse->byte, text.size());
        const auto before = text.substr(0, end > 0 ? end - 1 : 0);
        line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    }
    errors_.push_back({name_, line, "", SyntaxProblem(e.what())});
}

void ContentFile::Error(const std::string& pointer, std::string problem) {
    const int line = index_ ? index_->LineOf(pointer) : 0;
    errors_.push_back({name_, line, pointer.empty() ? "/" : pointer, std::move(problem)});
}

}  // namespace vb
