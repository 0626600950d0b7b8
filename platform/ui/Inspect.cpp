/*
 * Looks up a node by path and reports on it or presses its button, treating a missing node or part
 * as an ordinary answer rather than an error.
 */
#include "platform/ui/Inspect.h"

#include <fmt/format.h>

namespace vb::ui {

namespace {

// Find hands out a mutable node even from a const root, which is what lets Submit press through
// one.
Button* ButtonAt(const Node& root, std::string_view path) {
    const Node* node = root.Find(path);
    return node ? node->Get<Button>() : nullptr;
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

bool Submit(const Node& root, std::string_view path) {
    Button* button = ButtonAt(root, path);
    return button && button->Submit();
}

}  // namespace vb::ui
