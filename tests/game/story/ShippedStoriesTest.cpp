/*
 * Gathers script paths from the content data and plays the scripts in two ways. StoryTranscript
 * runs them all, story and opening alike, and a log line of any level but Info fails the test.
 * StorySlips then taps through the story scripts on a DialogueManager and judges each step as it
 * is announced, while the portraits stand as that line set them. The last test feeds it a script
 * with known slips, to show that the checks themselves report.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/audio/BGM_TAGS.h"
#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"
#include "game/data/StageData.h"
#include "game/story/DialogueManager.h"
#include "game/story/StoryBG.h"
#include "game/story/StoryTranscript.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Templates.h"
#include "tests/game/story/StoryFixture.h"

// Every script the content names is shipped and plays to its end without a problem, so a
// misspelt file name or a damaged line is caught before a player meets it.
namespace vb::test {
namespace {

struct NamedScript {
    std::string path;
    StoryTranscript::Kind kind;
};

// A path is the content's directory plus its file name. Nothing removes duplicates, so a script
// named by two events is played twice.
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
        // New for each script and made before the load, so a log line is blamed on the script that
        // caused it.
        LogCapture log;
        const std::optional<std::string> text = resources.LoadText(script.path);
        ASSERT_TRUE(text) << script.path << " is named by the content but not shipped";
        const auto result =
            StoryTranscript::Play(*text, script.path, script.kind, resources, templates);
        EXPECT_TRUE(result.ended) << script.path;
        for (const LogLine& line : log.lines())
            EXPECT_EQ(line.level, LogLevel::Info) << script.path << ": " << line.text;
    }
}

// 無 counts as a name because it is the word that stops the music. Otherwise the clip must match
// one of the constants exactly.
bool IsMusic(const std::string& clip) {
    const std::string_view named[] = {BGM_TAGS::TITLE,   BGM_TAGS::STAGESELECT,
                                      BGM_TAGS::VICTORY, BGM_TAGS::DEFEAT,
                                      BGM_TAGS::ALARM,   BGM_TAGS::BEFOREVOTING};
    return clip == "無" || std::ranges::find(BGM_TAGS::STAGE, clip) != BGM_TAGS::STAGE.end() ||
           std::ranges::find(named, clip) != std::end(named);
}

// Plays a script to its end as a player tapping through it would, and answers the slips a
// player would meet: anything the dialogue logs, music the game has no clip name for, a
// background whose picture is not shipped, and a speaker whose portrait is listed but not lit.
class StorySlips : public StoryFixture {
  protected:
    std::vector<std::string> Faults(std::string_view text, const std::string& source) {
        std::vector<std::string> faults;
        // A clock and screen of its own, so nothing one script left running reaches the next.
        Scheduler clock;
        Tweener tweens(clock);
        BGMPlayer music;
        auto stage = ui::Node::Create("Screen");
        // Built after the clock, tweens, music and screen it is given, and so destroyed before
        // them.
        DialogueManager dm(clock, tweens, assets, templates, stage.get(), &music);
        dm.SetStoryText(text, source);
        // Added before StartDialogue, which already runs the steps up to the first wait.
        dm.OnStoryStepEvent.Add([&](const StoryStep& step) {
            const std::string fault = Fault(dm, step);
            if (!fault.empty()) faults.push_back(fmt::format("line {}: {}", step.line, fault));
        });
        dm.StartDialogue();
        // 100000 ticks of 0.05 allow 5000 seconds of dialogue; a script that never ends is
        // reported instead of looping on.
        for (int frame = 0; frame < 100000 && !dm.Ended(); ++frame) {
            if (dm.WaitingForTap()) dm.ClickDetection->Submit();
            clock.Tick(0.05);
        }
        if (!dm.Ended()) faults.push_back("did not end");
        for (const LogLine& line : log.lines()) {
            if (line.level != LogLevel::Info) faults.push_back(line.text);
        }
        log.Clear();
        return faults;
    }

    // Picks the column that matters for each kind. Columns are read without a size check, so a
    // step must carry those its kind needs.
    std::string Fault(const DialogueManager& dm, const StoryStep& step) const {
        const auto& c = step.columns;
        switch (step.kind) {
            case StoryStepKind::Music:
                return IsMusic(c[1]) ? "" : "no music named " + c[1];
            case StoryStepKind::Crossfade:
                return MissingPicture(c[1]);
            case StoryStepKind::Background:
                return MissingPicture(c[0]);
            case StoryStepKind::Dialogue:
                return OffScreen(dm, c[2]);
            default:
                return "";
        }
    }

    std::string MissingPicture(const std::string& key) const {
        const auto picture = StoryBG::Picture(key);
        // 黑屏 is the plain black screen, with no file to look for.
        if (key == "黑屏" || !picture) return "";  // an unknown key is logged by the dialogue
        const std::string path = std::string(StoryBG::kBGRoot) + std::string(*picture);
        return assets.Exists(path, ResourceKind::Picture) ? "" : "no picture " + path;
    }

    // A speaker who is not in the list, such as the empty name of narration, has no portrait to
    // light and passes. For a listed one any lit slot will do, since lighting goes by display
    // name.
    static std::string OffScreen(const DialogueManager& dm, const std::string& speaker) {
        const bool listed = std::ranges::any_of(
            dm.characterPortraits, [&](const auto& cp) { return cp->display_name == speaker; });
        const bool lit =
            std::ranges::any_of(dm.portraitCtrls, [](const auto& ctrl) { return ctrl->IsLit(); });
        return listed && !lit ? speaker + " speaks off screen" : "";
    }
};

TEST_F(StorySlips, NoShippedStoryHasOne) {
    const auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(content.ok());
    for (const NamedScript& script : ScriptsOf(*content.data)) {
        if (script.kind != StoryTranscript::Kind::Story) continue;
        const std::optional<std::string> text = assets.LoadText(script.path);
        ASSERT_TRUE(text) << script.path;
        EXPECT_EQ(Faults(*text, script.path), std::vector<std::string>{});
    }
}

TEST_F(StorySlips, EachIsNamedWithItsLine) {
    const auto faults = Faults(
        "2,岳希德,博魯多\n2,希伊村,希伊材\n"
        "BGM,Stage9,淡入\n希伊村,,,,,,,,,\n"
        ",,岳希德,好。,岳希德,0,,,,\n"
        ",,博魯多,我在畫面外。,岳希德,0,,,,\n"
        ",,岳希得,我是誰？,岳希得,0,,,,\n",
        "Slips");
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "line 3: no music named Stage9",
                          "line 6: 博魯多 speaks off screen",
                          "Slips line 2: no picture for background \"希伊材\"",
                          "Character Portrait of 岳希得 does not exists.",
                      }));
}

}  // namespace
}  // namespace vb::test
