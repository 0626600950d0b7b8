/*
 * Joins the path's segments into text for messages.
 */
#include "platform/json/JsonPath.h"

#include <fmt/format.h>

namespace vb {

std::string JsonPath::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < depth_; ++i) {
        const Segment& segment = segments_[i];
        if (segment.name.empty()) {
            text += fmt::format("[{}]", segment.index);
            continue;
        }
        // A dot goes only between a name and what precedes it: a[2].b.
        if (!text.empty()) text += '.';
        text += segment.name;
    }
    return text;
}

}  // namespace vb
