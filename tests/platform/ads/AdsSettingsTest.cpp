/*
 * Checks how ad settings are read, from the shipped configuration through Load and from JSON text
 * through Parse. Both fill the caller's settings and report through a JsonResult. A failed Parse
 * must put the given name in front of its error, say which member is wrong, and leave the caller's
 * game_id as it was.
 */
#include "platform/ads/AdsSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace vb {
namespace {

TEST(AdsSettings, ShippedConfigurationIsInTestMode) {
    Resources resources;
    AdsSettings settings;
    const JsonResult result = AdsSettings::Load(resources, settings);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(settings.test_mode);
    EXPECT_FALSE(settings.game_id.empty());
    EXPECT_GT(settings.video_seconds, 0);
    EXPECT_GE(settings.ready_delay_seconds, 0);
}

TEST(AdsSettings, BadSettingsNameFileAndMember) {
    // Kept without braces, so that one case can append a further member and the success check can
    // close it as it is.
    const std::string good =
        R"("game_id": "g", "test_mode": true, "video_seconds": 5, "ready_delay_seconds": 0)";
    // Each text holds a single fault, so the expected message does not depend on the order in
    // which Parse checks the members.
    const std::pair<std::string, std::string> cases[] = {
        {"[1]", "ads.json: not a JSON object"},
        {"{" + good + ", \"videoSeconds\": 3}", "ads.json: \"videoSeconds\" is not a setting"},
        {R"({"test_mode": true, "video_seconds": 5, "ready_delay_seconds": 1})",
         "ads.json: \"game_id\" is missing"},
        {R"({"game_id": "", "test_mode": true, "video_seconds": 5, "ready_delay_seconds": 1})",
         "ads.json: \"game_id\" must be a non-empty string"},
        {R"({"game_id": "g", "test_mode": 1, "video_seconds": 5, "ready_delay_seconds": 1})",
         "ads.json: \"test_mode\" must be true or false"},
        {R"({"game_id": "g", "test_mode": true, "video_seconds": 0, "ready_delay_seconds": 1})",
         "ads.json: \"video_seconds\" must be more than 0"},
        {R"({"game_id": "g", "test_mode": true, "video_seconds": 5, "ready_delay_seconds": -1})",
         "ads.json: \"ready_delay_seconds\" must be 0 or more"},
        {R"({"game_id": "g", "test_mode": true, "video_seconds": "5", "ready_delay_seconds": 1})",
         "ads.json: \"video_seconds\" must be a number of seconds"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        // Starts out filled, so that a game_id written before the error was found would show.
        AdsSettings settings{"kept", false, 7, 7};
        const JsonResult result = AdsSettings::Parse(text, "ads.json", settings);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, error);
        EXPECT_EQ(settings.game_id, "kept");
    }
    AdsSettings settings;
    // Only the start is compared, since the rest of the message is the JSON library's own wording.
    EXPECT_THAT(
        AdsSettings::Parse("{\"game_id\": ", "ads.json", settings).error,
        ::testing::StartsWith("ads.json: [json.exception.parse_error.101] parse error at line 1"));
    // This text has a ready delay of 0, which is accepted, while a video length of 0 is refused
    // above.
    ASSERT_TRUE(AdsSettings::Parse("{" + good + "}", "ads.json", settings).ok);
    EXPECT_EQ(settings.game_id, "g");
    EXPECT_DOUBLE_EQ(settings.video_seconds, 5);
}

TEST(AdsSettings, MissingFileIsAnError) {
    LogCapture log;
    Resources empty("/nonexistent");
    AdsSettings settings;
    EXPECT_EQ(AdsSettings::Load(empty, settings).error, "missing ads settings \"config/ads\"");
}

}  // namespace
}  // namespace vb
