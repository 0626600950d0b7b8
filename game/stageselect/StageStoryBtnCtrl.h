#pragma once

#include "game/stageselect/StageSelectItem.h"
#include "platform/ui/View.h"

namespace vb {

class StageSelectUIManager;

// A stage story on the map: locked, or a tap opens its label with the title and play button.
class StageStoryBtnCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/StageStoryBtn";
    static constexpr const char* kLockedSprite = "Sprites/UI/StarLocked";

    StageStoryBtnCtrl(StageSelectUIManager& manager, ui::Node& parent);

    void Unlock(int stage, int story, bool unlock);
    void Play();

    ui::Node& Label;
    ui::Text& Title;
    ui::Image& BtnImage;
    ui::Button& Btn;
    ui::Button& PlayBtn;
    int _stageIdx = -1;
    int _storyNum = -1;
    StageSelectItem item;

  private:
    StageSelectUIManager& manager_;
};

}  // namespace vb
