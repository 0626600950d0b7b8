// The opponent fires its first ready ability at the start of its turn through the ability
// card of the stage screen, pressed by its input layer, and rolls once that use is over,
// whatever became of the card.

#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/game/abilities/AbilityStage.h"

namespace vb::test {
namespace {

struct OpponentAbilityUse : AbilityStage {
    // Runs to the opponent's first turn, with these of its abilities ready, noting when its
    // script hears "OpponentsTurn", when a card opens and when the dice are rolled.
    void StartOpponentsTurn(std::initializer_list<int> ready) {
        scene->turnCtrl(1).OnTurnScriptEvent.Add([this](const std::string&) { turn = Now(); });
        scene->turnCtrl(1).OnDiceRolledEvent.Add([this] {
            if (!rolled) rolled = Now();
        });
        Start([this, ready] {
            for (int ability : ready)
                Ready(1, ability);
        });
        ASSERT_TRUE(RunUntil([&] { return turn.has_value(); }));
    }
    double Now() { return game->scheduler().Now(); }
    // The card's opening, seconds after the turn's start; none when no card opens before
    // the roll.
    std::optional<double> CardOpens() {
        RunUntil([&] { return ShowAbilityCardPanelCtrl::self() != nullptr || rolled; }, 10);
        if (ShowAbilityCardPanelCtrl::self() == nullptr) return std::nullopt;
        return Now() - *turn;
    }
    bool Rolls() {
        return RunUntil([&] { return rolled.has_value(); }, 10);
    }

    std::optional<double> turn;
    std::optional<double> rolled;
};

TEST_F(OpponentAbilityUse, OfTwoReadyAbilitiesTheLowerIndexIsFiredThroughItsCard) {
    StartOpponentsTurn({kShield, kFreeDirection});
    // The script's look at the board, then a second to the card.
    const std::optional<double> opened = CardOpens();
    ASSERT_TRUE(opened.has_value());
    EXPECT_NEAR(*opened, 1.5, 0.051);
    ShowAbilityCardPanelCtrl& card = *ShowAbilityCardPanelCtrl::self();
    EXPECT_EQ(card._ability_name.text, "自由方向");
    EXPECT_TRUE(card.ConfirmBtn->button().CanPress());

    // One press of the opponent's pace later the confirm lands.
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Use Ability1"); }, 2));
    const double used = Now();
    EXPECT_NEAR(used - *turn, 1.5 + 0.8, 0.051);
    EXPECT_EQ(CDs(1), (std::vector<int>{4, 3, 0}));
    EXPECT_EQ(PM(1).GetAbilityRemainingEffectiveTurn(kFreeDirection), 1);
    EXPECT_FALSE(PM(1).HasShield());
    // The roll follows the card's close.
    ASSERT_TRUE(Rolls());
    EXPECT_GT(*rolled, used);
    EXPECT_EQ(ShowAbilityCardPanelCtrl::self(), nullptr);
    EXPECT_TRUE(TurnOf(0));
}

TEST_F(OpponentAbilityUse, WithNothingReadyTheOpponentJustRolls) {
    StartOpponentsTurn({});
    EXPECT_EQ(CardOpens(), std::nullopt);
    EXPECT_TRUE(rolled.has_value());
    EXPECT_FALSE(log.Contains("Use Ability"));
}

// Something else closes the card before the confirm lands: the ability stays ready and the
// turn does not wait for a press that cannot come.
TEST_F(OpponentAbilityUse, ACardClosedWithoutItsConfirmLeavesTheAbilityAndTheTurnRolls) {
    StartOpponentsTurn({kShield});
    ASSERT_TRUE(CardOpens().has_value());
    ShowAbilityCardPanelCtrl::self()->ClickCancelBtn();
    ASSERT_TRUE(Rolls());
    EXPECT_FALSE(log.Contains("Use Ability"));
    EXPECT_EQ(CDs(1)[kShield], 0);
    EXPECT_FALSE(PM(1).HasShield());
    EXPECT_TRUE(TurnOf(0));
}

}  // namespace
}  // namespace vb::test
