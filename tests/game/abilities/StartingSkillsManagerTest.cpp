/*
 * Drives the starting-skill screen with scripted ads on simulated time. Open sets the outcomes the
 * coming videos will have and builds the screen for a stage; Run then lets an ad load, and Watch
 * presses a button and plays its video. Progress shows in the button's label, and a finished skill
 * shows in the user data as an index into the game's skill list. The exit callbacks only record
 * their names, so a screen can still be used after leaving it.
 */
#include <gtest/gtest.h>

#include "game/abilities/StartingSkillsManager.h"
#include "game/app/Game.h"
#include "platform/ui/Inspect.h"
#include "tests/game/stage/StageFixture.h"

namespace vb::test {
namespace {

// The skill's kind and effect values stay at their defaults, because these tests select skills but
// never start a stage with them.
BaseStartingSkill Offered(const char* name, std::vector<std::int32_t> stages, int ad_times) {
    BaseStartingSkill skill;
    skill.definition.skill_name = name;
    skill.definition.description = std::string(name) + "的說明";
    skill.definition.available_stages = std::move(stages);
    skill.definition._ad_times = ad_times;
    return skill;
}

// The starting-skill screen for stage 1 of a game with four skills: two offered there (one
// video, three videos), one for stage 0 only, one for stages 0 and 1.
struct StartingSkillsManagerTest : ::testing::Test, StageFixture {
    StartingSkillsManagerTest() {
        // The position in this list is the skill's index, so stage 1 offers indexes 0 and 2.
        game_data->_starting_skills = {Offered("資金", {1}, 1), Offered("人氣", {0}, 1),
                                       Offered("時間", {1, 2}, 3), Offered("地盤", {0, 2}, 1)};
        game = std::make_unique<Game>(game_data, Game::Config{seed, "", &fs});
        // A video lasts 1 s and an ad takes 0.5 s to load. The waits in the tests follow from
        // this: 0.7 s covers a load, 1.2 s a video but not the load after it.
        game->UseAds(AdsSettings{"test", true, 1, 0.5});
    }

    // The policy is replaced before the screen exists, so the first video watched gets the first
    // outcome. Tests that play no video can leave the list empty.
    std::unique_ptr<StartingSkillsManager> Open(int stage, std::vector<AdOutcome> outcomes = {}) {
        game->adsService()->SetPolicy(AdOutcomePolicy::Scripted(std::move(outcomes)));
        return std::make_unique<StartingSkillsManager>(
            game->templates(), nullptr, *game_data, game->userData(), stage,
            StartingSkillsManager::Exits{[this] { exits.push_back("stage"); },
                                         [this] { exits.push_back("select"); }});
    }
    void Run(double seconds) { game->scheduler().RunFor(seconds, 0.05); }
    std::string Label(StartingSkillBtnCtrl& btn) { return btn._activateBtnText.text; }
    // One press of the activation button, its video played out.
    bool Watch(StartingSkillBtnCtrl& btn) {
        // A refused press returns at once without moving the clock, so a false result means that
        // no video was started.
        if (!btn._activationBtn->Press()) return false;
        Run(1.2);
        return true;
    }
    const std::vector<int>& Selected() {
        return game->userData().Data().Selected_starting_skills();
    }

    std::vector<std::string> exits;
};

TEST_F(StartingSkillsManagerTest, OnlyTheStagesSkillsGetButtonsInTheGamesOrder) {
    auto screen = Open(1);
    ASSERT_TRUE(screen->bound());
    ASSERT_EQ(screen->SkillBtns.size(), 2u);
    EXPECT_EQ(screen->SkillBtns[0]->_skillName.text, "資金");
    EXPECT_EQ(screen->SkillBtns[0]->_description.text, "資金的說明");
    // The second button carries index 2, its place in the game's full list, not its place on the
    // screen. This index is what gets selected later.
    EXPECT_EQ(screen->SkillBtns[1]->skill_index, 2);
    // The root's height follows the number of buttons: 300 for two, 0 for none. The y axis points
    // up, so the first button has the larger y.
    EXPECT_FLOAT_EQ(screen->SkillBtnRoot.size().y, 300);
    EXPECT_GT(screen->SkillBtns[0]->root().position().y, screen->SkillBtns[1]->root().position().y);

    auto none = Open(3);
    EXPECT_TRUE(none->SkillBtns.empty());
    EXPECT_FLOAT_EQ(none->SkillBtnRoot.size().y, 0);
}

TEST_F(StartingSkillsManagerTest, TheLabelWaitsForAnAdThenCountsTheVideosLeft) {
    auto screen = Open(1);
    StartingSkillBtnCtrl& btn = *screen->SkillBtns[1];
    // 0.1 s is short of the 0.5 s load, so the button refuses a press; the 0.6 s further down
    // bring the total to 0.7 s.
    Run(0.1);
    EXPECT_EQ(Label(btn), "廣告準備中");
    EXPECT_FALSE(ui::IsShown(btn.root(), "ActivationBtn/VideoIcon"));
    EXPECT_FALSE(btn._activationBtn->Press());
    Run(0.6);
    EXPECT_EQ(Label(btn), "x 3");
    EXPECT_TRUE(ui::IsShown(btn.root(), "ActivationBtn/VideoIcon"));
}

TEST_F(StartingSkillsManagerTest, ThreeFinishedVideosActivateAThreeVideoSkill) {
    auto screen = Open(1, {AdOutcome::Finish, AdOutcome::Finish, AdOutcome::Finish});
    StartingSkillBtnCtrl& btn = *screen->SkillBtns[1];
    Run(0.7);
    // The count drops from 3 to 2 to 1 with nothing selected yet. The third video is handled after
    // the loop, because it leads to the activated label instead of "x 0".
    for (const char* left : {"x 2", "x 1"}) {
        ASSERT_TRUE(Watch(btn));
        EXPECT_EQ(Label(btn), "廣告準備中");  // grey until the next ad has loaded
        EXPECT_TRUE(Selected().empty());
        Run(0.6);
        EXPECT_EQ(Label(btn), left);
    }
    ASSERT_TRUE(Watch(btn));
    EXPECT_EQ(Label(btn), "已啟用");
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_TRUE(btn.Activated());
    EXPECT_EQ(btn._activationBtn->node().Get<ui::Image>()->sprite, btn._activatedSprite);
    // Long enough for another ad to load, which must neither bring the video count back nor make
    // the button pressable again.
    Run(1);
    EXPECT_EQ(Label(btn), "已啟用");
    EXPECT_FALSE(btn._activationBtn->Press());
    EXPECT_FALSE(game->userData().IsWatchingAd());
}

TEST_F(StartingSkillsManagerTest, ASkippedVideoUsesUpItsPress) {
    // The second outcome is never used: the skip takes the count from 1 to 0, and the button then
    // refuses a press even though another ad has had time to load.
    auto screen = Open(1, {AdOutcome::Skip, AdOutcome::Finish});
    StartingSkillBtnCtrl& one = *screen->SkillBtns[0];
    Run(0.7);
    ASSERT_TRUE(Watch(one));
    Run(1);
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Label(one), "x 0");
    EXPECT_FALSE(one._activationBtn->Press());
    EXPECT_FALSE(one.Activated());
    EXPECT_TRUE(log.Contains("ad finished :False"));
}

TEST_F(StartingSkillsManagerTest, StartKeepsTheSelectionAndBackDiscardsIt) {
    auto screen = Open(1, {AdOutcome::Finish});
    Run(0.7);
    ASSERT_TRUE(Watch(*screen->SkillBtns[0]));
    EXPECT_EQ(Selected(), std::vector<int>{0});
    // Both exits can be tried on one screen, since the recorded callbacks do not close it.
    ASSERT_TRUE(ui::Submit(screen->root(), "StartBtn"));
    EXPECT_EQ(Selected(), std::vector<int>{0});
    ASSERT_TRUE(ui::Submit(screen->root(), "BackBtn"));
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(exits, (std::vector<std::string>{"stage", "select"}));
}

}  // namespace
}  // namespace vb::test
