/*
 * Fills a card with an ability's icon, texts, cool-down and stars, then decides whether it can be
 * confirmed. ChangeAppearance does all of this in one call from the values passed in and keeps
 * none of them in this class.
 */
#include "game/ui/panels/ShowAbilityCardPanelCtrl.h"

#include "game/data/AbilityDefinition.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/Text.h"

namespace vb {

thread_local ShowAbilityCardPanelCtrl* ShowAbilityCardPanelCtrl::self_ = nullptr;

ShowAbilityCardPanelCtrl::ShowAbilityCardPanelCtrl(const Host& host)
    : BaseStagePanel(host, kTemplate),
      UICtrl(BindNode("BG/Card")),
      _ability_name(Bind<ui::Text>("BG/Name")),
      _ability_description(Bind<ui::Text>("BG/Description")),
      _confirmBtnText(Bind<ui::Text>("ConfirmBtn/Label")) {
    self_ = this;
}

ShowAbilityCardPanelCtrl::~ShowAbilityCardPanelCtrl() {
    if (self_ == this) self_ = nullptr;
}

ShowAbilityCardPanelCtrl* ShowAbilityCardPanelCtrl::self() {
    return self_;
}

void ShowAbilityCardPanelCtrl::ChangeAppearance(const AbilityDefinition& definition, int level,
                                                int maxCD, int remainingCD, bool isUsing) {
    UICtrl.ChangeIcon(definition.Icon());
    UICtrl.ChangeMaxCD(maxCD);
    UICtrl.ChangeRemainingCD(remainingCD);
    _ability_name.text = definition.Ability_name();
    _ability_description.text = definition.Description();
    // ChangeLevelStars is called once for each star, so level 2 makes the calls 1 and 2, and level
    // 0 makes none.
    for (int star = 1; star <= level; ++star)
        UICtrl.ChangeLevelStars(star);
    // When the ability is not in use, the label keeps the text it already has.
    if (isUsing) _confirmBtnText.text = kUsingText;
    // A remaining cool-down of 2 blocks the button, and so does an ability in use at cool-down 0.
    if (ConfirmBtn) ConfirmBtn->interactable(remainingCD == 0 && !isUsing);
}

}  // namespace vb
