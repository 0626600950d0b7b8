#pragma once

#include <memory>
#include <vector>

#include "game/abilities/AbilityBtnCtrl.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/ui/UIModel.h"
#include "platform/ui/View.h"

namespace vb {

class PlayerSessionDataManager;
class PlayerTurnCtrl;
class StageManager;
class StageUIManager;
class UserUICtrl;

// The user's row of ability buttons on the stage screen. A tap opens the ability's card;
// the card's confirm fires the ability through OnUseAbilityEvent.
class AbilityPanelCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/AbilityPanel";
    // Between two buttons, from the top one down.
    static constexpr float kBtnSpacing = 170;

    // One button per ability of pm; the panel becomes a layer of ui when one is given.
    AbilityPanelCtrl(ui::Templates& templates, StageUIManager& stageUI, UserUICtrl& userUI,
                     PlayerSessionDataManager& pm, PlayerTurnCtrl& playerTurnCtrl,
                     ui::UIModel* ui = nullptr);
    ~AbilityPanelCtrl() override;

    // The newest live instance of this thread.
    static AbilityPanelCtrl* self();

    // Listens for the session's load from now on; OnDisable stops every subscription.
    void OnEnable(StageManager& sm);
    void OnDisable();

    std::vector<std::unique_ptr<AbilityBtnCtrl>> AbilityBtns;
    PlayerSessionDataManager& PM;
    PlayerTurnCtrl& playerTurnCtrl;
    // The card's confirm: fire this ability (the user's ability controller listens).
    Event<int> OnUseAbilityEvent;
    Event<int> OnAbilityBtnClickedEvent;
    // A button whose ability has become ready, for the ability lessons.
    Event<ui::Node&> CallTutorialOnAbilityAvailable;
    int selected_idx = -1;

    void ClickAbilityBtn(int idx);
    void UseAbility();
    // Not after a use in this turn: one ability a turn.
    void EnableAbilityBtn(bool enable);
    void EnableAbilityBtn() { EnableAbilityBtn(true); }
    // The button of the first ability that is ready now; none while every one cools down.
    ui::Node* ReadyAbilityBtn() const;
    void CloseAbilityCard();
    void ChangeMaxCD(int idx, int cd);
    void ChangeRemainingCD(int idx, int cd);

  private:
    void OnSessionLoaded();
    AbilityBtnCtrl* Btn(int idx) const;

    StageUIManager& stageUI_;
    UserUICtrl& userUI_;
    Subscription sessionLoaded_;
    Subscription maxCD_;
    Subscription remainingCD_;
    Subscription startTurn_;
    bool usedThisTurn_ = false;
    static thread_local AbilityPanelCtrl* self_;
};

}  // namespace vb
