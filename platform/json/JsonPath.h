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
    JsonPath() { segments_.resize(8); }

    void PushMember(std::string_view name) { Push({name, 0}); }
    void PushIndex(std::size_t index) { Push({{}, index}); }
    void Pop() { --depth_; }
    std::string ToString() const;

  private:
    struct Segment {
        std::string_view name;  // empty for a list position
        std::size_t index;
    };

    // Every member of a record passes through here: the places are kept, never freed.
    void Push(Segment segment) {
        if (depth_ == segments_.size()) segments_.resize(depth_ * 2);
        segments_[depth_++] = segment;
    }

    std::vector<Segment> segments_;
    std::size_t depth_ = 0;
};

}  // namespace vb
