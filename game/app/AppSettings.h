#pragma once

#include <string>
#include <string_view>

namespace vb {

class Resources;

// The application's settings, from "config/app" (assets/config/app.json):
//   {"link_url": "...", "credit_speed": 120, "test_dialogue": "Main0_Prologue"}
// the settings panel's web address, the credits' speed in pixels per second and the story
// file the development start-up plays in the dialogue scene.
struct AppSettings {
    std::string link_url;
    float credit_speed = 120;
    std::string test_dialogue = "Main0_Prologue";

    static constexpr std::string_view kResourcePath = "config/app";

    // Empty on success, otherwise the problem (source and member); out then stays as it was.
    static std::string Parse(std::string_view text, std::string_view source, AppSettings& out);
    // The packaged settings; the defaults, with the problem logged, when they are unusable.
    static AppSettings Load(const Resources& resources);
};

}  // namespace vb
