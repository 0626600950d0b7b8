/*
 * Reads the application's settings from JSON, all or nothing. Parse checks each member with
 * CheckMember, then looks for missing ones, and writes to out only when all is well; Load logs the
 * first problem and answers the defaults. A new setting needs a rule in CheckMember, a place in
 * the list of required keys and one in the assignment.
 */
#include "game/app/AppSettings.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vb {

namespace {

using nlohmann::json;

// Answers an empty string for a good value, otherwise words that complete Parse's message after
// the key. Unknown keys are refused too, which catches misspelt ones.
std::string CheckMember(const std::string& key, const json& value) {
    if (key == "link_url" || key == "test_dialogue") {
        return value.is_string() && !value.get_ref<const std::string&>().empty()
                   ? ""
                   : "must be a non-empty string";
    }
    if (key == "credit_speed") {
        // The type test comes first because get<double>() throws on a value that is not a number.
        const bool ok = value.is_number() && std::isfinite(value.get<double>()) &&
                        value.get<double>() > 0 && value.get<double>() < 1e6;
        return ok ? "" : "must be a number of pixels per second above 0";
    }
    return "is not a setting";
}

}  // namespace

std::string AppSettings::Parse(std::string_view text, std::string_view source, AppSettings& out) {
    // The false turns exceptions off, so bad text gives a discarded value instead.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) return fmt::format("{}: not valid JSON", source);
    if (!doc.is_object()) return fmt::format("{}: not a JSON object", source);
    for (const auto& [key, value] : doc.items()) {
        if (auto problem = CheckMember(key, value); !problem.empty()) {
            return fmt::format("{}: \"{}\" {}", source, key, problem);
        }
    }
    for (const char* key : {"link_url", "credit_speed", "test_dialogue"}) {
        if (!doc.contains(key)) return fmt::format("{}: \"{}\" is missing", source, key);
    }
    // Must follow the checks above: reading a missing key from a const json is undefined.
    out = {doc["link_url"].get<std::string>(), doc["credit_speed"].get<float>(),
           doc["test_dialogue"].get<std::string>()};
    return {};
}

AppSettings AppSettings::Load(const Resources& resources) {
    AppSettings settings;
    const auto text = resources.LoadText(kResourcePath);
    const std::string problem = text ? Parse(*text, "app.json", settings)
                                     : fmt::format("missing settings \"{}\"", kResourcePath);
    if (!problem.empty()) Log::Error(problem);
    return settings;
}

}  // namespace vb
