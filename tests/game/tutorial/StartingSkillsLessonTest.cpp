/*
 * Follows the starting skills lesson through the real scene flow: stage select, the skills screen,
 * back, and in again. The first visit must hold the lesson back until the entry transition is
 * over, frame the title plate and record the lesson when its dialogue ends. The second visit finds
 * that record and must show nothing.
 */
#include <gtest/gtest.h>

#include "game/abilities/StartingSkillsManager.h"
#include "game/app/GameManager.h"
#include "game/app/StartingSkillsScene.h"
#include "game/tutorial/TutorialAgent_StartingSkills.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/app/FlowFixture.h"

namespace vb {
namespace {

using test::FlowFixture;

StartingSkillsScene* SkillsScene(FlowFixture& f) {
    // Null while another scene is active, which lets the test use it as a wait condition.
    return dynamic_cast<StartingSkillsScene*>(f.game->scenes().ActiveScene());
}

TEST(StartingSkillsLesson, IsTaughtAfterTheEntryTransitionOnTheTitlePlateAndOnlyOnce) {
    FlowFixture f;
    f.Launch();
    f.User().Game_progress(0);
    f.User().Played_progress(0);
    f.GM().StartRun(std::string(SceneTags::STAGE_SELECT));
    ASSERT_TRUE(f.RunTo(SceneTags::STAGE_SELECT));
    f.GM().GoToStartingSkillsScene(0);
    // Waits only until the scene object is active, which happens before the transition finishes;
    // that gap is what the next checks look at.
    ASSERT_TRUE(f.game->scheduler().RunUntil([&] { return SkillsScene(f) != nullptr; }, 10, 0.05));
    StartingSkillsScene& scene = *SkillsScene(f);
    // The screen is up but still coming in: no lesson yet.
    ASSERT_FALSE(f.GM().FinishedTransition());
    EXPECT_EQ(scene.lesson().previousTutorial, nullptr);

    ASSERT_TRUE(f.RunTo(SceneTags::STARTING_SKILLS));
    f.game->scheduler().RunFor(0.1);
    EXPECT_EQ(scene.lesson().previousTutorial, &scene.lesson().startinSkillsActivity);
    TutorialManager& tm = scene.tutorial();
    ASSERT_EQ(tm.HighlightCount(), 1u);
    const Vector2 plate = scene.skills().TitlePlate.size();
    // The margin is added once to each dimension, so it is the total for both sides.
    EXPECT_EQ(tm.TeachImage.child(1)->size(), (Vector2{plate.x + TutorialManager::kGlowMargin,
                                                       plate.y + TutorialManager::kGlowMargin}));
    TutorialDialogueManager& box = tm.dialogue();
    int ended = 0;
    Subscription end = box.OnDialogueEndedEvent.Subscribe([&] { ++ended; });
    // The limit on taps makes a dialogue that never ends fail the checks below instead of hanging
    // the test.
    for (int tap = 0; tap < 20 && ended == 0; ++tap) {
        f.game->scheduler().RunFor(5);
        // Asked again because the last line may end the dialogue by itself while time runs; no tap
        // is sent after that.
        if (ended == 0) box.Next();
    }
    EXPECT_TRUE(f.game->userData().CheckTutorialRecord(TutorialType::STARTING_SKILLS));
    EXPECT_TRUE(f.log.Contains("DONE STARTING_SKILLS"));
    EXPECT_EQ(tm.HighlightCount(), 0u);

    // Recorded: the next visit teaches nothing.
    scene.skills().ReturnToStageSelect();
    ASSERT_TRUE(f.RunTo(SceneTags::STAGE_SELECT));
    f.GM().GoToStartingSkillsScene(0);
    ASSERT_TRUE(f.RunTo(SceneTags::STARTING_SKILLS));
    f.game->scheduler().RunFor(1);
    // Looked up afresh, since the reference taken above belongs to the first visit's scene.
    EXPECT_EQ(SkillsScene(f)->lesson().previousTutorial, nullptr);
    EXPECT_FALSE(SkillsScene(f)->tutorial().TeachImage.activeSelf());
}

}  // namespace
}  // namespace vb
