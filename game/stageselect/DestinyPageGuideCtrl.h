#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/Node.h"

namespace vb {

// The page dots and arrows under the record book's viewer.
class DestinyPageGuideCtrl {
  public:
    static constexpr float kDotSpacing = 50;
    static constexpr float kDotSize = 30;

    DestinyPageGuideCtrl(ui::Node& dots, ui::Button& next, ui::Button& prev);

    void CreatePages(int count);
    void ChangePage(int step);
    void ResetPage();

    // 0 the plain dot, 1 the current one.
    std::array<std::string, 2> pagesSprite{"Sprites/UI/PageDot", "Sprites/UI/PageDot_Current"};
    std::vector<ui::Image*> pages;
    int current_page = 0;
    ui::Button& destinyNextBtn;
    ui::Button& destinyPrevBtn;

  private:
    void SetDot(int page, int sprite);
    void UpdateArrows();

    ui::Node& dots_;
};

}  // namespace vb
