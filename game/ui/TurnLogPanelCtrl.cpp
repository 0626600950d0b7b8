/*
 * Pages through a snapshot of the turn log taken when the panel is built, so entries added later
 * don't appear in it. The arrow buttons call ShowPage with the neighbouring page, and ShowPage
 * refreshes the rows, the page number and the arrows together.
 */
#include "game/ui/TurnLogPanelCtrl.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/stage/TurnLog.h"

namespace vb {

TurnLogPanelCtrl::TurnLogPanelCtrl(ui::Templates& templates, ui::Node* parent, const TurnLog& log)
    : View(templates, kTemplate, parent),
      Page(Bind<ui::Text>("Page")),
      PrevBtn(Bind<ui::Button>("PrevBtn")),
      NextBtn(Bind<ui::Button>("NextBtn")),
      lines_(log.NewestFirst()) {
    for (std::size_t i = 0; i < kPerPage; ++i)
        Lines[i] = &Bind<ui::Text>("Line" + std::to_string(i));
    PrevBtn.onClick.Add([this] { ShowPage(page_ - 1); });
    NextBtn.onClick.Add([this] { ShowPage(page_ + 1); });
    Bind<ui::Button>("CloseBtn").onClick.Add([this] { Close(); });
    Bind<ui::Button>("Mask").onClick.Add([this] { Close(); });
    BindNode("Empty").SetActive(lines_.empty());
    ShowPage(0);
}

int TurnLogPanelCtrl::pages() const {
    // Rounds up: 21 entries give (21 + 9) / 10 = 3 pages, and an empty log still counts as 1.
    return std::max<int>(1, static_cast<int>((lines_.size() + kPerPage - 1) / kPerPage));
}

void TurnLogPanelCtrl::ShowPage(int page) {
    page_ = std::clamp(page, 0, pages() - 1);
    for (std::size_t i = 0; i < kPerPage; ++i) {
        // With 21 entries, page 2 starts at 20, so the first row is filled and the other nine are
        // hidden.
        const std::size_t at = static_cast<std::size_t>(page_) * kPerPage + i;
        Lines[i]->node().SetActive(at < lines_.size());
        Lines[i]->text = at < lines_.size() ? lines_[at] : "";
    }
    Page.text = fmt::format("{}／{}", page_ + 1, pages());
    Page.node().SetActive(pages() > 1);
    PrevBtn.node().SetActive(page_ > 0);
    NextBtn.node().SetActive(page_ + 1 < pages());
}

void TurnLogPanelCtrl::Close() {
    if (closed_) return;
    // Set before the event, so a listener that calls Close again returns at once and the event
    // isn't raised twice.
    closed_ = true;
    OnCloseEvent.Invoke();
    root().SetActive(false);
}

}  // namespace vb
