/*
 * Flattens the content data into a list of script paths with their kinds, then loads each text and
 * runs it through StoryTranscript with the real resources and templates. A log capture around each
 * run turns anything logged above info level into a failure that names the script.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "game/data/StageData.h"
#include "game/story/StoryTranscript.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Templates.h"

// Every script the content names is shipped and plays to its end without a problem, so a
// misspelt file name or a damaged line is caught before a player meets it.
namespace vb {
namespace {

// The kind travels with the path because story and opening scripts are laid out differently and
// the player has to be told which to expect.
struct NamedScript {
    std::string path;
    StoryTranscript::Kind kind;
};

// Directory and file name are joined as they stand, with no separator added. A script named twice
// is listed and played twice.
std::vector<NamedScript> ScriptsOf(const GameData& data) {
    std::vector<NamedScript> scripts;
    auto add = [&](const std::vector<StoryBaseEvent>& stories) {
        for (const StoryBaseEvent& story : stories)
            scripts.push_back(
                {data.Story_directory() + story.File_path(), StoryTranscript::Kind::Story});
    };
    add(data._main_story_events);
    for (int i = 0; i < data.GetStageCount(); ++i) {
        const StageData& stage = *data.GetStageData(i);
        add(stage._stage_stories);
        add(stage._destiny_stories_events);
        scripts.push_back({data.Opening_dialogue_directory() + stage.Opening_dialogue_filepath(),
                           StoryTranscript::Kind::Opening});
    }
    return scripts;
}

TEST(ShippedStories, EveryScriptTheContentNamesPlaysToItsEndWithoutAProblem) {
    const auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(content.ok());
    Resources resources;
    ui::Templates templates(resources);
    for (const NamedScript& script : ScriptsOf(*content.data)) {
        // One capture per script, opened before the load, so messages from loading count too and
        // are blamed on the right script.
        LogCapture log;
        const std::optional<std::string> text = resources.LoadText(script.path);
        // Stops the whole test, since the text is needed below; the other checks let the remaining
        // scripts run.
        ASSERT_TRUE(text) << script.path << " is named by the content but not shipped";
        const auto result =
            StoryTranscript::Play(*text, script.path, script.kind, resources, templates);
        EXPECT_TRUE(result.ended) << script.path;
        for (const LogLine& line : log.lines())
            EXPECT_EQ(line.level, LogLevel::Info) << script.path << ": " << line.text;
    }
}

}  // namespace
}  // namespace vb
