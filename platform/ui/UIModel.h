#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Node.h"

namespace vb::ui {

// What a tap at a point lands on: the topmost node that catches taps (an enabled Image or
// Text with raycastTarget, or an enabled Button's own rect), and the button that handles
// it (the node's own or its nearest enabled ancestor's), if any. A button that cannot be
// pressed still swallows the tap.
struct HitResult {
    Node* node = nullptr;
    Button* button = nullptr;
};

// One node to draw, with the product of its CanvasGroups' alphas, whether taps can reach
// it, and the nearest mask above it (its drawing and taps stay inside that mask's rect).
struct DrawItem {
    Node* node = nullptr;
    float alpha = 1;
    bool raycasts = true;
    Node* mask = nullptr;
};

// The game's UI: its canvases (root nodes with a Canvas part), the order they are
// drawn in and the hit test the window and the autopilot press through.
//
// Points are canvas coordinates: logical pixels, origin at the centre of the
// 1920x1080 screen, x to the right and y up (FromTopLeft converts window-style ones).
class UIModel {
  public:
    static constexpr float kWidth = 1920;
    static constexpr float kHeight = 1080;

    UIModel();
    ~UIModel();
    UIModel(const UIModel&) = delete;
    UIModel& operator=(const UIModel&) = delete;

    // The newest live instance on this thread.
    static UIModel* self();

    // A full-screen root at the given sorting order.
    Node& CreateCanvas(std::string name, int sortingOrder = 0);
    // Takes a root over, giving it a Canvas part when it has none.
    void AddCanvas(std::shared_ptr<Node> root);
    // The live roots, oldest first (destroyed ones and those put under a node are dropped).
    std::vector<Node*> Canvases();

    // Every node active in the hierarchy, back to front: layers by sorting order (equal
    // orders as added), each layer depth first with later children on top.
    std::vector<DrawItem> DrawOrder();
    HitResult HitTest(Vector2 point);
    // A tap: hit test, then a pointer press on the button found. True when it fired.
    bool Click(Vector2 point);
    // A finger or the mouse has gone down at point: the button it landed on, if it can be
    // pressed, shows pressed until Release (the finger lifts, or leaves for a drag).
    void PointerDown(Vector2 point);
    void Release() { pressed_ = {}; }
    // A press made for the player (the opponent's): node's button shows held down until
    // Release, as under a finger.
    void Hold(Node& node) { pressed_ = node.Ref(); }
    // The node of the button held down, while it can still be pressed; none otherwise.
    Node* Pressed() const;

    // Something that follows a finger dragged across its area (a scrolled map or list):
    // moved gets each movement, dragging true as a drag over it starts and false as it ends.
    struct DragTarget {
        NodeRef area;
        std::function<void(Vector2)> moved;
        std::function<void(bool)> dragging;
    };
    int AddDragTarget(DragTarget target);
    void RemoveDragTarget(int handle);
    // The pointer at point has moved by delta in a drag; the first move of a drag goes to the
    // newest target whose area, shown, holds the point, and the rest of the drag with it.
    void Drag(Vector2 point, Vector2 delta);
    void EndDrag();
    // A mouse wheel turned over point: one movement by delta for the newest shown target
    // there, with no drag begun or ended. False when there is none, or a drag is under way.
    bool Wheel(Vector2 point, Vector2 delta);

    // From logical pixels with the origin top left and y down.
    static Vector2 FromTopLeft(Vector2 p) { return {p.x - kWidth / 2, kHeight / 2 - p.y}; }

  private:
    // The newest target whose area, shown, holds point; 0 for none.
    int DragTargetAt(Vector2 point) const;

    std::vector<std::shared_ptr<Node>> roots_;
    NodeRef pressed_;
    std::map<int, DragTarget> dragTargets_;
    int nextDragTarget_ = 1;
    // The target of the drag under way: 0 before a drag, kNoTarget for a drag on nothing.
    static constexpr int kNoTarget = -1;
    int dragging_ = 0;
    static thread_local UIModel* self_;
};

}  // namespace vb::ui
