#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentValue.h"

namespace vb {

// An object inside a content file, read member by member. Members never asked for are
// reported by ReportUnknownMembers(), which catches misspelt names.
//
// A subsystem that adds members to a content file writes a reader in its own folder on top of
// this class and ContentValue; nothing else is needed to get errors with file, line and path.
class ContentObject {
  public:
    // Reports a value that is not an object; such an object answers every member as absent.
    explicit ContentObject(ContentValue value);

    bool Valid() const { return valid_; }
    const ContentValue& Value() const { return value_; }

    // The member, marked as read; none when absent (RequiredMember reports that).
    std::optional<ContentValue> Member(std::string_view key);
    std::optional<ContentValue> RequiredMember(std::string_view key);

    template <class T, class... Bounds>
    bool Required(std::string_view key, T& out, const Bounds&... bounds) {
        auto member = RequiredMember(key);
        return member && member->Read(out, bounds...);
    }
    // An absent member keeps out as it is and counts as read well.
    template <class T, class... Bounds>
    bool Optional(std::string_view key, T& out, const Bounds&... bounds) {
        auto member = Member(key);
        return !member || member->Read(out, bounds...);
    }
    template <class E, std::size_t N>
    bool RequiredEnum(std::string_view key, E& out, const std::array<std::string_view, N>& names) {
        auto member = RequiredMember(key);
        return member && member->ReadEnum(out, names);
    }

    // The path a member has (or would have) inside this object.
    std::string PathOf(std::string_view key) const;
    void ErrorAt(std::string_view key, std::string problem) const;

    void ReportUnknownMembers() const;

  private:
    ContentValue value_;
    bool valid_;
    std::vector<std::string> read_;
};

}  // namespace vb
