/*
 * Plays the user's stop on one electoral square through the stage screen, from the dice roll to
 * the panel and on to the next turn. StartAt places the user one step before the square and takes
 * a callback that prepares ownership, level or shield. Roll then brings up the panel that fits the
 * square's state: an occupy offer, a toll followed by a grab offer, or an upgrade. Pressing its
 * buttons changes money, popularity and the square, and the turn passes to the opponent once the
 * event has ended.
 */
#include <gtest/gtest.h>

#include "game/abilities/BaseAbility.h"
#include "game/events/electoral/OccupyTileEvent.h"
#include "game/stage/StageEffectManager.h"
#include "game/ui/panels/OccupyPanelCtrl.h"
#include "game/ui/panels/TrespassPanelCtrl.h"
#include "game/ui/panels/UpgradeTilePanelCtrl.h"
#include "tests/game/events/electoral/TileEventScenario.h"

namespace vb::test {
namespace {

// From the siyi core, come from the headquarters, one step stops on E_SIYI_VILLAGE_0 (base
// price 100, a broker).
constexpr const char* kSquare = "E_SIYI_VILLAGE_0";

struct ElectoralScenarioTest : TileEventScenario {
    ElectoralScenarioTest() {
        // Its lesson holds the occupy panel back for its first lines: read already.
        game->userData().RecordTutorial(TutorialType::ELE_OCCUPY);
    }
    // Effects are looked up by name in the scene's manager, and a null result means that no such
    // effect is there.
    bool OnEffect(std::string_view name) {
        return scene->stageEffects().FindEffect(name) != nullptr;
    }
};

TEST_F(ElectoralScenarioTest, TheUserOccupiesAFreeSquareThroughItsPanel) {
    StartAt("Core_SIYI_VILLAGE", "HQ");
    Roll(1);
    OccupyPanelCtrl* panel = WaitForPanel<OccupyPanelCtrl>();
    // ASSERT stops the test here, since the lines below would go through a null pointer if no
    // panel came up.
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->templateName(), OccupyPanelCtrl::kOccupyTemplate);
    EXPECT_EQ(ui::TextOf(panel->root(), "MoneyText/Num"), "\u2212$100K");
    EXPECT_EQ(ui::TextOf(panel->root(), "PopularityText/Num"), "\uFF0B50");
    EXPECT_FALSE(log.Contains("Show"));

    ASSERT_TRUE(Press(panel->root(), "ConfirmBtn"));
    ElectoralTile& square = Square(kSquare);
    EXPECT_EQ(square.GetOwner(), 0);
    // The user starts with 3000 money and 100 popularity: 3000 - 100 = 2900 and 100 + 50 = 150.
    EXPECT_EQ(User().Money(), 2900);
    EXPECT_EQ(User().Total_Popularity(), 150);
    EXPECT_TRUE(OnEffect(StageEffectManager::kOccupy));
    // The label over the square follows: the toll, its popularity, the user's frame.
    const auto& label = *electoral->Labels()[3];
    // Ties index 3 to the square, so that a change in the order of the labels fails here and not
    // in the texts below.
    ASSERT_EQ(&label.tile, &square);
    EXPECT_TRUE(label.Broker.activeSelf());
    // The toll of a fresh square is 0.4 * 100 = 40, with half of it as popularity.
    EXPECT_EQ(label.moneyText_Int.text, "40");
    EXPECT_EQ(label.moneyUnit.text, "K");
    EXPECT_EQ(label.popularityText.text, "20");
    EXPECT_EQ(label.LevelFrame.sprite, "Sprites/Board/OwnerFrame_User_0");

    EXPECT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }, 5));
}

TEST_F(ElectoralScenarioTest, TheTollPanelLeadsToTheGrabOfferWhichKeepsTheLevel) {
    // The opponent gets the square for nothing, so both sides still hold 3000 when the toll falls
    // due.
    StartAt("Core_SIYI_VILLAGE", "HQ", [&] {
        OccupyTileEvent::Occupy(Opponent(), Square(kSquare), 0, 0);
        Square(kSquare).AddLevel(1);
    });
    Roll(1);
    // Level 1 of 100: value 150, toll 60 money and 30 popularity.
    TrespassPanelCtrl* toll = WaitForPanel<TrespassPanelCtrl>();
    ASSERT_NE(toll, nullptr);
    EXPECT_EQ(ui::TextOf(toll->root(), "MoneyText/Num"), "\u2212$60K");
    EXPECT_EQ(ui::TextOf(toll->root(), "PopularityText/Num"), "\u221230");
    // The 60 has already changed hands while the panel is open; its confirm only leads on to the
    // next step.
    EXPECT_EQ(User().Money(), 2940);
    EXPECT_EQ(Opponent().Money(), 3060);
    ASSERT_TRUE(Press(toll->root(), "ConfirmBtn"));

    // The grab: the value 150 and 1.2 times the first popularity 50.
    OccupyPanelCtrl* grab = WaitForPanel<OccupyPanelCtrl>();
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(grab->templateName(), OccupyPanelCtrl::kGrabTemplate);
    EXPECT_TRUE(log.Contains("Show"));
    EXPECT_EQ(ui::TextOf(grab->root(), "MoneyText/Num"), "\u2212$150K");
    EXPECT_EQ(ui::TextOf(grab->root(), "PopularityText/Num"), "\uFF0B60");
    ASSERT_TRUE(Press(grab->root(), "ConfirmBtn"));
    EXPECT_EQ(Square(kSquare).GetOwner(), 0);
    EXPECT_EQ(Square(kSquare).GetLevel(), 1);
    // The grab price goes to the former owner on top of the toll: 2940 - 150 = 2790 and 3060 + 150
    // = 3210.
    EXPECT_EQ(User().Money(), 2790);
    EXPECT_EQ(Opponent().Money(), 3210);
    EXPECT_TRUE(OnEffect(StageEffectManager::kGrab));
}

// The shield of the stage: spending it ends its effect.
struct Shield : BaseAbility {
    // Keeps a reference to the player that will own this ability, so that ending the effect can
    // clear that player's flag.
    Shield(const AbilityDefinition& d, PlayerSessionDataManager& pm) : BaseAbility(d), pm(pm) {}
    void EndAbilityEffect(int) override { pm.HasShield(false); }
    PlayerSessionDataManager& pm;
};

TEST_F(ElectoralScenarioTest, AShieldTurnsTheTollIntoTheGrabOfferAndIsSpent) {
    // The ability must carry the shield's name before it is built. The definition lives in a base
    // of the scenario and so outlasts the scene that uses it.
    definition._ability_name = PlayerSessionDataManager::kShieldAbilityName;
    std::vector<std::unique_ptr<BaseAbility>> abilities;
    abilities.push_back(std::make_unique<Shield>(definition, User()));
    User().SetAbilities(std::move(abilities));
    StartAt("Core_SIYI_VILLAGE", "HQ", [&] {
        OccupyTileEvent::Occupy(Opponent(), Square(kSquare), 0, 0);
        // Holding the ability is not enough: the flag marks the shield as active, and it is raised
        // in the setup callback.
        User().HasShield(true);
    });
    Roll(1);
    OccupyPanelCtrl* grab = WaitForPanel<OccupyPanelCtrl>();
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(grab->templateName(), OccupyPanelCtrl::kGrabTemplate);
    // No toll was taken and no toll panel came first. The shield is already gone when the offer
    // appears, whether or not the user then buys.
    EXPECT_EQ(User().Money(), 3000);
    EXPECT_FALSE(User().HasShield());
    // Cancelled: the square stays the opponent's and the turn ends.
    ASSERT_TRUE(Press(grab->root(), "CancelBtn"));
    EXPECT_EQ(Square(kSquare).GetOwner(), 1);
    EXPECT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }, 5));
}

TEST_F(ElectoralScenarioTest, TheUserUpgradesItsOwnSquareToTheTopInOneStep) {
    StartAt("Core_SIYI_VILLAGE", "HQ",
            [&] { OccupyTileEvent::Occupy(User(), Square(kSquare), 0, 0); });
    Roll(1);
    UpgradeTilePanelCtrl* panel = WaitForPanel<UpgradeTilePanelCtrl>();
    ASSERT_NE(panel, nullptr);
    // With a single square to upgrade there is nothing to page through, so the arrows stay hidden.
    EXPECT_FALSE(ui::IsShown(panel->root(), "SelectTileArrow"));
    // Buttons count from 0, so LevelBtn3 is level 4. Its price is the difference 1000 - 100 = 900.
    EXPECT_EQ(ui::TextOf(panel->root(), "LevelBtn3/Price"), "$900K");
    ASSERT_TRUE(Press(panel->root(), "LevelBtn3"));
    EXPECT_EQ(Square(kSquare).GetLevel(), 4);
    EXPECT_EQ(User().Money(), 2100);
    // 0.4 * 1000 = 400 money, 200 popularity, a third of it gained.
    EXPECT_EQ(User().Total_Popularity(), 166);
    EXPECT_TRUE(OnEffect(StageEffectManager::kUpgrade));
    // The event ends 1.5 s after the upgrade, the turn 1 s later.
    Run(2.4);
    // The two delays add up to 2.5 s, so at 2.4 s the turn must still be the user's.
    EXPECT_EQ(scene->stageSession().WhoseTurn(), 0);
    EXPECT_TRUE(RunUntil([&] { return scene->stageSession().WhoseTurn() == 1; }, 1));
}

}  // namespace
}  // namespace vb::test
