#pragma once

#include "game/abilities/AbilityCardUICtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

struct AbilityDefinition;

// The card of one ability before it is fired, for the user and the opponent alike: confirm
// fires it, and is pressable only for a ready ability that is not in use.
class ShowAbilityCardPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/ShowAbilityCardPanel";
    static constexpr const char* kUsingText = "使用中";

    explicit ShowAbilityCardPanelCtrl(const Host& host);
    ~ShowAbilityCardPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static ShowAbilityCardPanelCtrl* self();

    AbilityCardUICtrl UICtrl;
    ui::Text& _ability_name;
    ui::Text& _ability_description;
    ui::Text& _confirmBtnText;

    // Stars 1 to level, so a level above 3 shows three.
    void ChangeAppearance(const AbilityDefinition& definition, int level, int maxCD,
                          int remainingCD, bool isUsing);
    // Where the tutorial points at the cool-down.
    ui::Node& GetCDTransform() const { return UICtrl.CD_root; }

  private:
    static thread_local ShowAbilityCardPanelCtrl* self_;
};

}  // namespace vb
