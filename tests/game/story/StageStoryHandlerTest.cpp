// Stage stories in a run of the flow: found on the user's way, announced, played in the
// dialogue scene and counted when the stage is entered again, with the move going on.

#include "game/story/StageStoryHandler.h"

#include <gtest/gtest.h>

#include "game/app/StageSessionScene.h"
#include "game/board/CoreTile.h"
#include "game/story/StoryHint.h"
#include "game/story/StoryWayFinder.h"
#include "game/tutorial/TutorialAgent_Story.h"
#include "tests/game/stage/StageFixture.h"

namespace vb {
namespace {

// The stage of a stage fixture with one story at each location, "TYPE" or "CORE REGION".
struct StoryRun {
    using Locations = std::vector<std::pair<std::string, std::string>>;
    explicit StoryRun(const Locations& locations) {
        f.Stage()._board_json["story_locations"] = nlohmann::json::array();
        for (std::size_t j = 0; j < locations.size(); ++j) {
            StoryBaseEvent& story = f.Stage()._stage_stories.emplace_back();
            story._story_type = StoryType::STAGE;
            story._story_num = static_cast<int>(j);
            story._file_path = "StoryRun_Missing";
            f.Stage()._board_json["story_locations"].push_back(
                {{"tileType", locations[j].first}, {"region", locations[j].second}});
        }
        game = std::make_unique<Game>(f.game_data, Game::Config{f.seed, "", &f.fs});
        UserDataManager& user = game->userData();
        user.ReadData(f.game_data->User_data_save_file());
        user.Data().Game_progress(0);
        user.Data().Current_stage(0);
        user.RecordTutorial(TutorialType::COUNTDOWN);
        game->gameManager().StartRun("Stage0");
        Scene().rollDice().SetMode(DiceMode::Fast);
    }
    StageScene& Scene() {
        return dynamic_cast<StageSessionScene&>(*game->scenes().ActiveScene()).stage();
    }
    int Index() { return game->userData().Data().Stage_story_index(); }
    // Runs until scene is up and its entry transition has ended.
    bool RunTo(const std::string& scene) {
        GameManager& gm = game->gameManager();
        return game->scheduler().RunUntil(
            [&] { return game->scenes().ActiveSceneName() == scene && gm.FinishedTransition(); },
            60, 0.05);
    }

    test::StageFixture f;
    std::unique_ptr<Game> game;
};

TEST(StageStoryHandlerTest,
     AStoryFoundMidMoveIsTaughtPlaysThenTheSquaresEventRunsAndTheMoveGoesOn) {
    StoryRun run({{"CORE", "GUILD"}, {"CORE", "GUILD"}});
    StageScene* first = &run.Scene();
    first->diceRandom().Script({6});
    EXPECT_EQ(first->storyHandler().storyHint->m_TxtMsg.text, "NEXT：冒險者公會");
    // The first story found teaches the story lesson over the symbol, then plays.
    ASSERT_TRUE(run.game->scheduler().RunUntil(
        [&] { return first->tutorial().story().previousTutorial != nullptr; }, 60, 0.05));
    EXPECT_EQ(first->player(0).GetCurrentTile()->name(), "Core_GUILD");
    EXPECT_EQ(run.game->scenes().ActiveSceneName(), "Stage0");
    ASSERT_TRUE(run.RunTo("DialogueScene"));
    EXPECT_TRUE(run.game->userData().CheckTutorialRecord(TutorialType::STORY));
    ASSERT_TRUE(run.RunTo("Stage0"));
    StageScene& back = run.Scene();
    EXPECT_EQ(run.Index(), 1);
    EXPECT_FALSE(run.game->gameManager().ResumePlayersTurn());
    // The rest of the move: from the guild's core two more steps, and no story there again.
    EXPECT_EQ(back.player(0).GetCurrentTile()->name(), "Core_GUILD");
    ASSERT_TRUE(run.game->scheduler().RunUntil([&] { return back.stageSession().WhoseTurn() == 1; },
                                               30, 0.05));
    EXPECT_EQ(back.player(0).GetCurrentTile()->name(), "E_GUILD_1");
    EXPECT_EQ(run.game->scenes().ActiveSceneName(), "Stage0");
    EXPECT_EQ(back.storyHandler().storyHint->m_TxtMsg.text, "NEXT：冒險者公會");
}

TEST(StageStoryHandlerTest, TheOpponentOnTheLocationFindsNothingAndNoStoryLeftReadsWinTheElection) {
    {
        StoryRun none(StoryRun::Locations{});
        EXPECT_EQ(none.Scene().storyHandler().storyHint->m_TxtMsg.text, "NEXT：贏得選舉！");
    }

    StoryRun one(StoryRun::Locations{{"CORE", "GUILD"}});
    StageScene& scene = one.Scene();
    scene.stageSession().WhoseTurn(1);
    Tile* guild = scene.board().GetCoreTile(Region::GUILD);
    EXPECT_FALSE(scene.storyHandler().HasStory(guild));
    scene.stageSession().WhoseTurn(0);
    EXPECT_FALSE(scene.storyHandler().HasStory(scene.board().GetCoreTile(Region::SIYI_VILLAGE)));
    EXPECT_TRUE(scene.storyHandler().CheckStoryLocation(*guild));
    // Counting the last story changes the banner at once.
    one.game->userData().Data().Stage_story_index(1);
    EXPECT_EQ(scene.storyHandler().storyHint->m_TxtMsg.text, "NEXT：贏得選舉！");
}

TEST(StageStoryHandlerTest, TheWayFinderHeadsForTheNextStorysSquareUntilNoneIsLeft) {
    // From the headquarters of the ring the guild's core is four squares to the right and
    // seven to the left, the destiny square two to the left.
    StoryRun run({{"CORE", "GUILD"}, {"DESTINY", "NONE"}});
    StageScene& scene = run.Scene();
    StoryWayFinder finder(scene.storyHandler());
    const Tile& hq = *scene.board().FindTile("HQ");
    constexpr std::array<bool, 4> both{false, true, false, true};
    EXPECT_EQ(finder.ChooseDirection(hq, both), static_cast<int>(CheckPos::RIGHT));
    run.game->userData().Data().Stage_story_index(1);
    EXPECT_EQ(finder.ChooseDirection(hq, both), static_cast<int>(CheckPos::LEFT));
    run.game->userData().Data().Stage_story_index(2);
    EXPECT_EQ(finder.ChooseDirection(hq, both), -1);
}

}  // namespace
}  // namespace vb
