#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vb {

// Where each member of a JSON text stands, by JSON pointer, so that problems found after
// parsing can name their line. Also notes members given twice in one object, which a parser
// silently merges. Expects text that has already parsed (comments allowed).
class JsonLineIndex {
  public:
    explicit JsonLineIndex(std::string_view text);

    // Line of the member at pointer, or of its nearest ancestor that exists.
    int LineOf(std::string_view pointer) const;
    // Pointer and line of every member given a second time in its object.
    const std::vector<std::pair<std::string, int>>& Duplicates() const { return duplicates_; }

    // The pointer segment for an object key ("~" and "/" escaped).
    static std::string Segment(std::string_view key);

  private:
    void Scan(std::string_view text);

    std::unordered_map<std::string, int> lines_;
    std::vector<std::pair<std::string, int>> duplicates_;
};

}  // namespace vb
