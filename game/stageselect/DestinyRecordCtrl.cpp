/*
 * Shows one destiny event as a record-book entry and steps through its pages in the shared viewer
 * panel. SetupBtn stores the event's numbers and collects the seen flags from the player's records
 * into one or more lists. A tap opens the viewer, and page steps then move a position made of a
 * list and an index in it, with list -1 standing for the opening message. ShowPage draws whatever
 * that position names.
 */
#include "game/stageselect/DestinyRecordCtrl.h"

#include <fmt/format.h>

#include "game/app/GameManager.h"
#include "game/data/GameData.h"
#include "game/progress/UserDataManager.h"
#include "game/stageselect/StageSelectUIManager.h"
#include "game/ui/panels/DestinyPanelCtrl.h"
#include "platform/log/Log.h"

namespace vb {

DestinyRecordCtrl::DestinyRecordCtrl(StageSelectUIManager& manager, ui::Node& parent)
    : View(manager.templates(), kTemplate, &parent),
      btn(root()),
      Title(Bind<ui::Text>("Title")),
      ProgressText(Bind<ui::Text>("ProgressText")),
      PlayBtn(BindNode("PlayBtn")),
      ProgressValue(Bind<ui::Image>("ProgressBG/ProgressValue")),
      manager_(manager) {
    btn.onClick().Add([this] { ClickRecord(); });
    PlayBtn.onClick().Add([this] { ClickPlayBtn(); });
}

void DestinyRecordCtrl::SetupBtn(int stage, bool story, int event_num, int all_event_idx,
                                 const std::string& title, int seen, int total) {
    _stageIdx = stage;
    _story = story;
    _storyNum = event_num;
    _all_event_idx = all_event_idx;
    PlayBtn.node().SetActive(story);
    Title.text = title;
    // An event without results shows an empty bar instead of dividing by zero.
    ProgressValue.fillAmount = total > 0 ? static_cast<float>(seen) / static_cast<float>(total) : 0;
    ProgressText.text = fmt::format("{} / {}", seen, total);
    // Comes last because it reads the stage, story flag and event numbers stored above.
    SetupRecord();
}

// Two numberings are in use: _all_event_idx finds the event in the stage's data, while _storyNum
// finds its record among either the stories or the general events, depending on _story.
void DestinyRecordCtrl::SetupRecord() {
    const StageData* stage = manager_.data().GetStageData(_stageIdx);
    _destiny_event = stage != nullptr ? stage->GetDestinyEvent(_all_event_idx) : nullptr;
    results.clear();
    const auto& records = manager_.user().Data().Stage_destiny_records();
    if (_destiny_event == nullptr || _stageIdx >= static_cast<int>(records.size())) return;
    const StageDestinyRecord& record = records[static_cast<std::size_t>(_stageIdx)];
    const auto at = static_cast<std::size_t>(_storyNum);
    // A story has a single list of seen flags, while a general event below adds one list for each
    // entry of acc_rej_results.
    if (_story && _storyNum >= 0 && at < record.Destiny_story_record.size()) {
        results.push_back(record.Destiny_story_record[at].results);
    } else if (!_story && _storyNum >= 0 && at < record.Destiny_general_record.size()) {
        for (const Results& list : record.Destiny_general_record[at].acc_rej_results)
            results.push_back(list.results);
    }
    // The message counts as one page and every result as another, seen or not: a message with
    // lists of 2 and 3 results makes 6 pages.
    pages = HasMessage() ? 1 : 0;
    for (const auto& list : results)
        pages += static_cast<int>(list.size());
}

bool DestinyRecordCtrl::HasMessage() const {
    return _destiny_event != nullptr && !_destiny_event->Pre_message().empty();
}

void DestinyRecordCtrl::ClickRecord() {
    // The viewer is requested before ShowPage, which draws on the manager's panel and does nothing
    // without one.
    manager_.ShowDestiny(*this, pages);
    current_showing_type = HasMessage() ? -1 : 0;
    current_showing_result_idx = 0;
    ShowPage();
}

void DestinyRecordCtrl::ChangePage(int step) {
    if (current_showing_type != -1) {
        // From the message the only move is forward to the first result; a step back shows the
        // message again.
        StepResult(step);
    } else if (step == 1 && !results.empty()) {
        current_showing_type = 0;
        current_showing_result_idx = 0;
    }
    ShowPage();
}

// Crosses from one list to the next at its ends. With lists of 2 and 3 results, a step forward
// from list 0, index 1 goes to list 1, index 0, and a step back from there returns to list 0,
// index 1. After the last result the position stays where it is.
void DestinyRecordCtrl::StepResult(int step) {
    const int type = current_showing_type;
    const int idx = current_showing_result_idx + step;
    const int length = static_cast<int>(results[static_cast<std::size_t>(type)].size());
    if (idx >= length) {
        Log::Info("reach the end of current result type");
        if (type + 1 < static_cast<int>(results.size())) {
            Log::Info("go to next type");
            current_showing_type = type + 1;
            current_showing_result_idx = 0;
        }
    } else if (idx < 0) {
        if (type > 0) {
            current_showing_type = type - 1;
            current_showing_result_idx =
                static_cast<int>(results[static_cast<std::size_t>(type - 1)].size()) - 1;
        } else if (HasMessage()) {
            // Stepping back from the very first result reaches the message if there is one;
            // otherwise the position does not change.
            current_showing_type = -1;
        }
    } else {
        current_showing_result_idx = idx;
    }
}

void DestinyRecordCtrl::ShowPage() {
    DestinyPanelCtrl* panel = manager_.desintyPanel.get();
    if (panel == nullptr || _destiny_event == nullptr) return;
    if (current_showing_type == -1) {
        // The cover may still be up from an unseen result shown before, and the message is never
        // locked.
        panel->ShowLocked(false);
        panel->ShowMessage(*_destiny_event);
        return;
    }
    const auto type = static_cast<std::size_t>(current_showing_type);
    const auto idx = static_cast<std::size_t>(current_showing_result_idx);
    // Protects the lookup of the seen flag below from a position outside the lists.
    if (type >= results.size() || idx >= results[type].size()) return;
    if (const DestinyResult* result =
            _destiny_event->GetResult(current_showing_type, current_showing_result_idx)) {
        panel->ShowResult(_stageIdx, _destiny_event->Event_title(), *result);
    }
    // A true flag means the result has been seen, so the cover goes up for false.
    panel->ShowLocked(!results[type][idx]);
}

void DestinyRecordCtrl::ClickPlayBtn() {
    const StageData* stage = manager_.data().GetStageData(_stageIdx);
    const StoryBaseEvent* story = stage != nullptr ? stage->GetDestinyStory(_storyNum) : nullptr;
    GameManager* gm = GameManager::self();
    if (story == nullptr || gm == nullptr) return;
    // Reached only when the story and the game manager were both found, so a tap that cannot start
    // a replay does not switch the button off here.
    PlayBtn.interactable(false);
    gm->GoToDialogueScene(*story);
}

}  // namespace vb
