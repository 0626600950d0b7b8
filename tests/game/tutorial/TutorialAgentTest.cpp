/*
 * Tests how an agent puts a lesson on screen and takes it down again, using small made-up lessons
 * in a real stage scene. TeachActivity opens the dialogue, adds a highlight for the lesson's
 * target and starts its pulse; the end of the dialogue, or a request for another lesson, records
 * the lesson and undoes all of that. The shade and the highlights share one parent node, with the
 * permanent child first, so the tests find the first highlight at child 1. Pulse checks depend on
 * time adding up across successive Run calls.
 */
#include "game/tutorial/TutorialAgent.h"

#include <gtest/gtest.h>

#include "tests/game/tutorial/TutorialFixture.h"

namespace vb::test {
namespace {

// Uses its own agent on the scene's tutorial manager. The first lesson has a target and so gets a
// highlight and a pulse; the second has none and gets only its dialogue.
struct TutorialAgentTest : TutorialFixture {
    TutorialAgentTest() {
        target = &UI().root().CreateChild("Target");
        target->SetPosition({300, -120});
        target->SetSize({80, 40});
        target->Add<ui::Image>().sprite = "Sprites/UI/Target";
        first.target = target;
    }
    std::size_t Highlights() { return TM().HighlightCount(); }

    TutorialAgent agent{scene->tutorial()};
    ui::Node* target = nullptr;
    LinesActivity first{{"甲", "STOP"}, TutorialType::STORY};
    LinesActivity second{{"乙"}, TutorialType::DESTINY};
};

TEST_F(TutorialAgentTest, ALessonShowsItsCopyAndPulseAndIsRecordedWhenItsDialogueEnds) {
    agent.TeachActivity(first);
    EXPECT_TRUE(TM().TeachImage.activeSelf());
    EXPECT_TRUE(Box().Dialogue.activeSelf());
    ASSERT_EQ(Highlights(), 1u);
    const ui::Node& glow = *TM().TeachImage.child(1);
    EXPECT_EQ(glow.position(), (Vector2{300, -120}));
    EXPECT_GT(glow.size().x, 80);
    // The scale climbs from 1 to 1.1 in 0.7 seconds and then falls again, so samples at 0.35, 0.7
    // and 1.05 seconds read 1.05, 1.1 and 1.05.
    Run(0.35);
    EXPECT_NEAR(target->scale().x, 1.05f, 0.01f);
    Run(0.35);
    EXPECT_NEAR(target->scale().x, 1.1f, 0.01f);
    Run(0.35);
    EXPECT_NEAR(target->scale().x, 1.05f, 0.01f);  // and back

    ReadToEnd();
    EXPECT_TRUE(Recorded(TutorialType::STORY));
    EXPECT_TRUE(log.Contains("DONE STORY"));
    EXPECT_EQ(Highlights(), 0u);
    EXPECT_EQ(target->scale(), (Vector2{1, 1}));
    EXPECT_FALSE(TM().TeachImage.activeSelf());
    EXPECT_FALSE(Box().Dialogue.activeSelf());
    EXPECT_EQ(agent.previousTutorial, nullptr);
    EXPECT_EQ(TM().ping_pong_id(), 1);
    // Lets more time pass to show that no leftover pulse step touches the scale after the reset.
    Run(1);
    EXPECT_EQ(target->scale(), (Vector2{1, 1}));
}

TEST_F(TutorialAgentTest, APulseBeatsAFewTimesThenRestsBeforeItBeatsAgainUntilStopped) {
    // One beat is a rise and a fall, each kPulseSeconds long, hence the factor of two.
    const double beats = TutorialManager::kPulseBeats * 2 * TutorialManager::kPulseSeconds;
    agent.TeachActivity(first);
    // Stops 0.35 seconds before the last beat ends, halfway down its fall. The next step lands
    // 0.05 seconds into the rest, where the scale must be exactly 1.
    Run(beats - 0.35);
    EXPECT_NEAR(target->scale().x, 1.05f, 0.01f);
    Run(0.4);
    EXPECT_EQ(target->scale(), (Vector2{1, 1}));
    // With the 0.05 seconds already rested, this leaves 0.45 seconds of rest. The 0.8 seconds that
    // follow therefore reach 0.35 seconds into the next round of beats.
    Run(TutorialManager::kPulseRestSeconds - 0.5);
    EXPECT_EQ(target->scale(), (Vector2{1, 1}));
    Run(0.8);
    EXPECT_GT(target->scale().x, 1.01f);
    // Stopped during a rest, it does not beat again.
    Run(beats);
    TM().StopPingPong();
    Run(TutorialManager::kPulseRestSeconds + 1);
    EXPECT_EQ(target->scale(), (Vector2{1, 1}));
}

TEST_F(TutorialAgentTest, AskingForAnotherLessonFinishesTheShownOneFirst) {
    int firstDone = 0;
    first._Done_Event.Add([&] { ++firstDone; });
    agent.TeachActivity(first);
    agent.TeachActivity(second);
    EXPECT_TRUE(Recorded(TutorialType::STORY));
    EXPECT_EQ(agent.previousTutorial, &second);
    EXPECT_EQ(agent.currentTutorial, &second);
    EXPECT_EQ(BoxText(), "乙");
    // The second lesson has no target, so a highlight here could only be one left over from the
    // first.
    EXPECT_EQ(Highlights(), 0u);
    ReadToEnd();
    EXPECT_TRUE(Recorded(TutorialType::DESTINY));
    // The finished lesson no longer listens to the dialogue.
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(DoneLines(), (std::vector<std::string>{"DONE STORY", "DONE DESTINY"}));
}

// Where a node comes in the drawing order, -1 when it is not drawn.
int DrawnAt(ui::UIModel& model, const ui::Node* node) {
    // A later place in the order means drawn on top. The -1 for a node that is not drawn lies
    // below every real place, so a missing node fails an "above the shade" check.
    const auto items = model.DrawOrder();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].node == node) return static_cast<int>(i);
    return -1;
}

TEST_F(TutorialAgentTest, AHighlightedPanelIsRaisedWholeAboveTheShadeAndTakesItsTaps) {
    ui::Node& panel = UI().root().CreateChild("Panel");
    panel.SetSize({400, 300});
    ui::Node& bg = panel.CreateChild("BG");
    bg.SetSize({400, 300});
    bg.Add<ui::Image>();
    ui::Node& title = panel.CreateChild("Title");
    title.Add<ui::Text>().text = "選區核心";
    ui::Node& confirm = panel.CreateChild("ConfirmBtn");
    confirm.SetPosition({0, -100});
    confirm.SetSize({200, 80});
    confirm.Add<ui::Image>();
    int pressed = 0;
    confirm.Add<ui::Button>().onClick.Add([&] { ++pressed; });
    ui::Node& label = confirm.CreateChild("Label");
    label.Add<ui::Text>().text = "確定";
    // Only the background is named as the target, yet its siblings, the title and the button, have
    // to rise with it.
    first.target = &bg;

    ui::UIModel& model = game->ui();
    const ui::Node* shade = TM().TeachImage.child(0);
    agent.TeachActivity(first);
    for (const ui::Node* part : {&bg, &title, &label})
        EXPECT_GT(DrawnAt(model, part), DrawnAt(model, shade)) << part->name();
    EXPECT_LT(DrawnAt(model, &label), DrawnAt(model, &Box().Dialogue));
    // The point is the centre of the confirm button, which the shade would cover if the panel had
    // not been raised.
    EXPECT_TRUE(model.Click({0, -100}));
    EXPECT_EQ(pressed, 1);

    agent.TeachActivity(second);  // ends the first: the panel goes back under the shade
    EXPECT_LT(DrawnAt(model, &title), DrawnAt(model, shade));
}

TEST_F(TutorialAgentTest, HighlightHandlesStayValidWhenOthersGo) {
    // Makes one highlight by each way of asking: a plain rectangle, an existing node, and a sprite
    // with position and size.
    const int a = agent.CreateTeachImageChild(TeachRect{1, 2, 30, 40});
    const int b = agent.CreateTeachImageChild(*target);
    const int c = agent.CreateTeachImageChild("Sprites/UI/Frame", {5, 6}, {70, 80});
    EXPECT_EQ(TM().TeachImage.child(1)->position(), (Vector2{1, 2}));
    EXPECT_EQ(TM().TeachImage.child(1)->size(), (Vector2{30, 40}));
    EXPECT_EQ(TM().TeachImage.child(3)->Get<ui::Image>()->sprite, "Sprites/UI/Frame");
    agent.DestroyTeachImageChild(a);
    agent.DestroyTeachImageChild(c);
    ASSERT_EQ(Highlights(), 1u);
    // The highlight of b has moved from child 2 to child 1, so a handle cannot be a child index.
    EXPECT_EQ(TM().TeachImage.child(1)->position(), target->position());
    // Zero, a negative number, a handle already used up and one never given out must all leave the
    // remaining highlight alone.
    for (int unknown : {0, -1, a, 99})
        agent.DestroyTeachImageChild(unknown);
    EXPECT_EQ(Highlights(), 1u);
    // Called without a handle, it removes the highlight that is left.
    agent.DestroyTeachImageChild();
    EXPECT_EQ(Highlights(), 0u);
    EXPECT_EQ(TM().TeachImage.childCount(), 1u);  // the permanent child stays
    (void)b;
}

}  // namespace
}  // namespace vb::test
