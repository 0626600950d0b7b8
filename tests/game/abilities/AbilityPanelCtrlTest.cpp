/*
 * Taps the ability buttons and their card on a running stage and checks what they show, what they
 * fire and which controls they lock. The fixture puts three abilities in different states and
 * waits for the user's controls, since the tests begin by tapping or reading them. A tap on a
 * button opens the card, whose confirm or cancel button closes it again. Results are read back
 * from the player's ability state, the buttons and the log.
 */
#include <gtest/gtest.h>

#include "game/ui/panels/AbilityPanelCtrl.h"
#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"
#include "tests/game/abilities/AbilityStage.h"

namespace vb::test {
namespace {

// The user's turn with its controls back: double dice in use, free direction two days from
// ready, the shield ready at level 4.
struct AbilityPanelCtrlTest : AbilityStage {
    AbilityPanelCtrlTest() {
        Relaunch(false);
        Start([&] {
            Ready(0, kDoubleDice);
            PM(0).SetAbilityRemainingEffectiveTurn(kDoubleDice, 1);
            // The tests find 2 of 3 days left, so two more reductions make this ability ready.
            PM(0).ReduceAbilityRemainingCD(kFreeDirection, 1);
            Ready(0, kShield);
            for (int i = 0; i < 4; ++i)
                PM(0).AddAbilityLevel(kShield);
        });
        // The controls come back only after the stage has run for a while. EXPECT is used because
        // a constructor cannot hold a fatal ASSERT, which returns from the function.
        EXPECT_TRUE(RunUntil([&] { return Btn(0).button.CanPress(); }, 2));
    }

    AbilityPanelCtrl& Panel() { return scene->abilityPanel(); }
    AbilityBtnCtrl& Btn(int idx) { return *Panel().AbilityBtns[static_cast<std::size_t>(idx)]; }
    // Taps ability button idx and answers its card.
    ShowAbilityCardPanelCtrl* OpenCard(int idx) {
        EXPECT_TRUE(Tap(Btn(idx).root()));
        // Null when no card is open. A failed tap is reported but does not stop the test, so
        // callers check the pointer before they use it.
        return ShowAbilityCardPanelCtrl::self();
    }
    // One pressable button is enough for true, so a false answer means that all of them are
    // locked.
    bool AnyAbilityBtnPressable() {
        for (auto& btn : Panel().AbilityBtns)
            if (btn->button.CanPress()) return true;
        return false;
    }
};

TEST_F(AbilityPanelCtrlTest, ButtonsShowTheIconsAndReadiness) {
    EXPECT_EQ(Btn(kShield).AbilityIcon.sprite, "Sprites/Abilities/Icon2");
    // The fill is the share of the cool-down already served, 1 - remaining / length. Double dice
    // is in use, yet its fill is full.
    EXPECT_FLOAT_EQ(Btn(kDoubleDice).RemainingCD.fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(Btn(kFreeDirection).RemainingCD.fillAmount, 1.0f - 2.0f / 3.0f);
    // A cool-down change reaches the button; a length above 9 is not shown.
    PM(0).ReduceAbilityRemainingCD(kFreeDirection, 1);
    EXPECT_FLOAT_EQ(Btn(kFreeDirection).RemainingCD.fillAmount, 1.0f - 1.0f / 3.0f);
    // A value that is too long is dropped, not cut to 9: the length stays 3 and the fill stays at
    // 1 - 1/3.
    Btn(kFreeDirection).ChangeMaxCD(12);
    EXPECT_EQ(Btn(kFreeDirection).MaxCD(), 3);
    Btn(kFreeDirection).ChangeRemainingCD(10);
    EXPECT_FLOAT_EQ(Btn(kFreeDirection).RemainingCD.fillAmount, 1.0f - 1.0f / 3.0f);
}

TEST_F(AbilityPanelCtrlTest, ReadyAbilityButtonRaisesTheTutorialCall) {
    std::vector<std::string> called;
    Panel().CallTutorialOnAbilityAvailable.Add(
        [&](ui::Node& btn) { called.push_back(btn.Path()); });
    // From 2 days left to 1 the call stays silent; it comes once, on reaching 0, with that
    // button's node.
    PM(0).ReduceAbilityRemainingCD(kFreeDirection, 1);
    EXPECT_TRUE(called.empty());
    PM(0).ReduceAbilityRemainingCD(kFreeDirection, 1);
    EXPECT_EQ(called, std::vector<std::string>{Btn(kFreeDirection).root().Path()});
}

TEST_F(AbilityPanelCtrlTest, AnAbilityInUseOrCoolingDownCannotBeConfirmed) {
    struct Case {
        int ability;
        const char* confirmText;
    };
    // Both cards refuse to confirm, but only the ability in use changes the label; the one cooling
    // down keeps the usual text.
    for (Case c : {Case{kDoubleDice, "使用中"}, Case{kFreeDirection, "使用"}}) {
        SCOPED_TRACE(c.ability);
        std::vector<int> clicked;
        Panel().OnAbilityBtnClickedEvent.Add([&](int idx) { clicked.push_back(idx); });
        ShowAbilityCardPanelCtrl* card = OpenCard(c.ability);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(UI().currentPanel, card);
        EXPECT_EQ(clicked, std::vector<int>{c.ability});
        EXPECT_EQ(ui::TextOf(card->root(), "ConfirmBtn/Label"), c.confirmText);
        EXPECT_FALSE(ui::CanPress(card->root(), "ConfirmBtn"));
        EXPECT_FALSE(ui::Submit(card->root(), "ConfirmBtn"));  // the opponent's press too
        EXPECT_FALSE(User().MapBtn.CanPress());
        EXPECT_FALSE(AnyAbilityBtnPressable());

        ASSERT_TRUE(Tap(*card->root().Find("CancelBtn")));
        // The card takes a moment to close after the tap, and self() is checked for null only
        // after that.
        Run(0.5);
        EXPECT_EQ(ShowAbilityCardPanelCtrl::self(), nullptr);
        EXPECT_TRUE(User().MapBtn.CanPress());
        EXPECT_TRUE(AnyAbilityBtnPressable());
        // The handler holds a reference to this pass's clicked list, so it has to go before the
        // list does.
        Panel().OnAbilityBtnClickedEvent.Clear();
    }
    EXPECT_FALSE(log.Contains("Use Ability"));
}

TEST_F(AbilityPanelCtrlTest, AReadyCardShowsItsFaceAndItsConfirmFiresTheAbility) {
    ShowAbilityCardPanelCtrl* card = OpenCard(kShield);
    ASSERT_NE(card, nullptr);
    const ui::Node& root = card->root();
    EXPECT_EQ(ui::TextOf(root, "BG/Name"), "鋼鐵X粉");
    EXPECT_EQ(ui::TextOf(root, "BG/Description"), "鋼鐵X粉的說明");
    EXPECT_EQ(card->UICtrl.AbilityIcon.sprite, "Sprites/Abilities/Icon2");
    EXPECT_EQ(card->UICtrl.MaxCD.sprite, "Sprites/UI/Digits/5");
    EXPECT_EQ(card->UICtrl.RemainingCD.sprite, "Sprites/UI/Digits/0");
    // Level 4 shows all three stars.
    for (const char* star : {"BG/Card/Stars/Star1", "BG/Card/Stars/Star2", "BG/Card/Stars/Star3"})
        EXPECT_TRUE(ui::IsShown(root, star)) << star;
    EXPECT_EQ(&card->GetCDTransform(), root.Find("BG/Card/CD"));

    ASSERT_TRUE(Tap(*root.Find("ConfirmBtn")));
    EXPECT_TRUE(log.Contains("Use Ability2"));
    EXPECT_TRUE(PM(0).HasShield());
    // Firing starts the full cool-down of 5, which makes the button's fill below 1 - 5/5 = 0.
    EXPECT_EQ(CDs(0)[kShield], 5);
    EXPECT_EQ(PM(0).GetAbilityRemainingEffectiveTurn(kShield), 2);
    EXPECT_TRUE(User().MapBtn.CanPress());
    EXPECT_FALSE(AnyAbilityBtnPressable());
    EXPECT_FLOAT_EQ(Btn(kShield).RemainingCD.fillAmount, 0.0f);
    // One ability a turn: leaving the map view gives the roll back, not the abilities.
    Run(0.5);  // the card has gone
    // The first tap enters the map view and the second leaves it.
    ASSERT_TRUE(Tap(User().MapBtn.node()));
    ASSERT_TRUE(Tap(User().MapBtn.node()));
    EXPECT_TRUE(User().RollDiceBtn.CanPress());
    EXPECT_FALSE(AnyAbilityBtnPressable());
}

TEST_F(AbilityPanelCtrlTest, TheMapViewAndTheRollTakeTheButtonsAway) {
    ASSERT_TRUE(Tap(User().MapBtn.node()));
    EXPECT_FALSE(AnyAbilityBtnPressable());
    ASSERT_TRUE(Tap(User().MapBtn.node()));
    EXPECT_TRUE(AnyAbilityBtnPressable());
    ASSERT_TRUE(Tap(User().RollDiceBtn.node()));
    EXPECT_FALSE(AnyAbilityBtnPressable());
}

TEST_F(AbilityPanelCtrlTest, UntaughtToRollTheButtonsStayOff) {
    // The fixture left the buttons on, so they are switched off first; otherwise the second call
    // would not show whether it can turn them on by itself.
    Panel().EnableAbilityBtn(false);
    User()._taught_rolldice = false;
    Panel().EnableAbilityBtn(true);
    EXPECT_FALSE(AnyAbilityBtnPressable());
}

}  // namespace
}  // namespace vb::test
