#pragma once

#include <memory>

#include "game/stage/RollDiceCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

// A monster in the dragon valley: the crusade button throws the stage's die, and the panel
// then shows the victory or the defeat with its confirm button.
class MonsterCrusadePanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/MonsterCrusadePanel";
    static constexpr double kSoundDelay = 0.25;

    explicit MonsterCrusadePanelCtrl(const Host& host);
    ~MonsterCrusadePanelCtrl() override;

    // The newest panel of this kind on this thread.
    static MonsterCrusadePanelCtrl* self();

    std::unique_ptr<ButtonClickOnce> CrusadeBtn;
    ui::Node& CrusadeForm;
    ui::Node& FailedResult;
    ui::Node& SuccessResult;
    // The die's value once it has settled.
    Event<int> OnDiceBtnClickedEvent;

    void ClickDiceBtn();
    void OnDiceRolled(int num);
    void ShowResult(bool success);
    void EnableConfirmBtn();

  private:
    void StopListeningToDice();

    RollDiceCtrl::ReceiverToken dice_ = 0;
    static thread_local MonsterCrusadePanelCtrl* self_;
};

}  // namespace vb
