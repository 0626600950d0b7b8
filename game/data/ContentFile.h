#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/ContentError.h"
#include "game/data/JsonLineIndex.h"

namespace vb {

// One content file: parsed with comments allowed, and every problem found in it reported to a
// shared error list with the file's name and the line of the member concerned.
class ContentFile {
  public:
    // Parses text at once, without throwing; a syntax error or a member given twice is
    // reported here.
    ContentFile(std::string name, std::string_view text, std::vector<ContentError>& errors);

    bool Parsed() const { return index_.has_value(); }
    const nlohmann::json& Root() const { return root_; }
    const std::string& Name() const { return name_; }

    void Error(const std::string& pointer, std::string problem);

  private:
    void ReportSyntaxError(std::string_view text, std::size_t position, const std::string& what);

    std::string name_;
    nlohmann::json root_;
    std::optional<JsonLineIndex> index_;
    std::vector<ContentError>& errors_;
};

}  // namespace vb
