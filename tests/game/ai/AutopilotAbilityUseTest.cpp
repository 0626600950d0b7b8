// The user's autopilot fires the first ready ability before it rolls, as the opponent does,
// and only through the stage screen's buttons: the ability's button, then the card's confirm.

#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/progress/TutorialType.h"
#include "game/tutorial/TutorialDialogueManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/panels/AbilityPanelCtrl.h"
#include "platform/ui/Button.h"
#include "tests/game/abilities/AbilityStage.h"

namespace vb::test {
namespace {

// Without and with the ability lessons, which the autopilot reads on before it confirms.
struct AutopilotAbilityUse : AbilityStage, ::testing::WithParamInterface<bool> {};

TEST_P(AutopilotAbilityUse, TheLowestReadyAbilityIsFiredThroughItsButtonBeforeTheRoll) {
    abilityLessons = GetParam();
    std::vector<int> pressed;
    for (int idx = 0; idx < 3; ++idx)
        scene->abilityPanel().AbilityBtns[static_cast<std::size_t>(idx)]->button.onClick.Add(
            [&pressed, idx] { pressed.push_back(idx); });
    std::optional<double> used, rolled;
    bool readingAtUse = false;
    Subscription use = scene->abilityPanel().OnUseAbilityEvent.Subscribe([&](int) {
        used = game->scheduler().Now();
        readingAtUse = scene->tutorial().dialogue().ClickDetection.node().activeInHierarchy();
    });
    scene->turnCtrl(0).OnDiceRolledEvent.Add([&] {
        if (!rolled) rolled = game->scheduler().Now();
    });
    // Double dice still cools down; free direction and the shield are ready.
    Start([&] {
        Ready(0, kFreeDirection);
        Ready(0, kShield);
    });

    ASSERT_TRUE(RunUntil([&] { return rolled.has_value(); }, 20));
    EXPECT_EQ(pressed, std::vector<int>{kFreeDirection});
    ASSERT_TRUE(used.has_value());
    EXPECT_LT(*used, *rolled);
    EXPECT_FALSE(readingAtUse);
    EXPECT_TRUE(log.Contains("Use Ability1"));
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kFreeDirection), 1);
    // One ability a turn: the shield stays ready, double dice untouched.
    EXPECT_EQ(CDs(0), (std::vector<int>{4, 3, 0}));
    EXPECT_FALSE(PM(0).HasShield());
    EXPECT_EQ(game->userData().CheckTutorialRecord(TutorialType::USE_ABILITY), true);
    EXPECT_TRUE(TurnOf(1));
}

INSTANTIATE_TEST_SUITE_P(Lessons, AutopilotAbilityUse, ::testing::Bool());

}  // namespace
}  // namespace vb::test
