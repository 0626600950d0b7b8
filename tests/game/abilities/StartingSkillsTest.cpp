/*
 * Starts whole stages with chosen starting skills and checks what the user, player 0, gains from
 * them. The skills are put into the game data before the launch, selected by index after it, and
 * take effect when the scene starts. Results are read from the players, the countdown, the owners
 * of the squares and the log. A stage that is resumed rather than new must ignore the selection.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "game/board/ElectoralTile.h"
#include "game/data/BaseStartingSkill.h"
#include "tests/game/stage/StageFixture.h"

namespace vb::test {
namespace {

// Makes the skill available in stage 0 and leaves its amounts to the caller, which sets the one
// its kind needs.
BaseStartingSkill Skill(StartingSkillKind kind) {
    BaseStartingSkill skill;
    skill._kind = kind;
    skill.definition.available_stages = {0};
    return skill;
}

// A new stage with the skills selected in this order; the stage then starts.
struct SkillStage : StageFixture {
    // The order matters: the skill list has to be in place before the launch, and the selection
    // has to be made before the scene starts. EXPECT is used because a fatal assertion cannot
    // return from a constructor.
    explicit SkillStage(std::vector<BaseStartingSkill> skills, std::vector<int> selected,
                        int countdown = 10)
        : StageFixture(countdown) {
        game_data->_starting_skills = std::move(skills);
        Launch();
        // Each index refers to the list of skills above, and the order of these calls is the order
        // of activation.
        for (int idx : selected)
            game->userData().SelectStartingSkill(idx);
        EXPECT_TRUE(scene->Start());
    }
    PlayerSessionDataManager& User() { return scene->player(0); }
};

// The two halves pin down the rounding. Rounding halves up would turn 2.5 into 3, and cutting off
// would turn 3.5 into 3; only rounding to the even neighbour gives both 2 and 4.
TEST(StartingSkillsTest, MoneyAndPopularityAreMultipliedWithHalvesToEven) {
    struct Case {
        StartingSkillKind kind;
        int init;
        float multiplier;
        int expected;
    };
    const Case cases[] = {
        {StartingSkillKind::ADD_INIT_MONEY, 1000, 1.25f, 1250},
        {StartingSkillKind::ADD_INIT_MONEY, 2, 1.25f, 2},  // 2.5
        {StartingSkillKind::ADD_INIT_POP, 250, 1.1f, 275},
        {StartingSkillKind::ADD_INIT_POP, 14, 0.25f, 4},  // 3.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        BaseStartingSkill skill = Skill(c.kind);
        // Both multipliers are set, so only the kind decides which amount grows; the other one
        // must still equal the initial value below.
        skill._money_multiplier = c.multiplier;
        skill._pop_multiplier = c.multiplier;
        StageFixture setup;
        setup.Stage()._player_init_money = {c.init, 3000};
        setup.Stage()._player_init_pop = {c.init, 100};
        setup.game_data->_starting_skills = {skill};
        setup.Launch();
        setup.game->userData().SelectStartingSkill(0);
        ASSERT_TRUE(setup.scene->Start());
        const bool money = c.kind == StartingSkillKind::ADD_INIT_MONEY;
        PlayerSessionDataManager& user = setup.scene->player(0);
        EXPECT_EQ(money ? user.Money() : user.Total_Popularity(), c.expected);
        EXPECT_EQ(money ? user.Total_Popularity() : user.Money(), c.init);
        EXPECT_EQ(setup.scene->player(1).Money(), 3000);  // only the user benefits
        // Starting the stage uses up the selection, so the skill is not carried over to a later
        // stage.
        EXPECT_TRUE(setup.game->userData().Data().Selected_starting_skills().empty());
        if (!money) {
            EXPECT_TRUE(
                setup.log.Contains(fmt::format("{} * {} = {}", c.init, c.multiplier, c.expected)));
        }
    }
}

TEST(StartingSkillsTest, TwoMoreDaysStartTheStageAtTwentyTwoAndEndItsFirstDay) {
    BaseStartingSkill days = Skill(StartingSkillKind::CHANGE_COUNTDOWN);
    days._change_countdown = 2;
    SkillStage f({days}, {0}, 20);
    // The countdown of 20 given to the fixture plus the 2 days of the skill.
    EXPECT_EQ(f.Countdown(), 22);
    EXPECT_FALSE(f.scene->stageSession().First_day());
}

TEST(StartingSkillsTest, SkillsApplyInTheOrderTheyWereActivated) {
    BaseStartingSkill money = Skill(StartingSkillKind::ADD_INIT_MONEY);
    money._money_multiplier = 2;
    BaseStartingSkill pop = Skill(StartingSkillKind::ADD_INIT_POP);
    pop._pop_multiplier = 2;
    // Selected in the reverse order of the list, so that activation by list position would fail
    // the test.
    SkillStage f({money, pop}, {1, 0});
    const auto texts = f.log.texts();
    const auto at = [&](const char* text) {
        // A text that was not logged gives the size of the list, which is why the second
        // comparison below is needed: it proves that "add money" was found, and with the first one
        // that "add pop" was too.
        return std::find(texts.begin(), texts.end(), text) - texts.begin();
    };
    EXPECT_LT(at("add pop"), at("add money"));
    EXPECT_LT(at("add money"), static_cast<long>(texts.size()));
    EXPECT_EQ(f.User().Money(), 6000);
    EXPECT_EQ(f.User().Total_Popularity(), 200);
}

// Collects names in a set, so its size counts distinct squares.
std::set<std::string> OwnedBy(StageFixture& f, int owner) {
    std::set<std::string> owned;
    for (ElectoralTile* tile : f.scene->stageSession().GetElectoralTilesCollection())
        if (tile->GetOwner() == owner) owned.insert(tile->name());
    return owned;
}

// Asks once for a few squares and once for 100, where the number of squares on the board caps the
// result. A square drawn twice would leave fewer owned than asked for.
TEST(StartingSkillsTest, FreeSquaresAreDistinctAndAsManyAsExist) {
    for (int asked : {2, 100}) {
        SCOPED_TRACE(asked);
        BaseStartingSkill tiles = Skill(StartingSkillKind::GET_FREE_TILE);
        tiles._num_of_tiles = asked;
        SkillStage f({tiles}, {0});
        const auto squares = f.scene->stageSession().GetElectoralTilesCollection().size();
        const auto owned = OwnedBy(f, 0);
        EXPECT_EQ(owned.size(), std::min<std::size_t>(asked, squares));
        EXPECT_TRUE(OwnedBy(f, 1).empty());
        EXPECT_EQ(f.User().Money(), 3000);  // at no cost
        EXPECT_EQ(f.User().Total_Popularity(), 100);
        EXPECT_TRUE(f.log.Contains("get free tile"));
    }
}

TEST(StartingSkillsTest, AResumedStageActivatesNothing) {
    BaseStartingSkill money = Skill(StartingSkillKind::ADD_INIT_MONEY);
    money._money_multiplier = 2;
    // The first run selects nothing, so doubled money could only come from the selection made
    // after the second launch.
    SkillStage f({money}, {});
    // Plays until a turn has begun, so that the next launch finds a stage in progress to resume.
    ASSERT_TRUE(f.RunUntil([&] { return f.log.Contains("StartTurn"); }, 5));
    f.Launch();
    f.game->userData().SelectStartingSkill(0);
    ASSERT_TRUE(f.scene->Start());
    EXPECT_EQ(f.scene->player(0).Money(), 3000);
    EXPECT_FALSE(f.log.Contains("add money"));
}

}  // namespace
}  // namespace vb::test
