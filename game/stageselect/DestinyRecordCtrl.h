#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ButtonClickOnce.h"
#include "platform/ui/View.h"

namespace vb {

class StageSelectUIManager;
struct DestinyBaseEvent;

// One destiny event of a stage's record book: its title and how many of its results have
// been seen. A tap opens the viewer on its opening message and then each result, page by
// page, with the results not seen yet behind the locked cover; a destiny story also replays.
class DestinyRecordCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageSelect/DestinyRecord";

    DestinyRecordCtrl(StageSelectUIManager& manager, ui::Node& parent);

    void SetupBtn(int stage, bool story, int event_num, int all_event_idx, const std::string& title,
                  int seen, int total);
    void ClickRecord();
    // Moves by step pages (+1 or -1) and shows the page.
    void ChangePage(int step);
    void ShowPage();
    void ClickPlayBtn();

    ButtonClickOnce btn;
    int _stageIdx = -1;
    int _storyNum = -1;
    int _all_event_idx = -1;
    ui::Text& Title;
    ui::Text& ProgressText;
    ButtonClickOnce PlayBtn;
    ui::Image& ProgressValue;
    bool _story = false;
    const DestinyBaseEvent* _destiny_event = nullptr;
    std::vector<std::vector<bool>> results;
    int current_showing_type = -1;
    int current_showing_result_idx = 0;
    int pages = 0;

  private:
    void SetupRecord();
    bool HasMessage() const;
    void StepResult(int step);

    StageSelectUIManager& manager_;
};

}  // namespace vb
