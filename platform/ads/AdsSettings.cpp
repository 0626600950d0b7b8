/*
 * Reads the ads configuration from JSON and accepts it only when its members match the settings
 * exactly. Load fetches the text and hands it to Parse, which checks the members that are there,
 * then looks for absent ones. The result is assigned in one step after both passes, so a failure
 * leaves out untouched.
 */
#include "platform/ads/AdsSettings.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace vb {

namespace {

using nlohmann::json;

// The member's problem, or nullopt when it is fine.
std::optional<std::string> CheckSeconds(const json& value, bool zero_allowed) {
    if (!value.is_number()) return "must be a number of seconds";
    const double seconds = value.get<double>();
    // A video_seconds of 0 is refused, while a ready_delay_seconds of 0 passes and means no wait.
    if (!std::isfinite(seconds) || seconds < 0 || (!zero_allowed && seconds == 0)) {
        return zero_allowed ? "must be 0 or more" : "must be more than 0";
    }
    return std::nullopt;
}

std::optional<std::string> CheckMember(const std::string& key, const json& value) {
    if (key == "game_id") {
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
            return "must be a non-empty string";
        }
    } else if (key == "test_mode") {
        if (!value.is_boolean()) return "must be true or false";
    } else if (key == "video_seconds") {
        return CheckSeconds(value, false);
    } else if (key == "ready_delay_seconds") {
        return CheckSeconds(value, true);
    } else {
        // An unknown key is an error in itself, so a misspelt member is reported under the name it
        // was given.
        return "is not a setting";
    }
    return std::nullopt;
}

}  // namespace

JsonResult AdsSettings::Parse(std::string_view text, std::string_view source, AdsSettings& out) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        return JsonResult::Fail(fmt::format("{}: {}", source, e.what()));
    }
    if (!doc.is_object()) return JsonResult::Fail(fmt::format("{}: not a JSON object", source));
    for (const auto& [key, value] : doc.items()) {
        if (auto problem = CheckMember(key, value)) {
            return JsonResult::Fail(fmt::format("{}: \"{}\" {}", source, key, *problem));
        }
    }
    // The loop above sees only members that exist. Without this one, operator[] below would insert
    // a null for an absent key and get would throw.
    for (const char* key : {"game_id", "test_mode", "video_seconds", "ready_delay_seconds"}) {
        if (!doc.contains(key))
            return JsonResult::Fail(fmt::format("{}: \"{}\" is missing", source, key));
    }
    out = {doc["game_id"].get<std::string>(), doc["test_mode"].get<bool>(),
           doc["video_seconds"].get<double>(), doc["ready_delay_seconds"].get<double>()};
    return JsonResult::Ok();
}

JsonResult AdsSettings::Load(const Resources& resources, AdsSettings& out) {
    const auto file = resources.Resolve(kResourcePath, ResourceKind::Text);
    // An unresolved path and a failed read both end in the same "missing" error.
    const auto text = file ? resources.LoadText(kResourcePath) : std::nullopt;
    if (!text) return JsonResult::Fail(fmt::format("missing ads settings \"{}\"", kResourcePath));
    return Parse(*text, file->string(), out);
}

}  // namespace vb
