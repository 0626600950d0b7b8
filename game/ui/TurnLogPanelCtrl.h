#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/ui/View.h"

namespace vb {

class TurnLog;

// The turn log on screen: its entries newest first, a page at a time, with the arrows turning
// the pages; the close button or a tap beside the log closes it.
class TurnLogPanelCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/TurnLog";
    static constexpr std::size_t kPerPage = 10;

    TurnLogPanelCtrl(ui::Templates& templates, ui::Node* parent, const TurnLog& log);

    std::array<ui::Text*, kPerPage> Lines{};
    ui::Text& Page;
    ui::Button& PrevBtn;
    ui::Button& NextBtn;
    Event<> OnCloseEvent;

    int page() const { return page_; }
    int pages() const;
    void ShowPage(int page);
    void Close();
    bool Closed() const { return closed_; }

  private:
    std::vector<std::string> lines_;
    int page_ = 0;
    bool closed_ = false;
};

}  // namespace vb
