/*
 * Opens the voting result panel on a started stage and follows it on the virtual clock through the
 * counting, the result, the taps and the confirm. Each test calls Show() once to set both players'
 * totals and open the panel, then moves time on and reads the texts, icons and triggers, and often
 * the music or the recorded sounds. What a tap does depends on how far the panel has got, so the
 * order and length of the Run() and Click() calls matter.
 */
#include "game/ui/VotingResultPanelCtrl.h"

#include <gtest/gtest.h>

#include "game/progress/SceneTags.h"
#include "platform/ui/ButtonClickOnce.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {
namespace {

struct VotingResultPanelTest : StageUIFixture {
    VotingResultPanelTest() {
        // The stage runs briefly before the subscription is made, so effects played while it
        // starts are not in the record.
        EXPECT_TRUE(scene->Start());
        Run(0.1);
        sounds = game->sfx().OnPlayEffect.Subscribe(
            [this](const std::string& name) { played.push_back(name); });
    }
    // Sets the totals before the panel opens. The win flag uses a strict comparison, so equal
    // totals are passed as a defeat.
    VotingResultPanelCtrl& Show(int user, int opponent, bool first_clear = false) {
        scene->player(0).Total_Popularity(user);
        scene->player(1).Total_Popularity(opponent);
        return UI().ShowVotingResultPanel(user > opponent, first_clear);
    }
    std::string Counter(VotingResultPanelCtrl& panel, int i) {
        return panel.PopularityCounter[static_cast<std::size_t>(i)]->text.text;
    }
    // Frames until the panel has opened and the counting has begun.
    void RunToCounting(VotingResultPanelCtrl& panel) {
        // Stops on the first frame that changes either counter. With two zero totals neither would
        // change, and the whole limit of 5 seconds would pass.
        RunUntil([&] { return Counter(panel, 0) != "0" || Counter(panel, 1) != "0"; }, 5);
    }
    // Searches all effects recorded since the constructor; the list is not cleared between steps.
    bool Played(const std::string& name) {
        return std::find(played.begin(), played.end(), name) != played.end();
    }
    float ConfirmScale(VotingResultPanelCtrl& panel) { return panel.ConfirmBtn->node().scale().x; }

    std::vector<std::string> played;
    // Declared after the list its listener writes to, so it is destroyed first and the listener is
    // gone before the list.
    Subscription sounds;
};

TEST_F(VotingResultPanelTest, CountsBothTotalsFrameByFrameThenShowsTheWinner) {
    VotingResultPanelCtrl& panel = Show(1000, -500);
    EXPECT_EQ(panel.anim->CurrentState(), BaseStagePanel::kOpenClip);
    RunToCounting(panel);
    EXPECT_TRUE(panel.BG->node().activeSelf());
    // Both counters move by 379 a frame here. The second frame gives 758 for the user, but the
    // opponent's 758 is past 500 and stops there. The third would give 1137, so the user's stops
    // at 1000.
    EXPECT_EQ(Counter(panel, 0), "379");
    EXPECT_EQ(Counter(panel, 1), "\u2013379");
    game->scheduler().Tick(0.05);
    EXPECT_EQ(Counter(panel, 0), "758");
    EXPECT_EQ(Counter(panel, 1), "\u2013500");
    game->scheduler().Tick(0.05);
    EXPECT_EQ(Counter(panel, 0), "1000");
    Run(0.2);
    EXPECT_EQ(panel.resultCtrl->ResultText.text, "勝選");
    EXPECT_TRUE(panel.WinIcon[0]->activeSelf());
    EXPECT_FALSE(panel.WinIcon[1]->activeSelf());
    EXPECT_TRUE(Played("Counting"));
}

// Opening only turns the stage music down: the clip is still the current one at volume 0. The
// result's music replaces it some time after the tap.
TEST_F(VotingResultPanelTest, OpeningFadesTheStageMusicOutAndTheResultBringsItsOwn) {
    game->bgm().PlayBGM("Stage0", true);
    VotingResultPanelCtrl& panel = Show(300, 100);
    Run(0.15);
    EXPECT_GT(game->bgm().GetVolume(), 0.0f);
    EXPECT_LT(game->bgm().GetVolume(), 1.0f);
    Run(0.3);
    EXPECT_EQ(game->bgm().GetVolume(), 0.0f);
    EXPECT_EQ(game->bgm().CurrentClip(), "Stage0");
    Run(2);
    panel.ClickDetection->Click();
    Run(1.6);
    EXPECT_EQ(game->bgm().CurrentClip(), "Victory");
    Run(0.3);
    EXPECT_EQ(game->bgm().GetVolume(), 1.0f);  // faded in from silence
}

TEST_F(VotingResultPanelTest, ATieIsADefeatWithItsSoundAndMusicAndTheFirstTapShowsTheConfirm) {
    VotingResultPanelCtrl& panel = Show(100, 100);
    Run(2);
    EXPECT_EQ(panel.resultCtrl->ResultText.text, "敗選");
    EXPECT_TRUE(panel.WinIcon[1]->activeSelf());
    EXPECT_FALSE(panel.WinIcon[0]->activeSelf());
    EXPECT_EQ(ConfirmScale(panel), 0);
    panel.ClickDetection->Click();
    EXPECT_TRUE(Played("Lose"));
    Run(0.4);
    EXPECT_EQ(ConfirmScale(panel), 1);
    // The music comes later than the confirm: 0.4 seconds after the tap it has not changed, and by
    // 1.6 seconds it has.
    EXPECT_NE(game->bgm().CurrentClip(), "Defeat");
    Run(1.2);
    EXPECT_EQ(game->bgm().CurrentClip(), "Defeat");
    EXPECT_EQ(panel.resultCtrl->triggers, (std::vector<std::string>{"TextFinished"}));
}

TEST_F(VotingResultPanelTest, ATapDuringCountingJumpsBothCountersToTheirValues) {
    VotingResultPanelCtrl& panel = Show(5000, -4000);
    RunToCounting(panel);
    panel.ClickDetection->Click();
    // The jump is seen on the next frame after the tap.
    game->scheduler().Tick(0.05);
    EXPECT_EQ(Counter(panel, 0), "5000");
    EXPECT_EQ(Counter(panel, 1), "-4000");  // the plain minus once cut short
    Run(0.2);
    EXPECT_EQ(panel.resultCtrl->ResultText.text, "勝選");
    // That tap counted for the counting only.
    EXPECT_EQ(panel.resultCtrl->_clicked_cnt, 0);
}

// The result still arrives when one side has nothing to count.
TEST_F(VotingResultPanelTest, AZeroTotalKeepsTheLayoutText) {
    VotingResultPanelCtrl& panel = Show(0, 400);
    Run(2);
    EXPECT_EQ(Counter(panel, 0), "0");
    EXPECT_EQ(Counter(panel, 1), "400");
    EXPECT_EQ(panel.resultCtrl->ResultText.text, "敗選");
}

// Each of the first three taps moves the sequence on by one trigger, and a fourth adds none.
// Skipping through does not show the confirm at once: its scale is checked only after the whole
// stage clear time.
TEST_F(VotingResultPanelTest, AFirstClearShowsTheConfirmOnlyWhenTheStageClearSequenceEnds) {
    VotingResultPanelCtrl& panel = Show(300, 100, true);
    Run(2);
    panel.ClickDetection->Click();
    Run(0.5);
    EXPECT_EQ(ConfirmScale(panel), 0);
    EXPECT_TRUE(Played("Win"));
    // The packaged "Win" lasts longer than that: the second tap cuts it short.
    EXPECT_NE(game->sfx().FindEffect("Win"), nullptr);
    panel.ClickDetection->Click();
    EXPECT_EQ(game->sfx().FindEffect("Win"), nullptr);
    EXPECT_TRUE(Played("StageClear"));
    panel.ClickDetection->Click();
    panel.ClickDetection->Click();  // nothing more
    EXPECT_EQ(panel.resultCtrl->triggers,
              (std::vector<std::string>{"TextFinished", "StageClear", "StageClearFinished"}));
    Run(ResultCtrl::kStageClearSeconds + 0.5);
    EXPECT_EQ(ConfirmScale(panel), 1);
    EXPECT_EQ(game->bgm().CurrentClip(), "Victory");
}

TEST_F(VotingResultPanelTest, TheConfirmEndsTheStageSession) {
    VotingResultPanelCtrl& panel = Show(100, 300);
    Run(2);
    panel.ClickDetection->Click();
    // Gives the confirm button time to grow to full size before it is pressed.
    Run(0.5);
    ASSERT_TRUE(panel.ConfirmBtn->Submit());
    EXPECT_EQ(game->userData().Data().Current_stage(), -1);
    EXPECT_EQ(game->gameManager().Destination_scene(), SceneTags::STAGE_SELECT);
}

}  // namespace
}  // namespace vb::test
