/*
 * Toggles one map item between open and closed, and listens for the manager's recover event while
 * it is open.
 */
#include "game/stageselect/StageSelectItem.h"

#include "game/stageselect/StageSelectUIManager.h"

namespace vb {

StageSelectItem::StageSelectItem(StageSelectUIManager& manager, std::function<void(bool)> show)
    : manager_(manager), show_(std::move(show)) {}

void StageSelectItem::Toggle() {
    if (_clicked) {
        Close();
    } else {
        Open();
    }
}

void StageSelectItem::Open() {
    _clicked = true;
    show_(true);
    // Closes the item opened earlier. Subscribing before this call would make the item close
    // itself.
    manager_.OnSomethingClicked();
    recover_ = manager_.RecoverClickFunction.Subscribe([this] { Toggle(); });
}

void StageSelectItem::Close() {
    _clicked = false;
    show_(false);
    recover_.Reset();
}

}  // namespace vb
