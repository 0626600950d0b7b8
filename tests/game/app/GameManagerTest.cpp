/*
 * Drives the game from scene to scene and checks what is booked in the user data, which session
 * files survive and which transition is picked. The first two tests call the manager straight
 * after Launch and read the results at once; the later ones begin a run with StartRun and let the
 * scheduler advance until RunTo finds the wanted scene at rest. User data carries over between
 * scenes, while scene pointers are fetched again after an arrival, since they belong to the scene
 * active at that moment.
 */
#include "game/app/GameManager.h"

#include <gtest/gtest.h>

#include "game/app/EndScene.h"
#include "game/app/LoadingScenesCtrl.h"
#include "game/app/TitleScene.h"
#include "game/stage/StageSessionFiles.h"
#include "game/stageselect/StageSelectScene.h"
#include "tests/game/app/FlowFixture.h"

namespace vb {
namespace {

using test::FlowFixture;

// Writes a minimal JSON object to the three session files, enough for tests that only ask whether
// they exist. A failed ASSERT_TRUE leaves just this helper, so the calling test would run on.
void WriteSessionFiles(FlowFixture& f) {
    for (const std::string& file :
         {f.game_data->Stage_session_save_file(), f.game_data->User_session_save_file(),
          f.game_data->Opponent_session_save_file()}) {
        ASSERT_TRUE(f.fs.WriteFile(file, "{}"));
    }
}

TEST(GameManagerTest, TheSavedStageKeepsItsFilesAnotherStageDeletesThem) {
    FlowFixture f;
    f.Launch();
    WriteSessionFiles(f);
    // Marks stage 0 as the saved one, so going to stage 0 continues it and the files stay; going
    // to stage 1 afterwards deletes them.
    f.User().Current_stage(0);
    f.GM().GoToStageSessionScene(0);
    EXPECT_TRUE(f.fs.Exists(f.game_data->Stage_session_save_file()));
    EXPECT_EQ(f.GM().Destination_scene(), "Stage0");

    f.GM().GoToStageSessionScene(1);
    EXPECT_FALSE(f.fs.Exists(f.game_data->Stage_session_save_file()));
    EXPECT_FALSE(f.fs.Exists(f.game_data->Opponent_session_save_file()));
    EXPECT_EQ(f.User().Current_stage(), 1);

    // The starting-skill screen of another stage deletes them too and remembers the stage.
    WriteSessionFiles(f);
    f.GM().GoToStartingSkillsScene(0);
    EXPECT_FALSE(f.fs.Exists(f.game_data->User_session_save_file()));
    // No stage session is current now; the chosen stage is held apart, in
    // Is_in_starting_skills_stage.
    EXPECT_EQ(f.User().Current_stage(), -1);
    EXPECT_EQ(f.GM().Is_in_starting_skills_stage(), 0);
}

TEST(GameManagerTest, ANewChapterUnlocksItsStageAndChapterOnce) {
    FlowFixture f;
    f.Launch();
    // A non-zero value to begin with, so that the reset to 0 below can be seen.
    f.User().Stage_story_index(2);
    f.GM().GoToDialogueScene(f.game_data->_main_story_events[0]);
    // Chapter 0 of the fixture has _unlock_main 1 and _unlock_stage 0, which is where the next
    // index 1 and the game progress 0 come from.
    f.GM().AddMainStoryProgress();
    EXPECT_EQ(f.User().Current_main_story_index(), 0);
    EXPECT_EQ(f.User().Next_Main_story_index(), 1);
    EXPECT_EQ(f.User().Game_progress(), 0);
    EXPECT_EQ(f.User().Stage_story_index(), 0);
    EXPECT_TRUE(f.log.Contains("Add Main_story_Progress:1"));
    EXPECT_TRUE(f.log.Contains("Add Game Progress:0"));

    // Seen once, the same chapter books nothing again.
    f.User().Stage_story_index(1);
    f.GM().GoToDialogueScene(f.game_data->_main_story_events[0]);
    EXPECT_FALSE(f.GM().DisplayNewMainStory());
    f.GM().AddMainStoryProgress();
    // Still the 1 set above: the first showing reset this index to 0, the replay leaves it alone.
    EXPECT_EQ(f.User().Stage_story_index(), 1);
    // The log capture spans the whole test, so the one entry counted is that of the first showing.
    EXPECT_EQ(f.log.Count("Add Game Progress:0"), 1u);
}

TEST(GameManagerTest, AFirstRunGoesThroughItsFirstChapterToTheMapThenAReplayChangesNothing) {
    FlowFixture f;
    f.Launch();
    f.GM().StartRun(std::string(SceneTags::TITLE));
    ASSERT_TRUE(f.RunTo(SceneTags::TITLE));
    auto* title = dynamic_cast<TitleScene*>(f.game->scenes().ActiveScene());
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->title.TapArea.Submit());
    // The chapter's script is missing: it is logged and the flow goes on.
    ASSERT_TRUE(f.RunTo(SceneTags::STAGE_SELECT));
    EXPECT_TRUE(f.log.Contains("Story FlowFixture_Missing0 is skipped"));
    EXPECT_EQ(f.User().Game_progress(), 0);
    EXPECT_EQ(f.User().Current_main_story_index(), 0);

    auto* select = dynamic_cast<StageSelectScene*>(f.game->scenes().ActiveScene());
    ASSERT_NE(select, nullptr);
    auto& chapter0 = *select->stageSelect.MainStoryBtns[0];
    EXPECT_FALSE(chapter0._newStory);
    EXPECT_EQ(chapter0.Title.text, "序章");
    // The next story index is already 1 here, but that alone does not enable the chapter's button.
    EXPECT_FALSE(select->stageSelect.MainStoryBtns[1]->Btn.enabled);
    // A chapter already seen takes two presses, its button and then PlayBtn; in the next test a
    // new chapter starts from its button alone.
    chapter0.Btn.Submit();
    ASSERT_TRUE(chapter0.PlayBtn.Submit());
    EXPECT_TRUE(f.GM().Replay_story_at_stageselect());
    // The map is already the active scene, so its name cannot tell a completed replay from one not
    // yet begun; that rests on the FinishedTransition check in RunTo.
    ASSERT_TRUE(f.RunTo(SceneTags::STAGE_SELECT));
    EXPECT_EQ(f.User().Next_Main_story_index(), 1);
    EXPECT_EQ(f.User().Game_progress(), 0);
}

TEST(GameManagerTest, TheLastChapterLeadsToTheCreditsWhichReturnToTheMapAt820) {
    FlowFixture f;
    f.Launch();
    // Sets by hand a state in which chapter 1 was the last one seen, so that chapter 2, the last,
    // shows as new.
    f.User().Game_progress(1);
    f.User().Current_main_story_index(1);
    f.User().Next_Main_story_index(3);
    f.GM().StartRun(std::string(SceneTags::STAGE_SELECT));
    ASSERT_TRUE(f.RunTo(SceneTags::STAGE_SELECT));
    auto* select = dynamic_cast<StageSelectScene*>(f.game->scenes().ActiveScene());
    ASSERT_TRUE(select->stageSelect.MainStoryBtns[2]->_newStory);
    select->stageSelect.MainStoryBtns[2]->Btn.Submit();
    ASSERT_TRUE(f.RunTo(SceneTags::END));
    EXPECT_EQ(f.User().Current_main_story_index(), 2);
    auto* end = dynamic_cast<EndScene*>(f.game->scenes().ActiveScene());
    ASSERT_NE(end, nullptr);
    ui::Node& credits = end->credits.Credits;
    // Waits for the change of destination, not for the map itself: credits refers into the end
    // scene and has to be read before that scene is replaced.
    ASSERT_TRUE(f.game->scheduler().RunUntil(
        [&] { return f.GM().Destination_scene() != "EndScene"; }, 120, 0.05));
    EXPECT_EQ(f.GM().Destination_scene(), SceneTags::STAGE_SELECT);
    // The position is sampled in steps of 0.05 s and may pass 820 within a step, hence a range and
    // not an exact value.
    EXPECT_GE(credits.position().y, 820);
    EXPECT_LT(credits.position().y, 830);
    ASSERT_TRUE(f.RunTo(SceneTags::STAGE_SELECT));
}

TEST(GameManagerTest, TransitionsPickTheirAnimationsAndTheMapToSkillsKeepsTheMusic) {
    struct Case {
        std::string_view from, to, out, in;
        bool keeps;
    };
    // The pair decides, not the target alone: DialogueScene is entered with a fade-out from Title
    // but a downscale from StageSelect, and a stage fades in from StartingSkillsScene but upscales
    // from DialogueScene.
    const Case cases[] = {
        {"Title", "DialogueScene", "LoadingScenes_FadeOut", "LoadingScenes_FadeIn", false},
        {"StageSelect", "DialogueScene", "LoadingScenes_Downscale", "LoadingScenes_FadeIn", false},
        {"DialogueScene", "Stage0", "LoadingScenes_FadeOut", "LoadingScenes_Upscale", false},
        {"DialogueScene", "EndScene", "LoadingScenes_FadeOut", "LoadingScenes_FadeIn", false},
        {"StageSelect", "StartingSkillsScene", "LoadingScenes_FadeOut", "LoadingScenes_FadeIn",
         true},
        {"StartingSkillsScene", "StageSelect", "LoadingScenes_FadeOut", "LoadingScenes_FadeIn",
         true},
        {"StartingSkillsScene", "Stage1", "LoadingScenes_FadeOut", "LoadingScenes_FadeIn", false},
    };
    for (const Case& c : cases) {
        const auto t = LoadingScenesCtrl::GetTransitionType(c.from, c.to);
        EXPECT_EQ(t.out, c.out) << c.from << " to " << c.to;
        EXPECT_EQ(t.in, c.in) << c.from << " to " << c.to;
        EXPECT_EQ(LoadingScenesCtrl::KeepsMusic(c.from, c.to), c.keeps) << c.from << " to " << c.to;
    }

    FlowFixture f;
    f.Launch();
    f.User().Game_progress(0);
    f.User().Played_progress(0);
    f.GM().StartRun(std::string(SceneTags::STAGE_SELECT));
    f.game->bgm().ChangeBGMOnSceneLoaded(SceneTags::STAGE_SELECT);
    ASSERT_TRUE(f.RunTo(SceneTags::STAGE_SELECT));
    f.GM().GoToStartingSkillsScene(0);
    float lowest = 1;
    ASSERT_TRUE(f.game->scheduler().RunUntil(
        [&] {
            // Sampled at each check, because a dip that recovered before the arrival would not
            // show in a single look at the end.
            lowest = std::min(lowest, f.game->bgm().GetVolume());
            return f.game->scenes().ActiveSceneName() == SceneTags::STARTING_SKILLS &&
                   f.GM().FinishedTransition();
        },
        10, 0.05));
    EXPECT_EQ(lowest, 1.0f);
    EXPECT_EQ(f.game->bgm().CurrentClip(), "StageSelect");
    // Into the stage the music fades.
    f.GM().GoToStageSessionScene(0);
    f.game->scheduler().RunFor(0.35);
    EXPECT_EQ(f.game->bgm().GetVolume(), 0.0f);
}

}  // namespace
}  // namespace vb
