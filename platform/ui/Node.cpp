/*
 * Builds, searches, copies and tears down the UI tree. A parent owns its children through
 * shared_ptr while each child points back with a raw parent_, so both links must change together;
 * moves do this through Detach and InsertChild. Destroy flags the whole subtree before detaching
 * it, so NodeRef and activeInHierarchy turn it down at once, even while another owner keeps its
 * memory.
 */
#include "platform/ui/Node.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace vb::ui {

Node::~Node() {
    // Children outliving this node (held elsewhere) must not point back at it.
    for (auto& c : children_)
        c->parent_ = nullptr;
}

std::shared_ptr<Node> Node::Create(std::string name) {
    return std::make_shared<Node>(Key{}, std::move(name));
}

std::string Node::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->active_ || n->destroyed_) return false;
    }
    return true;
}

Affine2D Node::WorldTransform() const {
    return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

Node* Node::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

// Walks from this node up to the root; meeting child on the way means the move would close a
// cycle.
bool Node::CanAdopt(const Node* child) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child) return false;
    }
    return child != nullptr;
}

Node* Node::AddChild(std::shared_ptr<Node> child) {
    return InsertChild(children_.size(), std::move(child));
}

Node* Node::InsertChild(size_t index, std::shared_ptr<Node> child) {
    // Checked before Detach, so a refused child stays where it was.
    if (!CanAdopt(child.get())) {
        Log::Errorf("Cannot put {} under {}", child ? child->Path() : "no node", Path());
        return nullptr;
    }
    // Detaching first means index counts the siblings without child: moving A to 2 in A, B, C
    // leaves B, C and gives B, C, A.
    child->Detach();
    child->parent_ = this;
    // The flag is never cleared, so a node put under a destroyed parent stays destroyed even if
    // moved out later.
    if (destroyed_) child->MarkDestroyed();
    Node* added = child.get();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, childCount())),
                     std::move(child));
    return added;
}

Node& Node::CreateChild(std::string name) {
    return *AddChild(Create(std::move(name)));
}

std::shared_ptr<Node> Node::Detach() {
    if (!parent_) return shared_from_this();
    auto& siblings = parent_->children_;
    auto it = siblings.begin() + static_cast<std::ptrdiff_t>(siblingIndex());
    // Taking the pointer out before the erase keeps this node alive while its slot goes; if the
    // caller drops the result, the node may be freed.
    std::shared_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    return self;
}

size_t Node::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& s) { return s.get() == this; });
    return static_cast<size_t>(it - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    // The parent is saved first because Detach clears parent_. On a root this does nothing.
    if (Node* p = parent_) p->InsertChild(index, Detach());
}

Node* Node::FindChild(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [name](const auto& c) { return c->name_ == name; });
    return it == children_.end() ? nullptr : it->get();
}

Node* Node::Find(std::string_view path) const {
    if (path.empty()) return const_cast<Node*>(this);
    Node* node = nullptr;
    // For "A/B" start goes 0, 2, 4 and stops past size 3. A trailing slash leaves an empty last
    // name, which FindChild never matches, so "A/" finds nothing.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        node = (node ? node : this)->FindChild(path.substr(start, end - start));
        if (!node) return nullptr;
        start = end + 1;
    }
    return node;
}

Node* Node::FindDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
        if (Node* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

void Node::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : children_)
        c->MarkDestroyed();
}

void Node::Destroy() {
    if (destroyed_) return;
    MarkDestroyed();
    // Freed here unless a running click action (or another owner) still holds it.
    std::shared_ptr<Node> last = Detach();
}

void Node::DestroyChildren(size_t first) {
    while (children_.size() > first)
        children_.back()->Destroy();
}

void Node::CopyPartsTo(Node& to) const {
    if (text_) to.Add<Text>() = *text_;
    if (image_) to.Add<Image>() = *image_;
    // Buttons copy settings only, so the clone has neither the listeners nor the pointerGate of
    // the original.
    if (button_) to.Add<Button>().CopySettingsFrom(*button_);
    if (canvas_) to.Add<Canvas>() = *canvas_;
    if (canvasGroup_) to.Add<CanvasGroup>() = *canvasGroup_;
}

// The destroyed flag is not copied, so even a clone of a destroyed node starts out live, with no
// parent.
std::shared_ptr<Node> Node::Clone() const {
    auto copy = Create(name_);
    copy->active_ = active_;
    copy->position_ = position_;
    copy->size_ = size_;
    copy->scale_ = scale_;
    copy->rotation_ = rotation_;
    copy->masks_ = masks_;
    copy->animatorClips_ = animatorClips_;
    CopyPartsTo(*copy);
    // A fresh copy has no parent and no other children: nothing AddChild guards against.
    copy->children_.reserve(children_.size());
    for (const auto& c : children_) {
        copy->children_.push_back(c->Clone());
        copy->children_.back()->parent_ = copy.get();
    }
    return copy;
}

}  // namespace vb::ui
