#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonResult.h"
#include "platform/resources/Resources.h"

namespace vb {

// The rewarded-ads settings, from the configuration file "config/ads" (assets/config/ads.json):
//   {"game_id": "...", "test_mode": true, "video_seconds": 5, "ready_delay_seconds": 1}
// Every member is required and no other is allowed; the game identifier lives only there.
struct AdsSettings {
    std::string game_id;
    bool test_mode = true;
    double video_seconds = 0;        // length of the local service's video
    double ready_delay_seconds = 0;  // how long the local service takes to load an ad

    static constexpr std::string_view kResourcePath = "config/ads";

    // Fills out only when the whole text is valid; the error names source and member.
    static JsonResult Parse(std::string_view text, std::string_view source, AdsSettings& out);
    static JsonResult Load(const Resources& resources, AdsSettings& out);
};

}  // namespace vb
