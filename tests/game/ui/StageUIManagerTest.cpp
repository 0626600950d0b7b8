/*
 * Checks what the stage's UI manager puts on the screen and when it takes it away: the input
 * blocker and skip button, the countdown warning and its music, the save notice, the turn banner,
 * the panels and the story hint. Only the first test starts the scene and lets turns pass. The
 * others work on a launched scene, where they write the session's data and call OnPlayersTurn or
 * the manager's other methods themselves. Notices, banners and music change with the virtual
 * clock, so their checks hold only at the seconds run up to that point.
 */
#include "game/ui/StageUIManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/audio/BGMPlayer.h"
#include "game/story/StoryHint.h"
#include "game/ui/CountdownCtrl.h"
#include "game/ui/UserUICtrl.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"
#include "platform/ui/Templates.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb {
namespace {

using test::ConfirmPanel;

struct StageUIManagerTest : test::StageUIFixture {
    bool SkipShown() { return ui::IsShown(User().root(), "SkipBtnCanvas/SkipBtn"); }
};

TEST_F(StageUIManagerTest, TheOpponentsTurnBlocksInputAndOffersSkip) {
    // The fixture switched the autopilot off. Here it has to play the user's turn, or the
    // opponent's would not come.
    scene->userAutopilot().SetEnabled(true);
    ASSERT_TRUE(scene->Start());
    EXPECT_FALSE(UI().BlockInput.activeSelf());
    EXPECT_FALSE(SkipShown());

    ASSERT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }));
    EXPECT_TRUE(UI().BlockInput.activeSelf());
    ASSERT_TRUE(SkipShown());
    // The blocker lies over the user's controls; the skip button lies over the blocker.
    EXPECT_EQ(game->ui().HitTest(User().RollDiceBtn.node().WorldTransform().Apply({0, 0})).node,
              &UI().BlockInput);
    // Tap goes through the hit test, so it succeeds only if the button really lies above the
    // blocker. One press uses the button up and changes the opponent's walking speed at once.
    ASSERT_TRUE(Tap(User().SkipBtn.node()));
    EXPECT_TRUE(UI().Skip());
    EXPECT_FALSE(User().SkipBtn.CanPress());
    EXPECT_FLOAT_EQ(scene->moveCtrl(1).move_speed, PlayerMoveCtrl::kSkipSpeed);

    // A panel opened while skipping neither opens nor closes with its clip.
    ConfirmPanel& panel = UI().InstantiateStagePanel<ConfirmPanel>();
    // An empty state means that no opening clip was started. The panel is then destroyed within
    // Submit, with no time run for a closing clip.
    EXPECT_EQ(panel.anim->CurrentState(), "");
    panel.ConfirmBtn->Submit();
    EXPECT_TRUE(panel.root().destroyed());

    ASSERT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 0; }));
    // The skip ends with the turn it was pressed in, so the opponent's next turn is shown in full
    // unless it is pressed again.
    EXPECT_FALSE(UI().Skip());
    EXPECT_FALSE(UI().BlockInput.activeSelf());
    EXPECT_FALSE(SkipShown());
}

TEST_F(StageUIManagerTest, TheCountdownWarningStartsOnlyAtTheUsersTurnWithThreeDaysLeft) {
    AttachMusic({{"Alarm", 2.0}});
    for (int countdown : {2, 3, 4}) {
        for (int who : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "countdown " << countdown << ", candidate " << who);
            // Started afresh each round, because the round that warns leaves other music behind.
            // AttachMusic made a file for the alarm alone, yet CurrentClip is still expected to
            // name Stage0.
            game->bgm().PlayBGM("Stage0", true);
            scene->stageSession().Data()._current_countdown = countdown;
            UI().OnPlayersTurn(who);
            // The warning belongs to exactly 3 days: with 2 left it does not come again.
            bool warned = countdown == 3 && who == 0;
            EXPECT_EQ(UI().CountdownWarning() != nullptr, warned);
            EXPECT_EQ(game->bgm().CurrentClip(), warned ? "Alarm" : "Stage0");
            // The alarm lasts 2.0 s, so 2.1 s clears the warning of countdown 3, candidate 0
            // before candidate 1 is tried at the same countdown.
            Run(2.1);
        }
    }
}

// A save that fails is told on the screen for a while; one more failing meanwhile does not
// stack a second notice.
TEST_F(StageUIManagerTest, AFailedSaveShowsItsNoticeForAWhile) {
    scene->stageManager().OnSaveFailedEvent.Invoke();
    ui::Node* notice = UI().SaveFailedNotice();
    ASSERT_NE(notice, nullptr);
    Run(StageUIManager::kSaveFailedSeconds - 1);
    scene->stageManager().OnSaveFailedEvent.Invoke();
    EXPECT_EQ(UI().SaveFailedNotice(), notice);
    // The second failure came 1 s before the first notice's end, and this stops 0.1 s past that
    // end. The notice is gone, so a repeated failure does not prolong it either.
    Run(1.1);
    EXPECT_EQ(UI().SaveFailedNotice(), nullptr);
}

TEST_F(StageUIManagerTest, ATurnBannerNamesWhoseTurnAndTheDaysLeftForAMoment) {
    for (const int days : {5, 3}) {
        scene->stageSession().Data()._current_countdown = days;
        UI().OnPlayersTurn(1);
        ui::Node* banner = UI().TurnBanner();
        ASSERT_NE(banner, nullptr);
        const auto* left = banner->Find("Days")->Get<ui::Text>();
        EXPECT_EQ(left->text, fmt::format("投票日還有{}天", days));
        // The text has the last days' colour at 3 days and must not have it at 5.
        EXPECT_EQ(left->color == CountdownCtrl::kLastDaysColor, days == 3);
        EXPECT_NE(banner->Find("Title")->Get<ui::Text>()->text.find("的回合"), std::string::npos);
        Run(StageUIManager::kTurnBannerSeconds + 0.1);
        EXPECT_EQ(UI().TurnBanner(), nullptr);
    }
    // It slides in from its candidate's side fading in, holds still, and fades out.
    for (const int who : {0, 1}) {
        UI().OnPlayersTurn(who);
        // A NodeRef and not a plain pointer, because the banner is destroyed while the test still
        // asks about it; expired() then tells.
        ui::NodeRef banner = UI().TurnBanner()->Ref();
        const auto alpha = [&banner] { return banner.get()->Get<ui::CanvasGroup>()->alpha; };
        // The resting place is read from the template, so the banner can be moved there without
        // changing this test.
        const float rest = ui::Templates::self()
                               ->Load(StageUIManager::kTurnBannerTemplate)
                               .prototype->position()
                               .x;
        Run(0.1);
        const float x = banner.get()->position().x - rest;
        // Candidate 0's banner comes from the left of its resting place, candidate 1's from the
        // right.
        EXPECT_TRUE(who == 0 ? x < 0 : x > 0) << who;
        EXPECT_GT(alpha(), 0.1f);
        EXPECT_LT(alpha(), 0.9f);
        Run(0.5);
        EXPECT_FLOAT_EQ(banner.get()->position().x, rest);
        EXPECT_FLOAT_EQ(alpha(), 1);
        // 0.6 s have run already, so this stops 0.15 s before the banner's end, inside the fade.
        // The 0.2 s after it reach 0.05 s past the end.
        Run(StageUIManager::kTurnBannerSeconds - 0.75);
        ASSERT_FALSE(banner.expired());
        EXPECT_LT(alpha(), 0.9f);
        Run(0.2);
        EXPECT_TRUE(banner.expired());
    }
    // Skipping the opponent's turn skips its banner too.
    UI().OnPlayersTurn(1);
    // The banner goes within this call; no time is run before the check.
    UI().SkipOpponentTurn(true);
    EXPECT_EQ(UI().TurnBanner(), nullptr);
}

TEST_F(StageUIManagerTest, TheWarningLastsAsLongAsTheAlarmThenTheLastDaysMusicFadesIn) {
    AttachMusic({{"Alarm", 2.0}, {"BeforeVoting", 30.0}});
    scene->stageSession().Data()._current_countdown = 3;
    UI().OnPlayersTurn(0);
    BGMPlayer& bgm = game->bgm();
    EXPECT_FALSE(bgm.IsLooping());
    // 1.9 s is just short of the 2.0 s alarm, and 0.2 s more is just past it. The warning and the
    // alarm must end together.
    Run(1.9);
    EXPECT_NE(UI().CountdownWarning(), nullptr);
    EXPECT_EQ(bgm.CurrentClip(), "Alarm");
    Run(0.2);
    EXPECT_EQ(UI().CountdownWarning(), nullptr);
    EXPECT_EQ(bgm.CurrentClip(), "BeforeVoting");
    EXPECT_TRUE(bgm.IsLooping());
    EXPECT_LT(bgm.GetVolume(), 0.5f);
    // The new music began no more than about 0.1 s ago, still below half volume. These 0.3 s must
    // bring it up to the preferred volume.
    Run(0.3);
    EXPECT_FLOAT_EQ(bgm.GetVolume(), bgm.Preferred_volume());
}

TEST_F(StageUIManagerTest, TheNewestStagePanelIsCurrentTheDirectionPanelIsNot) {
    ConfirmPanel& first = UI().InstantiateStagePanel<ConfirmPanel>();
    ConfirmPanel& second = UI().InstantiateStagePanel<ConfirmPanel>();
    EXPECT_EQ(UI().currentPanel, &second);
    UI().ShowDirectionSelect({true, false, true, false});
    EXPECT_EQ(UI().currentPanel, &second);
    EXPECT_EQ(second.root().parent(), &UI().root());

    second.ClosePanel();
    Run(BaseStagePanel::kCloseSeconds + 0.1);
    // Closing the current panel leaves none current: the older one stays open but does not take
    // its place. The two live panels are that one and the direction panel.
    EXPECT_EQ(UI().currentPanel, nullptr);
    EXPECT_EQ(UI().LivePanels(), 2u);
    EXPECT_FALSE(first.Destroyed());
}

TEST_F(StageUIManagerTest, AForkQuestionLeftOpenEndsWithItsTurn) {
    UI().ShowDirectionSelect({true, false, true, false});
    // No direction is chosen. The next turn alone has to close the question, which also clears
    // DirectionSelectPanel::self().
    UI().OnPlayersTurn(1);
    Run(0.1);
    EXPECT_EQ(DirectionSelectPanel::self(), nullptr);
    EXPECT_EQ(UI().LivePanels(), 0u);
}

TEST_F(StageUIManagerTest, OnlyTheUsersTurnSwitchesAPressedButtonOff) {
    // The turn is set before each panel is made. In the opponent's turn a pressed button stays
    // enabled; in the user's it goes off, so a second tap finds nothing to press and the count
    // ends at 2, one for each panel.
    scene->stageSession().WhoseTurn(1);
    ConfirmPanel& opponents = UI().InstantiateStagePanel<ConfirmPanel>();
    int confirmed = 0;
    opponents.OnConfirmBtnClickedEvent.Add([&] { ++confirmed; });
    EXPECT_TRUE(opponents.ConfirmBtn->Submit());
    EXPECT_TRUE(opponents.ConfirmBtn->enabled());

    scene->stageSession().WhoseTurn(0);
    ConfirmPanel& users = UI().InstantiateStagePanel<ConfirmPanel>();
    users.OnConfirmBtnClickedEvent.Add([&] { ++confirmed; });
    EXPECT_TRUE(Tap(users.ConfirmBtn->node()));
    EXPECT_FALSE(users.ConfirmBtn->enabled());
    EXPECT_FALSE(Tap(users.ConfirmBtn->node()));
    EXPECT_EQ(confirmed, 2);
}

TEST_F(StageUIManagerTest, TheStoryHintIsDrawnBehindEverything) {
    UI().InstantiateStagePanel<ConfirmPanel>();
    auto hint = UI().InstantiateStoryHint<ui::View>();
    ASSERT_TRUE(hint->bound());
    // Children are drawn in order, so child 0 lies behind the rest. The hint takes that place
    // although the panel was made before it, and the panel stays current.
    EXPECT_EQ(UI().root().child(0), &hint->root());
    EXPECT_NE(hint->root().Find("Window/m_TxtMsg"), nullptr);
    EXPECT_NE(UI().currentPanel, nullptr);
}

TEST_F(StageUIManagerTest, TheStoryHintRunsThroughOnceThenComesInAndRestsInTheStripsMiddle) {
    auto hint = UI().InstantiateStoryHint<StoryHint>();
    const ui::Node& text = hint->m_TxtMsg.node();
    // The text's left edge at rest: as far from the strip's left as its end from the right.
    const float rest = hint->RestX();
    // Equal gaps give rest = (leftX + beginX - txtWidth) / 2. With a strip from -100 to 100 and a
    // text 60 wide, rest is -30 and both gaps are 70.
    EXPECT_NEAR(rest - hint->leftX, hint->beginX - (rest + hint->txtWidth), 1);
    EXPECT_FLOAT_EQ(text.position().x, hint->beginX);
    Run(hint->duration);
    EXPECT_NEAR(text.position().x, -hint->distance, 5);
    Run(hint->loop_time + 0.1);
    EXPECT_GT(text.position().x, rest);
    // This is the time from the strip's right end to the resting place; the 0.1 s run before it is
    // the margin.
    Run((hint->beginX - rest) / hint->speed);
    EXPECT_FLOAT_EQ(text.position().x, rest);
    // A minute more must not move the text: after the second entry it rests and does not loop.
    Run(60);
    EXPECT_FLOAT_EQ(text.position().x, rest);
}

}  // namespace
}  // namespace vb
