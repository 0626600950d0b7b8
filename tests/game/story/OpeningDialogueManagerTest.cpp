#include "game/story/OpeningDialogueManager.h"

#include "tests/game/story/StoryFixture.h"

namespace vb::test {
namespace {

class OpeningDialogueManagerTest : public StoryFixture {
  protected:
    void SetUp() override {
        odm.printSpeed = 0.125f;
        odm.OnDialogueEndedEvent.Add([this] { ++ended; });
    }
    void Tap() { odm.ClickDetection->Press(); }
    // The head jump started by the line just shown.
    bool Jumped() const {
        const Animator& jump = odm.HeadAnimator();
        return jump.CurrentState() == OpeningDialogueManager::kHeadJump && jump.StateTime() == 0;
    }
    bool HeadShown() const { return odm.SpeakerHead->node().activeSelf(); }

    OpeningDialogueManager odm{scheduler, content, templates, screen.get()};
    int ended = 0;
};

TEST_F(OpeningDialogueManagerTest, MissingBriefingIsReportedSoTheStageCanGoOn) {
    EXPECT_FALSE(odm.ReadStoryFile("OpeningDialogueFiles/Stage9_Opening"));
    EXPECT_TRUE(log.Contains("Failed to load story"));
}

TEST_F(OpeningDialogueManagerTest, AnimationThenLinesWhoseHeadJumpsOnlyForANewSpeaker) {
    ASSERT_TRUE(odm.ReadStoryFile("OpeningDialogueFiles/Briefing"));
    odm.PlayStartStageAnimation();
    const ui::Node& start = *screen->Find("OpeningDialogue/StartStage");
    EXPECT_TRUE(start.activeSelf());
    EXPECT_FALSE(odm.Dialogue->activeSelf());
    // Stops 0.05 seconds short of the animation's end and then passes it by as much, so the
    // dialogue must appear in that window and not earlier.
    scheduler.RunFor(StartStageAnimationCtrl::kSeconds - 0.05, 0.01);
    EXPECT_FALSE(odm.Dialogue->activeSelf());
    scheduler.RunFor(0.1, 0.01);
    EXPECT_FALSE(start.activeSelf());
    ASSERT_TRUE(odm.Dialogue->activeSelf());

    EXPECT_EQ(odm.SpeakerName->text, "岳希德");
    EXPECT_EQ(odm.SpeakerHead->sprite, "Sprites/Characters/Heads/Head_Sid");
    EXPECT_TRUE(HeadShown());
    // Jumped() would not do here, because the clock may have moved on since the line appeared.
    EXPECT_EQ(odm.HeadAnimator().CurrentState(), OpeningDialogueManager::kHeadJump);
    EXPECT_TRUE(log.Contains("第一句。"));  // each sentence is logged as it is typed

    struct Shown {
        const char* speaker;
        bool head;
        bool jump;
    };
    // A repeated speaker does not jump. A line without a speaker hides the head but does not count
    // as a change, so 岳希德 comes back without a jump; 博魯多 is new and jumps.
    for (const Shown& line : {Shown{"岳希德", true, false}, Shown{"", false, false},
                              Shown{"岳希德", true, false}, Shown{"博魯多", true, true}}) {
        SCOPED_TRACE(line.speaker);
        Tap();  // the sentence whole
        Tap();
        EXPECT_EQ(odm.SpeakerName->text, line.speaker);
        EXPECT_EQ(HeadShown(), line.head);
        EXPECT_EQ(Jumped(), line.jump);
        scheduler.RunFor(0.5, 0.01);
    }
    EXPECT_EQ(odm.SpeakerHead->sprite, "Sprites/Characters/Heads/Head_Boruto");
    Tap();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(odm.Removed());
    EXPECT_EQ(screen->childCount(), 0u);
}

TEST_F(OpeningDialogueManagerTest, EndButtonContinuesAtOnce) {
    // Nine characters take a full second to type after the first, so the button is pressed
    // mid-sentence and the two seconds below outlast any typing step left behind.
    odm.SetStoryText("1,岳希德\n岳希德,很長很長的一句話。\n岳希德,下一句。\n", "Test");
    odm.StartDialogue();
    EXPECT_TRUE(odm.EndBtn->Press());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(odm.Removed());
    odm.Next();
    odm.Skip();
    scheduler.RunFor(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(OpeningDialogueManagerTest, SkipShowsEachLineWholeATenthOfASecondApart) {
    odm.SetStoryText("0\n甲,一二三\n乙,四五六\n", "Test");
    odm.StartDialogue();
    odm.Skip();
    scheduler.Tick(0.125);
    EXPECT_EQ(odm.TextContent->text, "一二三");
    scheduler.Tick(0.1);
    EXPECT_EQ(odm.TextContent->text, "四五六");
    scheduler.Tick(0.1);
    EXPECT_EQ(ended, 1);
}

TEST_F(OpeningDialogueManagerTest, DamagedLinesAreLoggedAndPassedOver) {
    odm.SetStoryText("3,岳希德,路人\n只有一欄\n岳希德,好。\n", "Test");
    odm.StartDialogue();
    EXPECT_EQ(odm.SpeakerName->text, "岳希德");
    EXPECT_EQ(odm.TextContent->text, "好");
    // 路人 has no head picture and is left out of the list, which does not stop the rest.
    EXPECT_EQ(odm.Heads.size(), 1u);
    const std::string problems = Problems();
    EXPECT_NE(problems.find("Test line 1: counts 3 names but lists 2"), std::string::npos);
    EXPECT_NE(problems.find("no head for \"路人\""), std::string::npos);
    EXPECT_NE(problems.find("Test line 2: a line needs a speaker and a sentence"),
              std::string::npos);
}

}  // namespace
}  // namespace vb::test
