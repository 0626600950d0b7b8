/*
 * Keeps the canvases of the UI and works out from them what is drawn, what a tap lands on and
 * which target follows a drag. DrawOrder flattens the live trees into one back-to-front list, and
 * HitTest walks that same list backwards, so taps agree with what is seen on top. Click and
 * PointerDown both start from HitTest, while drags and the wheel look only at the registered drag
 * targets. The list is rebuilt on each call, so changes to the nodes take effect at the next one.
 */
#include "platform/ui/UIModel.h"

#include <algorithm>
#include <cmath>

namespace vb::ui {

namespace {

// A run of nodes that is sorted as a unit: one for each root and one for each subtree that
// overrides sorting.
struct Layer {
    int order;
    std::vector<DrawItem> items;
};

bool LiftsOut(const Node& node) {
    const auto* canvas = node.Get<Canvas>();
    return canvas && canvas->enabled && canvas->overrideSorting;
}

// Adds the node's active subtree to layers[layer]; lifted-out subtrees open their own layers.
void Collect(Node& node, DrawItem inherited, size_t layer, std::vector<Layer>& layers) {
    // Returning here leaves out the whole subtree, not only this node.
    if (!node.activeSelf() || node.destroyed()) return;
    // A lifted-out subtree starts from the same inherited values, so its parents' alpha, tap
    // blocking and mask still apply. Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    DrawItem item{&node, inherited.alpha, inherited.raycasts, inherited.mask};
    if (const auto* group = node.Get<CanvasGroup>(); group && group->enabled) {
        item.alpha *= group->alpha;
        item.raycasts = item.raycasts && group->blocksRaycasts;
    }
    layers[layer].items.push_back(item);
    // Set after the item is stored, so a mask is bounded by the mask above it and not by itself.
    if (node.masksChildren()) item.mask = &node;
    for (const auto& child : node.children()) {
        size_t target = layer;
        if (LiftsOut(*child)) {
            // This may reallocate layers, which is why Collect is given an index and not a
            // reference to a Layer.
            layers.push_back({child->Get<Canvas>()->sortingOrder, {}});
            target = layers.size() - 1;
        }
        Collect(*child, item, target, layers);
    }
}

bool CatchesTaps(const Node& node) {
    const auto* image = node.Get<Image>();
    const auto* text = node.Get<Text>();
    const auto* button = node.Get<Button>();
    // A button counts when enabled even if it is not interactable, so it still covers what lies
    // beneath it.
    return (image && image->enabled && image->raycastTarget) ||
           (text && text->enabled && text->raycastTarget) || (button && button->enabled);
}

bool Contains(const Node& node, Vector2 point) {
    auto inverse = node.WorldTransform().Inverse();
    // A transform without an inverse, such as one with zero scale, contains no point.
    if (!inverse) return false;
    const Vector2 local = inverse->Apply(point);
    const Vector2 size = node.size();
    // Local coordinates have their origin at the centre of the rect: a width of 200 spans -100 to
    // 100, edges included. The size tests keep an empty rect from catching a point exactly at its
    // centre.
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2 && size.x > 0 &&
           size.y > 0;
}

// Taps bubble up to the nearest enabled button.
Button* HandlerOf(Node* node) {
    for (; node; node = node->parent()) {
        auto* button = node->Get<Button>();
        if (button && button->enabled) return button;
    }
    return nullptr;
}

}  // namespace

thread_local UIModel* UIModel::self_ = nullptr;

UIModel* UIModel::self() {
    return self_;
}

UIModel::UIModel() {
    self_ = this;
}

UIModel::~UIModel() {
    // A newer model may have taken self_ over; its pointer must survive the older one's end.
    if (self_ == this) self_ = nullptr;
}

Node& UIModel::CreateCanvas(std::string name, int sortingOrder) {
    auto root = Node::Create(std::move(name));
    root->SetSize({kWidth, kHeight});
    root->Add<Canvas>().sortingOrder = sortingOrder;
    // Taken before the move empties root. The node itself does not move, so the reference holds
    // when roots_ grows.
    Node& added = *root;
    AddCanvas(std::move(root));
    return added;
}

void UIModel::AddCanvas(std::shared_ptr<Node> root) {
    if (!root) return;
    // DrawOrder reads each root's Canvas without a null check and depends on this.
    root->Add<Canvas>();
    roots_.push_back(std::move(root));
}

std::vector<Node*> UIModel::Canvases() {
    // A root moved under another node is drawn there, not twice.
    std::erase_if(roots_, [](const auto& r) { return r->destroyed() || r->parent(); });
    std::vector<Node*> out;
    for (const auto& r : roots_)
        out.push_back(r.get());
    return out;
}

std::vector<DrawItem> UIModel::DrawOrder() {
    std::vector<Layer> layers;
    for (Node* root : Canvases()) {
        layers.push_back({root->Get<Canvas>()->sortingOrder, {}});
        Collect(*root, DrawItem{}, layers.size() - 1, layers);
    }
    // The sort must be stable: with equal orders, a lifted-out subtree stays above the layer it
    // came from, including that layer's later siblings.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Layer& a, const Layer& b) { return a.order < b.order; });
    std::vector<DrawItem> items;
    for (const Layer& layer : layers)
        items.insert(items.end(), layer.items.begin(), layer.items.end());
    return items;
}

HitResult UIModel::HitTest(Vector2 point) {
    const auto items = DrawOrder();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->raycasts && CatchesTaps(*it->node) && Contains(*it->node, point) &&
            (it->mask == nullptr || Contains(*it->mask, point))) {
            return {it->node, HandlerOf(it->node)};
        }
    }
    return {};
}

bool UIModel::Click(Vector2 point) {
    Button* button = HitTest(point).button;
    return button && button->Press();
}

void UIModel::PointerDown(Vector2 point) {
    Button* button = HitTest(point).button;
    pressed_ = button && button->CanPress() ? button->node().Ref() : NodeRef{};
}

// Checked anew on each call, so a node destroyed or a button disabled while held stops showing as
// pressed.
Node* UIModel::Pressed() const {
    Node* node = pressed_.get();
    const Button* button = node ? node->Get<Button>() : nullptr;
    return button && button->CanPress() ? node : nullptr;
}

// Handles count up from 1 and are not reused, which leaves 0 and kNoTarget free for dragging_ and
// makes the map's order the order of age.
int UIModel::AddDragTarget(DragTarget target) {
    dragTargets_[nextDragTarget_] = std::move(target);
    return nextDragTarget_++;
}

void UIModel::RemoveDragTarget(int handle) {
    dragTargets_.erase(handle);
    // Ends the drag without telling the target; a further Drag call looks for a target afresh.
    if (dragging_ == handle) dragging_ = 0;
}

int UIModel::DragTargetAt(Vector2 point) const {
    for (auto it = dragTargets_.rbegin(); it != dragTargets_.rend(); ++it) {
        const Node* area = it->second.area.get();
        if (area && area->activeInHierarchy() && Contains(*area, point)) return it->first;
    }
    return 0;
}

bool UIModel::Wheel(Vector2 point, Vector2 delta) {
    // A drag on nothing also counts as under way, since kNoTarget is not 0.
    const int target = dragging_ == 0 ? DragTargetAt(point) : 0;
    if (target == 0) return false;
    // A copy: the target may remove itself while it is told.
    if (auto moved = dragTargets_[target].moved) moved(delta);
    return true;
}

void UIModel::Drag(Vector2 point, Vector2 delta) {
    if (dragging_ == 0) {
        dragging_ = DragTargetAt(point);
        if (dragging_ == 0) {
            dragging_ = kNoTarget;  // a drag that began on nothing draggable stays so
            return;
        }
        // A copy: the target may remove itself while it is told.
        if (auto begin = dragTargets_[dragging_].dragging) begin(true);
    }
    // Looked up again because begin may have removed the target. dragging_ is then 0, no entry
    // matches and this movement is dropped.
    auto it = dragTargets_.find(dragging_);
    if (it != dragTargets_.end() && it->second.moved) it->second.moved(delta);
}

void UIModel::EndDrag() {
    auto it = dragTargets_.find(dragging_);
    // Cleared before the callback, so the model is already out of the drag when the target hears
    // of its end. A drag on nothing finds no entry and tells nobody.
    dragging_ = 0;
    if (it != dragTargets_.end() && it->second.dragging) it->second.dragging(false);
}

}  // namespace vb::ui
