/*
 * Looks up the members of one JSON object by name and remembers the names it found, so that a
 * closing ReportUnknownMembers() can flag the rest. That call has to come after the last lookup. A
 * value that is not an object is reported once, on construction, and later lookups in it stay
 * silent.
 */
#include "game/data/ContentObject.h"

#include <algorithm>
#include <utility>

#include "game/data/JsonLineIndex.h"

namespace vb {

ContentObject::ContentObject(ContentValue value)
    : value_(std::move(value)), valid_(value_.Json().is_object()) {
    if (!valid_) value_.Error("expected an object");
}

std::optional<ContentValue> ContentObject::Member(std::string_view key) {
    if (!valid_) return std::nullopt;
    const auto it = value_.Json().find(key);
    if (it == value_.Json().end()) return std::nullopt;
    // Noted before the value is judged, so a member of the wrong type gets its type error but is
    // not reported again as unknown.
    read_.emplace_back(key);
    return ContentValue(value_.File(), *it, PathOf(key));
}

std::optional<ContentValue> ContentObject::RequiredMember(std::string_view key) {
    auto member = Member(key);
    if (!member && valid_) ErrorAt(key, "missing member");
    return member;
}

std::string ContentObject::PathOf(std::string_view key) const {
    return value_.Path() + "/" + JsonLineIndex::Segment(key);
}

void ContentObject::ErrorAt(std::string_view key, std::string problem) const {
    value_.File().Error(PathOf(key), std::move(problem));
}

void ContentObject::ReportUnknownMembers() const {
    if (!valid_) return;
    for (const auto& [key, member] : value_.Json().items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            ErrorAt(key, "unknown member");
        }
    }
}

}  // namespace vb
