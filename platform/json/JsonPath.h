#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// Where the codec is inside a record, for messages: _region_params.m_values[2].upgrade_discount.
// Member names are the string literals of the records' Visit declarations.
class JsonPath {
  public:
    JsonPath() { segments_.reserve(8); }

    void PushMember(std::string_view name) { segments_.push_back({name, 0}); }
    void PushIndex(std::size_t index) { segments_.push_back({{}, index}); }
    void Pop() { segments_.pop_back(); }
    std::string ToString() const;

  private:
    struct Segment {
        std::string_view name;  // empty for a list position
        std::size_t index;
    };

    std::vector<Segment> segments_;
};

}  // namespace vb
