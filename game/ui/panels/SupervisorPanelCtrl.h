#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/events/supervisor/Supervisor.h"
#include "game/stage/RollDiceCtrl.h"
#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// The supervisor's panel, one per step (ChangeStyle): detention, the detained turn, the two
// dice of the release roll (thrown one after the other through the stage's die roller), the
// release, the punishment (for the user with the ad that lightens it) and the lightened one.
class SupervisorPanelCtrl : public BaseStagePanel {
  public:
    using Feature = Supervisor::Feature;
    static constexpr const char* kTemplate = "StagePanels/SupervisorPanel";
    static constexpr double kSoundDelay = 0.25;
    // Between the second die's face and the panel's report.
    static constexpr double kFinishedRollingDelay = 1;
    static constexpr const char* kReducedContext = "巴結監察官，判決獲得減輕";
    static constexpr const char* kReducedTitle = "罪刑減輕";

    explicit SupervisorPanelCtrl(const Host& host);
    ~SupervisorPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static SupervisorPanelCtrl* self();

    ui::Text& Title;
    ui::Text& PunishmentContext;
    ButtonClickOnce* AcceptBtn = nullptr;
    ButtonClickOnce* ConfirmBtn_M = nullptr;
    std::array<std::unique_ptr<ButtonClickOnce>, 2> DiceBtns;
    ui::Node& DetentionForm;
    ui::Node& FreezedForm;
    ui::Node& ChanceDetermineForm;
    ui::Node& ReleaseForm;
    ui::Node& PunishmentForm;
    // Points at the die to throw next.
    ui::Node& DiceArrow;
    MoneyPopLabelCtrl MoneyText;
    MoneyPopLabelCtrl PopularityText;
    // Faces 1 to 6.
    std::array<std::string, 6> DiceNumSprites;
    std::array<ui::Image*, 2> DiceNumImage{};
    int dice_num = 0;
    int _idx = 0;
    // (die index, value) once a die has settled.
    Event<int, int> OnDiceBtnClickedEvent;

    void ChangeStyle(Feature feature);
    // The amounts a punishment takes, shown as losses.
    void SetPunishment(int money, int popularity);
    void ClickDiceBtn(int idx);
    void OnDiceRolled(int num);
    void FinishedDiceRolling();
    void ShowFace(int idx, const std::string& face);

  private:
    enum Confirm { kNone = -1, kAccept = 0, kConfirm_M = 1 };

    // Makes the button which the panel's confirm button; kNone leaves the panel without one.
    void UseAsConfirm(Confirm which);
    void ShowPunishment(bool users_turn);
    void PlaySound(const char* name);
    void StopListeningToDice();

    std::array<std::unique_ptr<ButtonClickOnce>, 2> confirms_;
    int confirm_which_ = -1;
    RollDiceCtrl::ReceiverToken dice_ = 0;
    static thread_local SupervisorPanelCtrl* self_;
};

}  // namespace vb
