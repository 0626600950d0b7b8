/*
 * Keeps a row of dots, the current page number and two arrow buttons in step. CreatePages must run
 * before ChangePage has an effect, since an empty row is ignored. The arrows' clicks are wired by
 * the owner, which calls ChangePage.
 */
#include "game/stageselect/DestinyPageGuideCtrl.h"

namespace vb {

DestinyPageGuideCtrl::DestinyPageGuideCtrl(ui::Node& dots, ui::Button& next, ui::Button& prev)
    : destinyNextBtn(next), destinyPrevBtn(prev), dots_(dots) {}

void DestinyPageGuideCtrl::CreatePages(int count) {
    ResetPage();
    // Centres the row on x 0: three dots stand at -50, 0 and 50. A count of 0 makes no dots and
    // hides both arrows.
    const float left = -kDotSpacing * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        ui::Node& dot = dots_.CreateChild("Page" + std::to_string(i));
        dot.SetPosition({left + kDotSpacing * static_cast<float>(i), 0});
        dot.SetSize({kDotSize, kDotSize});
        auto& image = dot.Add<ui::Image>();
        image.raycastTarget = false;
        pages.push_back(&image);
        SetDot(i, i == 0 ? 1 : 0);
    }
    const bool arrows = count > 1;
    destinyNextBtn.node().SetActive(arrows);
    destinyPrevBtn.node().SetActive(arrows);
    UpdateArrows();
}

void DestinyPageGuideCtrl::ChangePage(int step) {
    if (pages.empty()) return;
    SetDot(current_page, 0);
    const int last = static_cast<int>(pages.size()) - 1;
    // Steps past either end stay on the end page, so the index given to SetDot is valid.
    current_page = std::clamp(current_page + step, 0, last);
    SetDot(current_page, 1);
    UpdateArrows();
}

// The image pointers go before the nodes they point into are destroyed.
void DestinyPageGuideCtrl::ResetPage() {
    current_page = 0;
    pages.clear();
    dots_.DestroyChildren();
}

void DestinyPageGuideCtrl::SetDot(int page, int sprite) {
    ui::Image& dot = *pages[static_cast<std::size_t>(page)];
    dot.sprite = pagesSprite[static_cast<std::size_t>(sprite)];
    dot.color = sprite == 1 ? ui::Color{1, 0.85f, 0.2f, 1} : ui::Color{0.6f, 0.6f, 0.6f, 1};
}

void DestinyPageGuideCtrl::UpdateArrows() {
    destinyPrevBtn.interactable = current_page > 0;
    destinyNextBtn.interactable = current_page < static_cast<int>(pages.size()) - 1;
}

}  // namespace vb
