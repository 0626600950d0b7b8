#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Node.h"

namespace vb::ui {

class UIModel;

// Reading a UI tree as the player sees it, for tests and the autopilot. Paths are
// relative to root, as for Node::Find ("" is root itself).

// The Text at path, or a marker naming what is missing, so a failed check says why.
std::string TextOf(const Node& root, std::string_view path);
// The node exists and is active in the hierarchy.
bool IsShown(const Node& root, std::string_view path);
// The node has a Button that a press would fire now.
bool CanPress(const Node& root, std::string_view path);
// A simulated press of the Button at path; true when it fired.
bool Submit(const Node& root, std::string_view path);

// A button a finger could press now, where it would: at its centre, on the canvas.
struct PressableButton {
    Vector2 centre;
    // Its node's path, and the first text drawn on it ("" when it has none).
    std::string path;
    std::string label;
    bool operator==(const PressableButton&) const = default;
};
// Every button shown (drawn, not faded out) that a tap at its centre would reach and
// press: enabled, interactable, and neither covered there by anything that catches taps nor
// off the canvas. In draw order.
std::vector<PressableButton> PressableButtons(UIModel& model);

}  // namespace vb::ui
