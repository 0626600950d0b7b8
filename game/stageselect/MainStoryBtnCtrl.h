#pragma once

#include "game/stageselect/StageSelectItem.h"
#include "platform/events/Event.h"
#include "platform/ui/View.h"

namespace vb {

class StageSelectUIManager;

// A main story chapter on the map: locked, new (a tap plays it at once) or seen (a tap opens
// its label with the play button).
class MainStoryBtnCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/MainStoryBtn";
    static constexpr const char* kLockedSprite = "Sprites/UI/ChapterLocked";
    // The last chapter, still locked, shows as a dusky silhouette of its card: there is
    // something to come, not a hole in the map.
    static constexpr ui::Color kSilhouette{0.32f, 0.3f, 0.38f, 0.85f};

    MainStoryBtnCtrl(StageSelectUIManager& manager, ui::Node& parent, bool special);

    void Unlock(int story, bool unlock);
    void NewStory(bool newStory);
    void Click();
    void Play();

    bool _special_button;
    ui::Node& Label;
    ui::Node& NewIcon;
    ui::Text& Title;
    ui::Image& BtnImage;
    ui::Button& Btn;
    ui::Button& PlayBtn;
    int _storyNum = -1;
    bool _newStory = false;
    Event<> OnBtnClicked;
    StageSelectItem item;

  private:
    StageSelectUIManager& manager_;
};

}  // namespace vb
