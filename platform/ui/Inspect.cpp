/*
 * Answers questions about a UI tree by path and lists the buttons a tap would reach. The path
 * functions look the node up with Node::Find and turn a missing node or part into false or a
 * marker text. PressableButtons starts from the model's draw order instead and confirms each
 * candidate with a hit test at its own centre.
 */
#include "platform/ui/Inspect.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/ui/Text.h"
#include "platform/ui/UIModel.h"

namespace vb::ui {

namespace {

Button* ButtonAt(const Node& root, std::string_view path) {
    const Node* node = root.Find(path);
    return node ? node->Get<Button>() : nullptr;
}

// The first text shown in the subtree, depth first.
std::string LabelOf(const Node& node) {
    // A disabled or empty Text does not end the search; the children are tried next.
    if (const Text* text = node.Get<Text>(); text && text->enabled && !text->text.empty())
        return text->text;
    for (const auto& child : node.children()) {
        if (!child->activeSelf()) continue;
        if (std::string label = LabelOf(*child); !label.empty()) return label;
    }
    return {};
}

// Screen coordinates start at the centre, so half the canvas size is the limit each way, edges
// included.
bool OnCanvas(Vector2 p) {
    return std::abs(p.x) <= UIModel::kWidth / 2 && std::abs(p.y) <= UIModel::kHeight / 2;
}

}  // namespace

std::string TextOf(const Node& root, std::string_view path) {
    const Node* node = root.Find(path);
    if (!node) return fmt::format("<no node {}>", path);
    const Text* text = node->Get<Text>();
    return text ? text->text : fmt::format("<no Text on {}>", path);
}

bool IsShown(const Node& root, std::string_view path) {
    const Node* node = root.Find(path);
    return node && node->activeInHierarchy();
}

bool CanPress(const Node& root, std::string_view path) {
    const Button* button = ButtonAt(root, path);
    return button && button->CanPress();
}

// This bypasses pointerGate, so a ButtonClickOnce neither counts nor refuses the press.
bool Submit(const Node& root, std::string_view path) {
    Button* button = ButtonAt(root, path);
    return button && button->Submit();
}

std::vector<PressableButton> PressableButtons(UIModel& model) {
    std::vector<PressableButton> out;
    for (const DrawItem& item : model.DrawOrder()) {
        Button* button = item.node->Get<Button>();
        if (!button || !button->enabled || !button->CanPress() || !item.raycasts || item.alpha <= 0)
            continue;
        const Vector2 centre = item.node->WorldTransform().Apply({0, 0});
        // The hit must be this very button: another one on top at the centre rules it out.
        if (!OnCanvas(centre) || model.HitTest(centre).button != button) continue;
        out.push_back({centre, item.node->Path(), LabelOf(*item.node)});
    }
    return out;
}

}  // namespace vb::ui
