#pragma once

#include <string>
#include <string_view>

#include "platform/ui/Node.h"

namespace vb::ui {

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

}  // namespace vb::ui
