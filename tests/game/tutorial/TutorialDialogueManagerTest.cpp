#include "game/tutorial/TutorialDialogueManager.h"

#include <gtest/gtest.h>

#include "tests/game/tutorial/TutorialFixture.h"

namespace vb::test {
namespace {

struct TutorialDialogueManagerTest : TutorialFixture {
    TutorialDialogueManagerTest() {
        ended = Box().OnDialogueEndedEvent.Subscribe([this] { ++ends; });
        shown = Box().OnLineIdxShownEvent.Subscribe([this](int i) { lines.push_back(i); });
    }
    void Start(std::vector<std::string> text) {
        // The fixture owns the activity, so it stays alive while the test steps the box through
        // it. Starting again destroys the previous one.
        activity = std::make_unique<LinesActivity>(std::move(text));
        Box().StartDialogue(*activity);
    }
    bool Hint() { return Box().HintBtn.activeSelf(); }

    std::unique_ptr<LinesActivity> activity;
    int ends = 0;
    std::vector<int> lines;
    Subscription ended, shown;
};

TEST_F(TutorialDialogueManagerTest, TypesOneUnitAtATimeAndEndsAfterTheLastUnmarkedLine) {
    Start({"甲乙丙", "丁"});
    EXPECT_EQ(BoxText(), "甲");
    EXPECT_TRUE(log.Contains("甲乙丙"));
    // The first unit appears at once and another after each printSpeed seconds, so one and a half
    // intervals show exactly two units.
    Run(Box().printSpeed * 1.5);
    EXPECT_EQ(BoxText(), "甲乙");
    TypeOut();
    EXPECT_EQ(BoxText(), "甲乙丙");
    EXPECT_TRUE(Hint());
    EXPECT_EQ(ends, 0);

    Box().Next();
    EXPECT_FALSE(Hint());
    // No tap is needed: the last line carries no marker, so the dialogue ends as soon as it is
    // typed, and the hint for a further tap stays off.
    TypeOut();
    EXPECT_EQ(BoxText(), "丁");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Hint());
    EXPECT_TRUE(log.Contains("End Dialogue"));
    EXPECT_EQ(lines, (std::vector<int>{0, 1}));
    // Taps pass once it has ended.
    EXPECT_FALSE(Box().ClickDetection.node().activeInHierarchy());
}

TEST_F(TutorialDialogueManagerTest, ATapWhileTypingShowsTheLineAndTheNextTapGoesOn) {
    Start({"甲乙丙", "丁戊"});
    Box().Next();
    EXPECT_EQ(BoxText(), "甲乙丙");
    EXPECT_TRUE(Hint());
    // The index already points at the next line while the completed one is still being read.
    EXPECT_EQ(Box().sentenceID, 1);
    Run(1);
    EXPECT_EQ(BoxText(), "甲乙丙");  // the stopped typing does not come back

    Box().Next();
    EXPECT_EQ(BoxText(), "丁");
    // A tap during the last line: it ends on the tap after, not at once.
    Box().Next();
    EXPECT_EQ(BoxText(), "丁戊");
    // Time alone does not end a dialogue whose last line was completed by a tap.
    Run(1);
    EXPECT_EQ(ends, 0);
    Box().Next();
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialDialogueManagerTest, MarkersEndTheDialogueAndStopKeepsTheBoxWhileHideHidesIt) {
    struct Case {
        const char* marker;
        bool boxShown;
    };
    for (const Case& c : {Case{"STOP", true}, Case{"HIDE", false}}) {
        SCOPED_TRACE(c.marker);
        lines.clear();
        ends = 0;
        Start({"甲", c.marker});
        TypeOut();
        EXPECT_EQ(ends, 0);
        EXPECT_TRUE(Hint());
        Box().Next();
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(lines, (std::vector<int>{0, 1}));
        EXPECT_EQ(Box().Dialogue.activeSelf(), c.boxShown);
        EXPECT_EQ(BoxText(), "甲");
    }
}

// A box left up while the lesson waits on an element elsewhere keeps a tap to itself: a
// second tap on it must not open the board's scroll view below, which would switch off
// the very buttons the lesson asks for.
TEST_F(TutorialDialogueManagerTest, ATapOnABoxWaitingOnAnotherElementStaysOnTheBox) {
    User().SceneScrollDetect.SetActive(true);
    Start({"甲", "STOP"});
    TypeOut();
    Box().Next();
    ASSERT_EQ(ends, 1);
    ASSERT_TRUE(Box().Dialogue.activeInHierarchy());
    Tap(Box().Dialogue);
    EXPECT_TRUE(User().SceneScrollDetect.activeSelf());
}

// The box types at the text speed of the player's settings; instant shows the line whole at
// once and still goes on by itself after the last line, as a typed one does.
TEST_F(TutorialDialogueManagerTest, TypesAtTheTextSpeedOfTheSettings) {
    using Speed = PlayerSettings::TextSpeed;
    std::vector<double> typing;
    for (Speed speed : {Speed::Slow, Speed::Normal, Speed::Fast, Speed::Instant}) {
        SCOPED_TRACE(static_cast<int>(speed));
        auto v = game->playerSettings().Get();
        v.text_speed = speed;
        game->playerSettings().Set(v);
        std::vector<std::string> errors;
        scene.reset();
        scene = StageScene::Create(*game, errors);
        ASSERT_NE(scene, nullptr);
        scene->userAutopilot().SetEnabled(false);
        int ended = 0;
        Subscription end = Box().OnDialogueEndedEvent.Subscribe([&] { ++ended; });
        Start({"甲乙丙丁戊"});
        EXPECT_EQ(BoxText(), speed == Speed::Instant ? "甲乙丙丁戊" : "甲");
        EXPECT_EQ(ended, 0);
        const double start = game->scheduler().Now();
        ASSERT_TRUE(game->scheduler().RunUntil([&] { return ended == 1; }, 5, 0.001));
        typing.push_back(game->scheduler().Now() - start);
    }
    EXPECT_GT(typing[0], typing[1]);
    EXPECT_GT(typing[1], typing[2]);
    EXPECT_GT(typing[2], typing[3]);
}

}  // namespace
}  // namespace vb::test
