/*
 * Converts JSON values to C++ types; a misfit is reported under the value's own path and the read
 * returns false. Stricter reads build on plainer ones: a resource path first passes the non-empty
 * check, which first passes the string check, so one bad string yields one error. Results stay in
 * locals until the checks pass, which keeps the caller's variable untouched on failure. Pairs go
 * through ContentObject, and arrays through Elements, which hands out further values with longer
 * paths.
 */
#include "game/data/ContentValue.h"

#include <cmath>
#include <utility>

#include "game/data/ContentObject.h"
#include "platform/resources/Resources.h"

namespace vb {

bool ContentValue::Read(std::int32_t& out) const {
    // get<std::int32_t>() converts without a range check, so the size is tested first in the wide
    // type the number is stored as. 3000000000 is stored unsigned and fails as out of range, while
    // 3.0 is stored as a floating-point number and fails as not an integer.
    const bool fits =
        (json_->is_number_unsigned() &&
         json_->get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}) ||
        (json_->is_number_integer() && !json_->is_number_unsigned() &&
         json_->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
         json_->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max());
    if (!fits) {
        Error(json_->is_number_integer() ? "integer out of range" : "expected an integer");
        return false;
    }
    out = json_->get<std::int32_t>();
    return true;
}

bool ContentValue::Read(float& out) const {
    if (!json_->is_number()) {
        Error("expected a number");
        return false;
    }
    const double value = json_->get<double>();
    // Checked as a double before narrowing: 1e39 is finite there but above the largest float,
    // about 3.4e38.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        Error("number out of range");
        return false;
    }
    out = static_cast<float>(value);
    return true;
}

bool ContentValue::Read(bool& out) const {
    if (!json_->is_boolean()) {
        Error("expected true or false");
        return false;
    }
    out = json_->get<bool>();
    return true;
}

bool ContentValue::Read(std::string& out) const {
    if (!json_->is_string()) {
        Error("expected a string");
        return false;
    }
    out = json_->get<std::string>();
    return true;
}

bool ContentValue::Read(std::string& out, NonEmpty) const {
    std::string text;
    if (!Read(text)) return false;
    if (text.empty()) {
        Error("must not be empty");
        return false;
    }
    out = std::move(text);
    return true;
}

bool ContentValue::Read(std::string& out, ResourcePath) const {
    std::string text;
    if (!Read(text, NonEmpty{})) return false;
    if (std::optional<std::string> problem = Resources::CheckPath(text)) {
        Error("is not a resource path: " + *problem);
        return false;
    }
    out = std::move(text);
    return true;
}

bool ContentValue::Read(Vector2& out) const {
    ContentObject object(*this);
    Vector2 value;
    bool ok = object.Valid();
    // &= evaluates both sides, so a bad x does not hide a bad y.
    ok &= object.Required("x", value.x);
    ok &= object.Required("y", value.y);
    object.ReportUnknownMembers();
    if (ok) out = value;
    return ok;
}

bool ContentValue::Read(Vector2& out, Ordered) const {
    Vector2 value;
    if (!Read(value)) return false;
    // Equal bounds pass, so 3 and 3 is a valid pair.
    if (value.x > value.y) {
        Error(fmt::format("x must not be above y, not {} and {}", value.x, value.y));
        return false;
    }
    out = value;
    return true;
}

std::optional<std::vector<ContentValue>> ContentValue::Elements(
    std::optional<std::size_t> count) const {
    if (!json_->is_array()) {
        Error("expected an array");
        return std::nullopt;
    }
    if (count && json_->size() != *count) {
        Error(fmt::format("expected {} entries, not {}", *count, json_->size()));
        return std::nullopt;
    }
    std::vector<ContentValue> elements;
    for (std::size_t i = 0; i < json_->size(); ++i) {
        // The element points into the parsed document and must not outlive it; entry 2 of "/a"
        // gets the path "/a/2".
        elements.emplace_back(*file_, (*json_)[i], path_ + "/" + std::to_string(i));
    }
    return elements;
}

std::string ContentValue::UnknownNameProblem(const std::string& text,
                                             const std::vector<std::string_view>& names) {
    std::string known;
    for (std::string_view name : names) {
        // ReadEnum never matches an empty name, so it is not offered: "" and "Special_1_0" list as
        // Special_1_0 alone.
        if (name.empty()) continue;
        if (!known.empty()) known += ", ";
        known += name;
    }
    return fmt::format("unknown value \"{}\" (expected one of {})", text, known);
}

}  // namespace vb
