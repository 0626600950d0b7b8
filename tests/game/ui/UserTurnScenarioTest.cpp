// A whole turn of the user, from the roll to the opponent's turn start, played through the
// stage screen as a person would, on the virtual clock only.

#include <gtest/gtest.h>

#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/ui/UserUICtrl.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb {
namespace {

struct UserTurnScenario : test::StageUIFixture {
    Tile& Square(const std::string& name) {
        for (const auto& tile : scene->board().Tiles())
            if (tile->name() == name) return *tile;
        ADD_FAILURE() << "no square " << name;
        return *scene->board().Tiles().front();
    }
};

TEST_F(UserTurnScenario, RollForkAndMoveToTheOpponentsTurn) {
    RecordEvents();
    // The roll button throws a scripted 4.
    scene->playerRollDice(0).SetRollButton(nullptr);
    User().OnRollDiceBtnClicked.Add([&] { scene->playerRollDice(0).RollDice_ControlledNum(4); });
    ASSERT_TRUE(scene->Start());
    ASSERT_EQ(scene->player(0).GetCurrentTile()->name(), "HQ");

    ASSERT_TRUE(RunUntil([&] { return User().RollDiceBtn.CanPress(); }, 1));
    ASSERT_TRUE(Tap(User().RollDiceBtn.node()));

    // On a new stage no way is barred: from the headquarters the ring forks both ways.
    ASSERT_TRUE(RunUntil([] { return DirectionSelectPanel::self() != nullptr; }, 10));
    DirectionSelectPanel& panel = *DirectionSelectPanel::self();
    const ui::Node& root = panel.root();
    EXPECT_TRUE(ui::IsShown(root, "DirectionBtn1"));
    EXPECT_TRUE(ui::IsShown(root, "DirectionBtn3"));
    EXPECT_FALSE(ui::IsShown(root, "DirectionBtn0"));
    EXPECT_TRUE(User().MapBtn.CanPress());
    EXPECT_EQ(scene->player(0).Steps_to_go(), 4);
    // The steps of the roll stay in view while the way is chosen.
    const StepsPlateCtrl& steps = scene->stepsPlate();
    EXPECT_TRUE(steps.node().activeInHierarchy());
    EXPECT_EQ(steps.Steps.text, "4 步");

    ASSERT_TRUE(Tap(*root.Find("DirectionBtn3")));
    EXPECT_TRUE(Square("DV_0").IsDestination());
    ASSERT_TRUE(Tap(*root.Find("DirectionBtn1")));
    EXPECT_FALSE(Square("DV_0").IsDestination());
    EXPECT_TRUE(Square("Core_GUILD").IsDestination());
    ASSERT_TRUE(Tap(*root.Find("DirectionBtn1")));
    EXPECT_FALSE(User().MapBtn.CanPress());
    EXPECT_FALSE(Square("Core_GUILD").IsDestination());
    Run(DirectionSelectPanel::kConfirmDelay + 0.05);
    EXPECT_EQ(DirectionSelectPanel::self(), nullptr);
    EXPECT_FLOAT_EQ(scene->directionUI(0).root().rotation(), -90);

    // They count down as the piece walks them and go once they are used.
    ASSERT_TRUE(RunUntil([&] { return scene->player(0).Steps_to_go() == 2; }, 10));
    EXPECT_EQ(steps.Steps.text, "2 步");
    // The district core just walked over flashes; the one the piece stops on does not.
    const BoardObject* passed = scene->stageEffects().FindEffect(StageEffectManager::kPassBy);
    ASSERT_NE(passed, nullptr);
    EXPECT_FLOAT_EQ(passed->localPosition.x, Square("Core_SIYI_VILLAGE").LocalPosition().x);
    // Three squares passed, each ending its event at once, then the stop.
    ASSERT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }, 10));
    EXPECT_EQ(events, (std::vector<std::string>{"Core_SIYI_VILLAGE:3", "E_SIYI_VILLAGE_0:2",
                                                "E_SIYI_VILLAGE_1:1", "Core_GUILD:0"}));
    EXPECT_EQ(scene->player(0).GetCurrentTile()->name(), "Core_GUILD");
    EXPECT_TRUE(UI().BlockInput.activeSelf());
    EXPECT_TRUE(ui::IsShown(User().root(), "SkipBtnCanvas/SkipBtn"));
    EXPECT_FALSE(User().RollDiceBtn.CanPress());
    EXPECT_EQ(Countdown(), 10);
    EXPECT_FALSE(steps.node().activeSelf());
    EXPECT_EQ(scene->stageEffects().FindEffect(StageEffectManager::kPassBy), nullptr);
}

}  // namespace
}  // namespace vb
