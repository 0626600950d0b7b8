#include "platform/ui/Button.h"

#include <memory>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace vb::ui {

bool Button::CanPress() const {
    if (!enabled || !interactable || !node().activeInHierarchy()) return false;
    for (const Node* n = &node(); n; n = n->parent()) {
        const auto* group = n->Get<CanvasGroup>();
        if (group && group->enabled && !group->interactable) return false;
    }
    return true;
}

bool Button::Submit() {
    return CanPress() && Fire();
}

bool Button::Press() {
    if (!CanPress()) return false;
    if (pointerGate && !pointerGate()) return false;
    return Fire();
}

void Button::CopySettingsFrom(const Button& other) {
    enabled = other.enabled;
    interactable = other.interactable;
    greysOut = other.greysOut;
}

bool Button::Fire() {
    // A click action may destroy the panel around this button: the button and its
    // ancestors are freed only once every listener has run.
    std::size_t depth = 0;
    for (Node* n = &node(); n; n = n->parent())
        ++depth;
    std::vector<std::shared_ptr<Node>> keep_alive;
    keep_alive.reserve(depth);
    for (Node* n = &node(); n; n = n->parent())
        keep_alive.push_back(n->shared_from_this());
    onClick.Invoke();
    return true;
}

}  // namespace vb::ui
