#include "platform/json/JsonPath.h"

#include <fmt/format.h>

namespace vb {

std::string JsonPath::ToString() const {
    std::string text;
    for (const Segment& segment : segments_) {
        if (segment.name.empty()) {
            text += fmt::format("[{}]", segment.index);
            continue;
        }
        if (!text.empty()) text += '.';
        text += segment.name;
    }
    return text;
}

}  // namespace vb
