#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/audio/ButtonSFX.h"
#include "game/events/core/AllianceStatus.h"
#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

class AllyViewCamera;
class StageData;
struct AllyBaseData;

// The ally of a core: its picture, name, region, description and effect, and the button that
// forms the alliance or breaks it (inactive when the candidate cannot form one).
class AllyPanelCtrl : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/AllyPanel";

    // stage names the ally's region; player_idx is the candidate on turn (the camera goes
    // back to its piece).
    AllyPanelCtrl(const Host& host, const StageData& stage, int player_idx);
    ~AllyPanelCtrl() override;

    // The newest panel of this kind on this thread.
    static AllyPanelCtrl* self();

    std::array<ui::Text*, 2> description{};
    ui::Text& allyName;
    ui::Text& abilityInfo;
    ui::Text& area;
    ui::Text& FormBtnText;
    std::unique_ptr<ButtonClickOnce> FormBtn;
    // The form button's tap: its first sound forms, its other breaks.
    ButtonSFX FormBtnSFX{{"AllyForm", "AllyBreak"}, true};
    ui::Image& BG_Ally;
    std::string canForm_sprite = "Sprites/UI/ButtonAllyForm";
    // Breaking shows the colours of a cancel.
    std::string canBreak_sprite = "Sprites/UI/ButtonCancel";
    AllianceStatus _status = AllianceStatus::CANNOT_FORM;
    const AllyBaseData* _ally = nullptr;
    // The cameras; none leaves the view alone.
    AllyViewCamera* camera = nullptr;

    // (ally, status) of the form button's press.
    Event<const AllyBaseData*, AllianceStatus> OnFormBtnCickedEvent;
    // The choice is made: the panel that opened this one closes too.
    Event<> CallUpperLevelUIDestroy;

    void ChangeContext(const AllyBaseData* ally);
    void Show(AllianceStatus status);
    void ClickFormBtn();
    void ClickCancelBtn() override;

  private:
    void CameraBackToPlayer();

    const StageData& stage_;
    int player_idx_;
    static thread_local AllyPanelCtrl* self_;
};

}  // namespace vb
