// Destiny squares played through their panels in a stage scene: the question, the result, the
// ad forms, the opponent's turn, the special event's teleport and the story events.

#include "game/events/destiny/DestinyTileEventHandler.h"

#include <gtest/gtest.h>

#include "game/app/GameManager.h"
#include "game/app/NotifySymbolCtrl.h"
#include "game/progress/SceneTags.h"
#include "game/progress/UserDataManager.h"
#include "game/ui/panels/DestinyPanelCtrl.h"
#include "platform/ui/Inspect.h"
#include "tests/game/events/FortuneFixture.h"

namespace vb {
namespace {

// Leaves the ratios alone, so the amounts given here are paid as they are. A multiplier of 0 means
// that no ad is offered for the result.
DestinyResult Result(std::string message, int money, int pop, float ad_multiplier = 0) {
    DestinyResult r;
    r.Post_message = std::move(message);
    r.Get_money_default = money;
    r.Get_popularity_default = pop;
    r.Post_ad_multiplier = ad_multiplier;
    return r;
}

// An empty question makes the square skip the asking and draw from the accept list at once; the
// reject list matters just for events that ask.
DestinyBaseEvent Event(int num, std::vector<DestinyResult> accept, std::string question = "",
                       std::vector<DestinyResult> reject = {}) {
    DestinyBaseEvent e;
    e._event_num = num;
    e.event_title = "事件" + std::to_string(num);
    e._pre_message = std::move(question);
    e.AcceptResult = std::move(accept);
    e.RejectResult = std::move(reject);
    return e;
}

// The story's number serves as event number too, and it is the number under which the story's
// results are recorded. The event carries its own accept list, which is played after the dialogue.
DestinyBaseEvent StoryEvent(int story) {
    DestinyBaseEvent e;
    e._type = DestinyType::STORY;
    e._event_num = story;
    e._story = StoryBaseEvent{"Stage0_Destiny0", "走失的羊群", story, StoryType::DESTINY};
    e.AcceptResult = {Result("羊群找到了。", 0, 20)};
    return e;
}

struct DestinyTest : test::FortuneFixture {
    // Looks the panel up on each call. Answering a question opens a second panel, so after a press
    // this returns the new one, while a reference kept from before still means the old.
    DestinyPanelCtrl& Panel() {
        EXPECT_NE(DestinyPanelCtrl::self(), nullptr);
        return *DestinyPanelCtrl::self();
    }
    std::string Text(const char* path) { return ui::TextOf(Panel().root(), path); }
    bool Shown(const char* path) { return ui::IsShown(Panel().root(), path); }
    // Story and plain events have separate records, as have accepted and rejected results, so the
    // same number can be seen in one and unseen in another.
    bool Seen(bool story, int num, bool accept, int result) {
        const auto& record = game->userData().Data().Stage_destiny_records()[0];
        return record.GetRecord(story, num, accept, result);
    }
    DestinyTileEventHandler& Handler() { return *DestinyTileEventHandler::Of(&Square("Destiny")); }
};

TEST_F(DestinyTest, WithoutAQuestionTheResultShowsAtOnceAndConfirmPaysIt) {
    Stage()._destiny_events = {Event(0, {Result("你幫忙搬酒桶。", 300, 40)})};
    Open();
    StopOn("Destiny");
    EXPECT_EQ(Text("EventTitle"), "事件0");
    EXPECT_EQ(Text("Unlocked/Context"), "你幫忙搬酒桶。");
    // Amounts are held in thousands: 300 is written as $300K.
    EXPECT_EQ(Text("Unlocked/MoneyText/Num"), "＋$300K");
    EXPECT_EQ(Text("Unlocked/PopText/Num"), "＋40");
    EXPECT_EQ(Text("Unlocked/TargetHead/PlayerName"), "岳希德");
    EXPECT_FALSE(Shown("AcceptBtn"));
    EXPECT_FALSE(Shown("AdBtn"));
    // The outcome is in the record book as soon as it is drawn.
    EXPECT_TRUE(Seen(false, 0, true, 0));

    // Drawing the result has paid nothing yet; the confirmation does. The candidate starts with
    // 3000 money and 100 popularity, hence 3300 and 140.
    ASSERT_TRUE(Panel().ConfirmBtn_M->Press());
    EXPECT_EQ(P().Money(), 3300);
    EXPECT_EQ(P().Total_Popularity(), 140);
    // -1 means that no event is under way on the square, so the next visitor starts with a fresh
    // draw.
    EXPECT_EQ(Handler().Event_idx(), -1);
    EXPECT_TRUE(TurnEnds());
}

TEST_F(DestinyTest, TheQuestionsAnswerDrawsFromItsOwnList) {
    // The stage is opened anew for each answer, so both start from 3000 money and an empty record.
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "reject");
        DestinyBaseEvent bridge = Event(0, {Result("橋修好了。", -300, 80)}, "要出錢修橋嗎？",
                                        {Result("好像沒人注意。", 0, 0)});
        // This figure is for the question's display. What is paid is the drawn result's -300:
        // accepting leaves 2700, not the 2400 that charging both would give.
        bridge._spend_money = 300;
        bridge._choice = {"捐出全部積蓄", "拒絕"};
        Stage()._destiny_events = {bridge};
        Open();
        StopOn("Destiny");
        DestinyPanelCtrl& message = Panel();
        EXPECT_EQ(Text("Unlocked/Context"), "要出錢修橋嗎？");
        EXPECT_EQ(Text("Unlocked/MoneyText/Num"), "＋$300K");
        EXPECT_FALSE(Shown("Unlocked/PopText"));
        EXPECT_FALSE(Shown("Unlocked/TargetHead"));
        EXPECT_FALSE(Shown("ConfirmBtn_M"));
        EXPECT_EQ(Text("AcceptBtn/Label"), "捐出全部積蓄");
        // 40 per character of the caption, plus 30.
        EXPECT_FLOAT_EQ(message.AcceptBtn->node().size().x, 270);
        // The caption has two characters: 2 * 40 + 30 = 110, against 6 * 40 + 30 = 270 for the
        // accept button. Characters count, not the bytes of their encoding.
        EXPECT_FLOAT_EQ(message.CancelBtn->node().size().x, 110);
        // The opponent's press of the confirm button accepts.
        EXPECT_EQ(message.ConfirmBtn.get(), message.AcceptBtn);
        // While the question is on show no result has been drawn, so none may be recorded.
        EXPECT_FALSE(Seen(false, 0, accept, 0));

        ASSERT_TRUE((accept ? message.AcceptBtn : message.CancelBtn.get())->Press());
        // The result comes in a panel of its own. From here on the old reference serves for
        // comparing addresses, and texts are read through Panel() again.
        EXPECT_NE(&Panel(), &message);
        EXPECT_EQ(Text("Unlocked/Context"), accept ? "橋修好了。" : "好像沒人注意。");
        EXPECT_TRUE(Seen(false, 0, accept, 0));
        // Both lists have a result 0, so the record must keep the answer along with the index.
        EXPECT_FALSE(Seen(false, 0, !accept, 0));
        ASSERT_TRUE(Panel().ConfirmBtn->Press());
        // Rejecting draws a result of 0 and leaves the money at 3000.
        EXPECT_EQ(P().Money(), accept ? 2700 : 3000);
        EXPECT_TRUE(TurnEnds());
    }
}

TEST_F(DestinyTest, TheUsersAdLightensALossOrMultipliesAGain) {
    struct Case {
        const char* name;
        DestinyResult result;
        const char* caption;
        float caption_scale;
        const char* hint;
        // The loss of 25 is halved to 12.5 and rounded to 12, that of 30 becomes 15. The gain of
        // 30 and 10 is doubled to 60 and 20.
        int money, pop;  // after the watched ad
    };
    const std::vector<Case> cases = {
        {"a loss", Result("錢包掉了。", -25, -30, 0.5f), "減輕", 0.53f, "0.5x", 3000 - 12,
         100 - 15},
        {"a gain", Result("撿到錢包。", 30, 10, 2), "BONUS", 1, "3x", 3000 + 60, 100 + 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage()._destiny_events = {Event(0, {c.result})};
        // Scripts an ad that is watched to its end, the outcome for which the multiplied amounts
        // are due.
        Open({AdOutcome::Finish});
        StopOn("Destiny");
        DestinyPanelCtrl& panel = Panel();
        EXPECT_FALSE(Shown("ConfirmBtn_M"));
        EXPECT_TRUE(Shown("Ad_ConfirmBtn"));
        // With an ad on offer another button does the confirming. ConfirmBtn follows it, so code
        // that confirms through ConfirmBtn need not know which form is showing.
        EXPECT_EQ(panel.ConfirmBtn.get(), panel.Ad_ConfirmBtn);
        EXPECT_TRUE(Shown("AdBtn"));
        EXPECT_EQ(Text("AdBtn/AdBtnText"), c.caption);
        EXPECT_FLOAT_EQ(panel.AdBtnText.node().scale().x, c.caption_scale);
        EXPECT_EQ(Text("AdHintText"), c.hint);

        ASSERT_TRUE(panel.AdBtn->Press());
        // The payout follows the ad rather than the press, so time has to pass before the amounts
        // are read.
        Run(1.2);
        EXPECT_EQ(P().Money(), c.money);
        EXPECT_EQ(P().Total_Popularity(), c.pop);
        EXPECT_TRUE(TurnEnds());
    }
}

TEST_F(DestinyTest, TheOpponentAnswersThroughTheConfirmButtonGetsNoAdAndNoStory) {
    Stage()._destiny_stories_events = {StoryEvent(0)._story.value()};
    Stage()._destiny_events = {StoryEvent(0),
                               Event(0, {Result("撿到錢包。", 30, 10, 2)}, "撿起來嗎？")};
    Open({AdOutcome::Finish});
    game->userData().RecordTutorial(TutorialType::DESTINY);
    // The story event comes up first and is passed over.
    game->random().Script({0, 1, 0.5});
    StopOn("Destiny", 1);
    // No scene change was asked for, so the refused story left no trace.
    EXPECT_EQ(game->gameManager().Destination_scene(), "");
    // The index stays set while the question is open, since the answer still has to find its
    // event.
    EXPECT_EQ(Handler().Event_idx(), 1);
    ASSERT_TRUE(Panel().ConfirmBtn->Submit());

    DestinyPanelCtrl& result = Panel();
    // The result has a multiplier of 2, yet the plain confirm button is in use: the ad form
    // depends on whose turn it is as well as on the result.
    EXPECT_EQ(result.ConfirmBtn.get(), result.ConfirmBtn_M);
    EXPECT_TRUE(Shown("ConfirmBtn_M"));
    EXPECT_FALSE(Shown("AdBtn"));
    EXPECT_EQ(Text("Unlocked/TargetHead/PlayerName"), "加爾多");
    ASSERT_TRUE(result.ConfirmBtn->Submit());
    // The plain 30 is paid, not the 60 an ad would bring, and it goes to the candidate who stopped
    // on the square.
    EXPECT_EQ(P(1).Money(), 3030);
    EXPECT_EQ(P(0).Money(), 3000);
    // The opponent's outcomes go into the user's record book too.
    EXPECT_TRUE(Seen(false, 0, true, 0));
}

TEST_F(DestinyTest, TheChambersHelpCarriesTheCandidateToItsCoreWhoseEventRuns) {
    DestinyBaseEvent help = Event(0, {Result("商會派馬車來接你。", 0, 0)});
    help._type = DestinyType::SPECIAL;
    help._special = DestinySpecialKind::SPECIAL_1_0;
    Stage()._destiny_events = {help};
    Open();
    Tile& chamber = Square("Core_CHAMBER_OF_COMMERCE");
    // Replaces the core's own handler with one that notes its calls, so the arrival shows up as an
    // entry in events.
    chamber.SetEventHandler(
        std::make_unique<test::RecordingHandler>(chamber.name(), events, listeners));
    StopOn("Destiny");
    EXPECT_FALSE(Shown("Unlocked/TargetHead"));
    ASSERT_TRUE(Panel().ConfirmBtn->Press());
    EXPECT_TRUE(log.Contains("Special 1-0:得到商會協助"));
    // Nothing more of the destiny runs: a later pass over the square ends at once.
    EXPECT_EQ(Handler().Event_idx(), -1);

    // The candidate is carried over after the confirmation, not within it, so the test waits for
    // the core's handler to be called. The entry ends in 0, the candidate who was moved.
    ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 2));
    EXPECT_EQ(events, std::vector<std::string>{"Core_CHAMBER_OF_COMMERCE:0"});
    EXPECT_EQ(P().GetCurrentTile(), &chamber);
    // The teleport leaves no previous square behind, because the candidate did not walk to the
    // core from a neighbour.
    EXPECT_EQ(P().GetPrevTile(), nullptr);
    EXPECT_EQ(P().Money(), 3000);
    EXPECT_TRUE(TurnEnds());
}

TEST_F(DestinyTest, AStoryEventPlaysItsStoryAndGoesOnWhenTheStageIsEnteredAgain) {
    Stage()._destiny_stories_events = {StoryEvent(0)._story.value()};
    Stage()._destiny_events = {Event(0, {Result("豐收祭。", 0, 5)}), StoryEvent(0)};
    Open();
    // The user's first destiny would otherwise be the first plain event, index 0, and the story
    // would not come up.
    game->userData().RecordTutorial(TutorialType::DESTINY);
    game->userData().RecordTutorial(TutorialType::STORY);
    GameManager& gm = game->gameManager();
    // One draw is enough: index 1 is the story, and its result is not drawn before the dialogue is
    // over.
    game->random().Script({1});
    StopOn("Destiny");
    // The notify symbol announces the story first.
    EXPECT_EQ(gm.Destination_scene(), "");
    // The scene change waits until the symbol has appeared, so the time is run slightly past that.
    game->scheduler().RunFor(NotifySymbolCtrl::kAppearSeconds + 0.1);
    EXPECT_EQ(gm.Destination_scene(), SceneTags::DIALOGUE);
    ASSERT_TRUE(gm.Story_to_display());
    EXPECT_EQ(gm.Story_to_display()->Title(), "走失的羊群");
    // The game manager carries the event's index across the scene change. The square needs it on
    // the way back to go on with this event instead of drawing another.
    EXPECT_EQ(gm.Destiny_event_idx(), 1);
    // The session is written before the stage is left, since the stage is entered again after the
    // dialogue.
    EXPECT_TRUE(scene->sessionFiles().Exists());
    EXPECT_EQ(scene->stageUI().LivePanels(), 0u);

    // Back from the dialogue on the same square: the story's event goes on.
    gm.ResumePlayersTurn(true);
    // Takes the place of the stage calling the square's handler once it has been entered again.
    SM().CallTileEventHandler(nullptr);
    EXPECT_EQ(Text("Unlocked/Context"), "羊群找到了。");
    EXPECT_TRUE(Seen(true, 0, true, 0));
    // Both the story and the index are used up by going on. Left set, they would make a later
    // visit repeat this event.
    EXPECT_FALSE(gm.Story_to_display());
    EXPECT_EQ(gm.Destiny_event_idx(), -1);
    ASSERT_TRUE(Panel().ConfirmBtn->Press());
    EXPECT_EQ(P().Total_Popularity(), 120);
}

TEST_F(DestinyTest, BackFromAStageStoryOnTheSquareAFreshEventIsDrawn) {
    Stage()._destiny_events = {Event(0, {Result("豐收祭。", 0, 5)})};
    Open();
    // The turn is marked as resumed, but no destiny index was kept. The handler has to take -1 as
    // a sign to draw, not as an index to look up, which the log check confirms.
    game->gameManager().ResumePlayersTurn(true);
    StopOn("Destiny");
    EXPECT_EQ(Text("Unlocked/Context"), "豐收祭。");
    EXPECT_FALSE(log.Contains("Failed to access destiny events due to index -1 out of range!"));
}

}  // namespace
}  // namespace vb
