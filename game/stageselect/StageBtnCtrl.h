#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/stageselect/StageSelectItem.h"
#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/View.h"

namespace vb {

class DestinyRecordCtrl;
class FileOverwriteWarningCtrl;
class StageSelectUIManager;

// A stage on the map. Unlocked, a tap opens its panel: the start button (which continues a
// saved session, asks before overwriting another stage's, and offers the starting skills
// for a stage played to its end before) and the stage's destiny record book.
class StageBtnCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/StageBtn";
    static constexpr const char* kLockedTemplate = "StageSelect/DestinyRecordLocked";
    static constexpr float kRecordHeight = 235;
    static constexpr float kButtonSize = 360;
    static constexpr const char* kContinueText = "繼續";
    // The open tab stands out bright; the other one is a plain pale tab.
    static constexpr const char* kOpenTabSprite = "Sprites/UI/ButtonConfirm";
    static constexpr const char* kOtherTabSprite = "Sprites/UI/Dialogue/Skip_Off";

    StageBtnCtrl(StageSelectUIManager& manager, ui::Node& parent);
    ~StageBtnCtrl() override;

    void Unlock(int stage, bool unlock);
    void ClickStartBtn();
    void StartStage();
    void ClickDestinyTab(int idx);
    void CloseWarning();
    FileOverwriteWarningCtrl* Warning() const { return warning_.get(); }

    int stageIdx = -1;
    std::vector<ui::Image*> StageBtnImages;
    std::vector<ui::Image*> StartBtnImages;
    ui::Text& LabelText;
    ui::Text& StartBtnText;
    // The stage's name on the panel's top, as the name plate under it is covered.
    ui::Text& PanelNameText;
    ui::Node& DestinyRecordPanel;
    std::array<ui::Node*, 2> DestinyRecordRoots;
    float records_spacing = 30;
    ButtonClickOnce StartBtn;
    ui::Node& Scroll;
    std::array<ui::Button*, 2> DestinyTags;
    ui::Button& Btn;
    ui::Button& CloseBtn;
    std::vector<std::unique_ptr<DestinyRecordCtrl>> records;
    StageSelectItem item;

  private:
    void Show(bool open);
    void BuildDestinyRecord();
    void AddLocked(int list, int count);
    void ScrollList(float dy);

    StageSelectUIManager& manager_;
    std::vector<std::unique_ptr<ui::View>> locked_;
    float listTop_ = 0;
    int dragTarget_ = 0;
    std::unique_ptr<FileOverwriteWarningCtrl> warning_;
};

}  // namespace vb
