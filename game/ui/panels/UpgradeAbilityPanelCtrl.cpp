/*
 * Lets the player pick one ability card and upgrade it. The constructor wraps the children of
 * "Cards", Show fills them from the player's data, ClickAbility records the choice in _idx and
 * unlocks the confirm button, and ClickUpgradeBtn plays the effect before reporting that choice.
 */
#include "game/ui/panels/UpgradeAbilityPanelCtrl.h"

#include <fmt/format.h>

#include "game/audio/SFXPlayer.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "platform/ui/ButtonClickOnce.h"

namespace vb {

thread_local UpgradeAbilityPanelCtrl* UpgradeAbilityPanelCtrl::self_ = nullptr;

UpgradeAbilityPanelCtrl::UpgradeAbilityPanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      effect(BindNode("Effect")),
      BlackMarketPointNum(Bind<ui::Text>("BlackMarketPointNum")),
      Hint(Bind<ui::Text>("Hint")) {
    if (ui::Node* root = this->root().Find("Cards")) {
        for (const auto& card : root->children()) {
            // Taken before the push, so the index is the card's place in cards; the lambda keeps
            // its own copy.
            const int idx = static_cast<int>(cards.size());
            cards.push_back(std::make_unique<UpgradeAbilityCardCtrl>(*card));
            cards.back()->cardBtn.onClick.Add([this, idx] { ClickAbility(idx); });
        }
    }
    // Nothing is chosen yet; ClickAbility enables the button.
    if (ConfirmBtn) ConfirmBtn->interactable(false);
    self_ = this;
}

UpgradeAbilityPanelCtrl::~UpgradeAbilityPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

UpgradeAbilityPanelCtrl* UpgradeAbilityPanelCtrl::self() {
    return self_;
}

void UpgradeAbilityPanelCtrl::Show(const PlayerSessionDataManager& P, int points_needed,
                                   int max_level) {
    BlackMarketPointNum.text = fmt::format("黑市贊助點數：{0}", P.BlackMarketPoint());
    Hint.text = fmt::format("升級所需點數：{0}", points_needed);
    // Pairs abilities with cards up to the shorter list. With two abilities and three cards, the
    // third card is hidden below.
    const int count = std::min(P.GetAbilityCount(), static_cast<int>(cards.size()));
    for (int i = 0; i < count; ++i) {
        UpgradeAbilityCardCtrl& card = *cards[static_cast<std::size_t>(i)];
        const int level = P.GetAbilityLevel(i);
        card.ChangeAppearance(*P.GetAbilityDef(i), level, P.GetAbilityMaxCD(i),
                              P.GetAbilityRemainingCD(i));
        // A card at max_level is still shown but cannot be chosen.
        card.cardBtn.interactable = level < max_level;
    }
    for (std::size_t i = static_cast<std::size_t>(count); i < cards.size(); ++i)
        cards[i]->cardBtn.node().SetActive(false);
}

void UpgradeAbilityPanelCtrl::ClickAbility(int idx) {
    if (idx < 0 || idx >= static_cast<int>(cards.size())) return;
    // The old highlight goes off before the new one comes on, so clicking the same card twice
    // leaves it lit.
    cards[static_cast<std::size_t>(_idx)]->SetHighlight(false);
    cards[static_cast<std::size_t>(idx)]->SetHighlight(true);
    _idx = idx;
    if (ConfirmBtn) ConfirmBtn->interactable(true);
    OnAbilityCardClickedEvent.Invoke(idx);
}

void UpgradeAbilityPanelCtrl::ClickUpgradeBtn() {
    // upgrading_ blocks a second press during the effect, before the base class has handled the
    // confirm.
    if (Closing() || upgrading_) return;
    upgrading_ = true;
    // The callback reads _idx only after the effect, so the cards are disabled to keep the choice
    // from changing meanwhile.
    for (auto& card : cards)
        card->cardBtn.enabled = false;
    DisableBtn({ConfirmBtn.get(), CancelBtn.get()});
    // Card 1 is the centre at x 0; card 0 lies one kCardSpacing to the left and card 2 one to the
    // right.
    effect.SetPosition(
        {static_cast<float>(_idx) * kCardSpacing - kCardSpacing, effect.position().y});
    effect.SetActive(true);
    if (SFXPlayer* sfx = SFXPlayer::self()) sfx->PlayEffect("Magic_0");
    handles().After(kEffectSeconds, [this] {
        // The upgrade is reported before the base class's confirm runs.
        OnUpgradeBtnClickedEvent.Invoke(_idx);
        BaseStagePanel::ClickConfirmBtn();
    });
}

}  // namespace vb
