#include <gtest/gtest.h>

#include "game/app/NotifySymbolCtrl.h"
#include "game/tutorial/TutorialAgent_Ability.h"
#include "game/tutorial/TutorialAgent_Story.h"
#include "platform/ui/Canvas.h"
#include "tests/game/tutorial/TutorialFixture.h"

namespace vb::test {
namespace {

struct AbilityLessonsTest : TutorialFixture {
    AbilityLessonsTest() {
        button = &UI().root().CreateChild("AbilityBtn");
        button->SetPosition({700, -300});
        // Subscribes the agent to the events this fixture owns. Both members are constructed
        // before this body runs, so a test can fire them straight away.
        Agent().Listen(available, clicked, scene->turnCtrl(0));
    }
    TutorialAgent_Ability& Agent() { return TM().ability(); }

    Event<ui::Node&> available;
    Event<int> clicked;
    ui::Node* button = nullptr;
};

TEST_F(AbilityLessonsTest, AnAbilityReadyInTheOpponentsTurnIsTaughtAtTheUsersNextTurn) {
    available.Invoke(*button);
    EXPECT_EQ(Agent().previousTutorial, nullptr);
    EXPECT_FALSE(available.HasListeners());
    scene->turnCtrl(0).OnStartTurn.Invoke();
    EXPECT_EQ(Agent().previousTutorial, &Agent().informAbilityActivity);
    // "右邊這些": the column of ability buttons at the right, raised with its glow.
    ASSERT_EQ(TM().HighlightCount(), 1u);
    ASSERT_NE(TM().screen.abilityButtons, nullptr);
    const ui::Node& column = *TM().screen.abilityButtons;
    EXPECT_NE(column.Get<ui::Canvas>(), nullptr);
    EXPECT_EQ(TM().TeachImage.child(1)->position(), column.WorldTransform().Apply({}));
    ReadToEnd();
    EXPECT_TRUE(Recorded(TutorialType::INFORM_ABILITY));
    EXPECT_EQ(Agent().previousTutorial, &Agent().informUseAbilityActivity);
    ASSERT_EQ(TM().HighlightCount(), 1u);
    EXPECT_EQ(TM().TeachImage.child(1)->position(), (Vector2{700, -300}));
    ReadToEnd();
    // The box keeps its sentence until an ability button is tapped.
    EXPECT_FALSE(Recorded(TutorialType::INFORM_USE_ABILITY));
    clicked.Invoke(0);
    EXPECT_TRUE(Recorded(TutorialType::INFORM_USE_ABILITY));
    EXPECT_EQ(Agent().previousTutorial, &Agent().useAbilityActivity);
    // A later turn start teaches nothing anew.
    scene->turnCtrl(0).OnStartTurn.Invoke();
    EXPECT_EQ(Agent().previousTutorial, &Agent().useAbilityActivity);
}

// A resumed stage never hears an ability become ready: one ready as the stage is loaded is
// taught at the next turn start, unless its lesson was taught before the save.
TEST_F(AbilityLessonsTest, AnAbilityReadyAtAResumeIsTaughtUnlessItWasBefore) {
    game->userData().RecordTutorial(TutorialType::INFORM_ABILITY);
    Agent().Listen(available, clicked, scene->turnCtrl(0), button);
    scene->turnCtrl(0).OnStartTurn.Invoke();
    EXPECT_EQ(Agent().previousTutorial, nullptr);

    game->userData().Data().TutorialRecord().clear();
    Agent().Listen(available, clicked, scene->turnCtrl(0), button);
    EXPECT_FALSE(available.HasListeners());
    scene->turnCtrl(0).OnStartTurn.Invoke();
    EXPECT_EQ(Agent().previousTutorial, &Agent().informAbilityActivity);
}

TEST_F(TutorialFixture, TheStoryLessonWaitsForTheSymbolAndThenLetsTheStoryPlay) {
    NotifySymbolCtrl symbol(game->scheduler(), game->templates(), &UI().root());
    ui::Node& banner = UI().root().CreateChild("StoryHint");
    banner.SetPosition({0, 300});
    int stories = 0;
    ASSERT_TRUE(TM().story().TeachOnSymbol(symbol, &banner, [&] { ++stories; }));
    EXPECT_EQ(TM().story().previousTutorial, nullptr);
    symbol.Appear();
    Run(NotifySymbolCtrl::kAppearSeconds + 0.1);
    EXPECT_EQ(TM().story().previousTutorial, &TM().story().storyHintActivity);
    // The symbol, gone with its animation, stands again, raised, for the lines about it.
    ASSERT_EQ(TM().HighlightCount(), 1u);
    EXPECT_TRUE(symbol.root().activeSelf());
    EXPECT_EQ(TM().TeachImage.child(1)->position(), symbol.root().WorldTransform().Apply({}));
    for (int line = 0; line < 2; ++line) {
        TypeOut();
        Box().Next();
    }
    // Line 2: the banner in place of the symbol.
    EXPECT_FALSE(symbol.root().activeSelf());
    EXPECT_EQ(Box().Dialogue.position(), (Vector2{0, 146}));
    ASSERT_EQ(TM().HighlightCount(), 1u);
    EXPECT_EQ(TM().TeachImage.child(1)->position(), (Vector2{0, 300}));
    EXPECT_EQ(stories, 0);
    ReadToEnd();
    EXPECT_EQ(stories, 1);
    EXPECT_TRUE(Recorded(TutorialType::STORY));
    // Recorded: the caller plays the next story itself.
    EXPECT_FALSE(TM().story().TeachOnSymbol(symbol, &banner, [&] { ++stories; }));
}

}  // namespace
}  // namespace vb::test
