/*
 * Looks up object members by scanning keys in document order, and empties the document for another
 * parse.
 */
#include "platform/json/JsonDocument.h"

namespace vb {

std::optional<JsonDocument::Index> JsonDocument::Member(Index object, std::string_view key) const {
    Index child = FirstChild(object);
    for (std::uint32_t i = 0; i < Count(object); ++i) {
        // A key is a string node without children, so its value is the very next node.
        const Index value = child + 1;
        if (Text(child) == key) return value;
        child = Next(value);
    }
    return std::nullopt;
}

std::optional<JsonDocument::Index> JsonDocument::Member(Index object, std::string_view key,
                                                        Index& cursor) const {
    const Index end = Next(object);
    Index child = cursor;
    for (std::uint32_t i = 0; i < Count(object); ++i) {
        // The cursor may stand at the object's end; a failed search leaves it unmoved.
        if (child == end) child = FirstChild(object);
        const Index value = child + 1;
        if (Text(child) == key) {
            cursor = Next(value);
            return value;
        }
        child = Next(value);
    }
    return std::nullopt;
}

void JsonDocument::Clear() {
    nodes_.clear();
    text_.clear();
}

}  // namespace vb
