/*
 * Starts a whole stage scene and checks which lessons come before or with the first player turn,
 * given the lessons the saved record already holds. Open sets the record, starts listening for
 * turns and only then starts the scene, so each test sees the opening from its first event. The
 * tests then compare the agent's previousTutorial with the lesson expected on screen, and the
 * turns gathered in who with the expected order. Without the countdown lesson the first turn waits
 * for three lessons; with it the turn begins at once.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/tutorial/TutorialAgent_StageStart.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace vb::test {
namespace {

struct StageBeginTutorialTest : TutorialFixture {
    // A new run whose record holds exactly the given lessons.
    void Open(std::initializer_list<TutorialType> record, bool autopilot = false) {
        Launch(false);
        scene->userAutopilot().SetEnabled(autopilot);
        // The reference reaches the stored data itself, so assign replaces whatever an earlier
        // Open in the same test left recorded. It has to come before Start, where the opening
        // lessons are picked.
        auto& kept = game->userData().Data().TutorialRecord();
        kept.assign(record.begin(), record.end());
        // Subscribed before Start so that a turn beginning during the opening is caught too. The
        // parameter hides the member of the same name, hence this->who.
        turns = SM().OnPlayersTurnEvent.Subscribe([this](int who) { this->who.push_back(who); });
        // A failed ASSERT leaves only this helper; the test that called Open carries on.
        ASSERT_TRUE(scene->Start());
        Run(0.5);
    }
    TutorialAgent_StageStart& Agent() { return TM().stageStart(); }

    std::vector<int> who;
    Subscription turns;
};

TEST_F(StageBeginTutorialTest, WithoutTheCountdownLessonTheThreeLessonsComeBeforeTheFirstTurn) {
    Open({});
    EXPECT_EQ(Agent().previousTutorial, &Agent().countdownActivity);
    EXPECT_TRUE(log.Contains("目前距離投票還有10天"));
    EXPECT_TRUE(who.empty());
    // The box leaves the counter it talks about in view.
    const ui::Node& box = Box().Dialogue;
    const ui::Node& counter = *TM().screen.countdown;
    const Vector2 b = box.WorldTransform().Apply({}), c = counter.WorldTransform().Apply({});
    // Two boxes are clear of each other once their centres are at least half the summed sizes
    // apart on one axis: widths of 400 and 100 need 250 points across, or the heights the same
    // way.
    EXPECT_TRUE(std::abs(b.x - c.x) >= (box.size().x + counter.size().x) / 2 ||
                std::abs(b.y - c.y) >= (box.size().y + counter.size().y) / 2);
    ReadToEnd();
    EXPECT_EQ(Agent().previousTutorial, &Agent().popularityActivity);
    EXPECT_EQ(TM().HighlightCount(), 1u);
    const auto at = [](const ui::Node* n) { return n->WorldTransform().Apply({}); };
    // Child 0 is there permanently, so the first highlight is child 1. It is compared with the
    // plate's world position because the two nodes have different parents.
    EXPECT_EQ(TM().TeachImage.child(1)->position(), at(TM().screen.popPlate));
    ReadToEnd();
    EXPECT_EQ(Agent().previousTutorial, &Agent().moneyActivity);
    EXPECT_EQ(TM().TeachImage.child(1)->position(), at(TM().screen.moneyPlate));
    EXPECT_TRUE(who.empty());
    ReadToEnd();
    for (auto type : {TutorialType::COUNTDOWN, TutorialType::POPULATARITY, TutorialType::MONEY})
        EXPECT_TRUE(Recorded(type));
    EXPECT_EQ(DoneLines(),
              (std::vector<std::string>{"DONE COUNTDOWN", "DONE POPULATARITY", "DONE MONEY"}));
    EXPECT_EQ(who, (std::vector<int>{0}));
    EXPECT_FALSE(TM().StageBeginTutorialEndEvent.HasListeners());
}

TEST_F(StageBeginTutorialTest, WithTheCountdownLessonTheTurnStartsAtOnceWithTheRollLesson) {
    Open({TutorialType::COUNTDOWN});
    EXPECT_EQ(who, (std::vector<int>{0}));
    EXPECT_FALSE(Recorded(TutorialType::MONEY));
    EXPECT_EQ(Agent().previousTutorial, &Agent().rollDiceActivity);
    TypeOut();
    EXPECT_EQ(BoxText(), "那麼開始掃街拜票吧！\n擲骰子決定移動步數。");
    // The dialogue ends after its one line, the lesson only with the roll.
    EXPECT_FALSE(Recorded(TutorialType::ROLL_DICE));
    EXPECT_FALSE(User()._taught_rolldice);
    ASSERT_TRUE(User().RollDiceBtn.interactable);
    User().RollDiceBtn.Press();
    EXPECT_TRUE(Recorded(TutorialType::ROLL_DICE));
    EXPECT_TRUE(User()._taught_rolldice);
    EXPECT_FALSE(TM().TeachImage.activeSelf());
}

TEST_F(StageBeginTutorialTest, ARecordedRollLessonIsNotTaughtAgain) {
    Open({TutorialType::COUNTDOWN, TutorialType::ROLL_DICE});
    EXPECT_EQ(who, (std::vector<int>{0}));
    EXPECT_EQ(Agent().previousTutorial, nullptr);
    EXPECT_FALSE(TM().TeachImage.activeSelf());
}

TEST_F(StageBeginTutorialTest, OpeningOnTheOpponentsTurnTeachesNoRollLesson) {
    Open({TutorialType::COUNTDOWN, TutorialType::ROLL_DICE}, true);
    // The autopilot plays the user's turn, so the second entry in who is the opponent's turn
    // start.
    ASSERT_TRUE(RunUntil([&] { return who.size() == 2; }));
    // The session was saved at the opponent's turn start; the next run opens there.
    who.clear();
    // ROLL_DICE is left out of the record this time, so a missing roll lesson can only come from
    // the turn being the opponent's, not from its being known already.
    Open({TutorialType::COUNTDOWN}, true);
    EXPECT_EQ(who, (std::vector<int>{1}));
    ASSERT_TRUE(RunUntil([&] { return who.size() == 2; }));
    EXPECT_EQ(who.back(), 0);
    EXPECT_EQ(Agent().previousTutorial, nullptr);
    EXPECT_FALSE(Recorded(TutorialType::ROLL_DICE));
}

}  // namespace
}  // namespace vb::test
