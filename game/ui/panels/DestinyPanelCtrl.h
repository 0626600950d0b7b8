#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/ui/CharacterHeadCtrl.h"
#include "game/ui/MoneyPopLabelCtrl.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

struct DestinyBaseEvent;
struct DestinyResult;

// The destiny panel, in three forms: the event's question with its accept and reject
// buttons, its result with the candidate it touches (for the user, perhaps with the ad that
// multiplies or lightens it), and in the record book a result not yet seen behind the locked
// cover. The confirm button the opponent presses is the one of the form shown.
class DestinyPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/DestinyPanel";
    static constexpr const char* kLightenText = "減輕";
    static constexpr float kLightenScale = 0.53f;
    // The oracle's chime as the card opens, in place of the window's.
    static constexpr const char* kOpenSound = "Destiny";

    explicit DestinyPanelCtrl(const Host& host);
    ~DestinyPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static DestinyPanelCtrl* self();

    ui::Text& Context;
    ui::Text& AdBtnText;
    ui::Text& AdHintText;
    ui::Text& EventTitle;
    MoneyPopLabelCtrl MoneyText;
    MoneyPopLabelCtrl PopText;
    ButtonClickOnce* Ad_ConfirmBtn = nullptr;
    ButtonClickOnce* AcceptBtn = nullptr;
    ButtonClickOnce* ConfirmBtn_M = nullptr;
    ui::Image& AdBtnImage;
    CharacterHeadCtrl TargetHead;
    ui::Node& Locked;
    ui::Node& Unlocked;
    // True for accept, false for reject, raised before the panel closes.
    Event<bool> OnConfirm_Or_Cancel_BtnClickedEvent;

    void ShowMessage(const DestinyBaseEvent& destiny_event);
    // stage is the number of the stage whose candidates the result names.
    void ShowResult(int stage, const std::string& eventTitle, const DestinyResult& result);
    void ShowLocked(bool locked);
    void ChangeTargetHead(int stage, const DestinyResult& result);

    void ClickConfirmBtn() override;
    void ClickCancelBtn() override;

  private:
    enum Form { kAccept = 0, kConfirm_M = 1, kAd_Confirm = 2 };

    // Makes the button of form the panel's confirm button.
    void UseAsConfirm(Form form);
    void ShowAdForm(const DestinyResult& result, int money, int popularity);
    void SetCaption(ButtonClickOnce& button, const std::string& caption);

    std::array<std::unique_ptr<ButtonClickOnce>, 3> confirms_;
    int confirm_form_ = -1;
    static thread_local DestinyPanelCtrl* self_;
};

}  // namespace vb
