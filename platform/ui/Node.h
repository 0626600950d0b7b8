#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/NodeRef.h"
#include "platform/ui/Text.h"

namespace vb::ui {

// One element of the retained UI tree, in logical pixels of a 1920x1080 landscape canvas.
// Its position is the centre of its rect relative to the centre of its parent's rect,
// x to the right and y up; a root's position is relative to the centre of the screen.
// Scale and rotation (degrees, counter-clockwise) apply about the centre. Children are
// drawn in order, later ones on top. A node carries at most one part of each kind.
//
// Parents own their children; a root is owned by whoever made it (usually the UIModel).
// Nodes only live in shared_ptrs, so a click action can destroy its own panel: the
// subtree leaves the tree at once, every NodeRef to it expires, and its memory goes
// when the last listener of the click has returned.
class Node : public std::enable_shared_from_this<Node> {
    struct Key {};

  public:
    Node(Key, std::string name) : name_(std::move(name)) {}
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    static std::shared_ptr<Node> Create(std::string name = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Names from the root down, "Root/Content/Title", for messages.
    std::string Path() const;

    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    // Active itself, every ancestor active, and not destroyed.
    bool activeInHierarchy() const;
    bool destroyed() const { return destroyed_; }

    Vector2 position() const { return position_; }
    void SetPosition(Vector2 p) { position_ = p; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    Vector2 scale() const { return scale_; }
    void SetScale(Vector2 s) { scale_ = s; }
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    // Local rect coordinates to the parent's, and to the screen's.
    Affine2D LocalTransform() const { return Affine2D::TRS(position_, rotation_, scale_); }
    Affine2D WorldTransform() const;

    // A mask clips the drawing and the taps of its descendants to its own rect.
    bool masksChildren() const { return masks_; }
    void SetMasksChildren(bool masks) { masks_ = masks; }

    Node* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Node>>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t index) const;
    // Moves child here, as the last (topmost) child or at index. Refuses (nullptr, logged)
    // a null node, this node or one of its ancestors.
    Node* AddChild(std::shared_ptr<Node> child);
    Node* InsertChild(size_t index, std::shared_ptr<Node> child);
    Node& CreateChild(std::string name);
    // Takes this node out of its parent and hands over the ownership.
    std::shared_ptr<Node> Detach();
    size_t siblingIndex() const;
    void SetSiblingIndex(size_t index);

    // A descendant by names, "Content/Title" (the first match at each level); "" is this node.
    Node* Find(std::string_view path) const;
    // The first descendant with this name, depth first.
    Node* FindDeep(std::string_view name) const;

    void Destroy();
    void DestroyChildren(size_t first = 0);
    NodeRef Ref() { return NodeRef(shared_from_this()); }
    // A detached copy of the subtree with every part's settings (no listeners).
    std::shared_ptr<Node> Clone() const;

    // The clip names of an animator on this node, kept for the animation module.
    const std::optional<std::vector<std::string>>& animatorClips() const { return animatorClips_; }
    void SetAnimatorClips(std::vector<std::string> clips) { animatorClips_ = std::move(clips); }

    template <class P>
    P* Get() const {
        return Slot<P>(*this).get();
    }
    // The part P, made when the node has none yet.
    template <class P>
    P& Add() {
        auto& slot = Slot<P>(*this);
        if (!slot) slot = std::make_unique<P>(*this);
        return *slot;
    }

  private:
    template <class P, class Self>
    static auto& Slot(Self& self) {
        if constexpr (std::is_same_v<P, Text>)
            return self.text_;
        else if constexpr (std::is_same_v<P, Image>)
            return self.image_;
        else if constexpr (std::is_same_v<P, Button>)
            return self.button_;
        else if constexpr (std::is_same_v<P, Canvas>)
            return self.canvas_;
        else if constexpr (std::is_same_v<P, CanvasGroup>)
            return self.canvasGroup_;
        else
            static_assert(std::is_void_v<P>, "not a UI part");
    }
    bool CanAdopt(const Node* child) const;
    Node* FindChild(std::string_view name) const;
    void MarkDestroyed();
    void CopyPartsTo(Node& to) const;

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool masks_ = false;
    Vector2 position_;
    Vector2 size_;
    Vector2 scale_{1, 1};
    float rotation_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::optional<std::vector<std::string>> animatorClips_;
    std::unique_ptr<Text> text_;
    std::unique_ptr<Image> image_;
    std::unique_ptr<Button> button_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<CanvasGroup> canvasGroup_;
};

inline Node* NodeRef::get() const {
    auto node = node_.lock();
    return node && !node->destroyed() ? node.get() : nullptr;
}

template <class P>
P* NodeRef::part() const {
    Node* node = get();
    return node ? node->Get<P>() : nullptr;
}

}  // namespace vb::ui
