#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Node.h"

namespace vb::ui {

// A template read into a node tree, or the first problem found.
struct TemplateParse {
    std::shared_ptr<Node> root;
    std::string error;
};

// Reads the layout files under assets/Prefabs/: JSON (comments allowed), one object per
// node. Every member is optional except a child's "name":
//   "name": "Title", "active": true, "position": [x, y], "size": [w, h],
//   "scale": [x, y], "rotation": degrees,
//   "text": {"text", "fontSize", "color": "#RRGGBB[AA]", "align": "left|center|right",
//            "bold", "raycastTarget", "enabled"},
//   "image": {"sprite": resource path, "color", "fillAmount", "raycastTarget", "enabled"},
//   "button": {"enabled", "interactable"},
//   "canvas": {"sortingOrder", "overrideSorting", "enabled"},
//   "canvasGroup": {"alpha", "interactable", "blocksRaycasts", "enabled"},
//   "animator": {"clips": ["Open", "Close"]},
//   "children": [nodes]
// Unknown members and out-of-range values are errors, reported with the source name and
// the JSON path ("Prefabs/X.json: /children/1/text/fontSize: ...").
class TemplateReader {
  public:
    // The root is named default_name unless the file names it.
    static TemplateParse Parse(std::string_view text, std::string_view source,
                               std::string default_name);
};

}  // namespace vb::ui
