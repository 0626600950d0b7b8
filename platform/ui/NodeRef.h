#pragma once

#include <memory>

namespace vb::ui {

class Node;

// A weak handle on a node: it answers nullptr once the node is destroyed, even while
// something still keeps the node's memory alive.
class NodeRef {
  public:
    NodeRef() = default;
    explicit NodeRef(const std::shared_ptr<Node>& node) : node_(node) {}

    Node* get() const;
    // The node's part P, or nullptr when the node is gone or has none.
    template <class P>
    P* part() const;

    bool expired() const { return get() == nullptr; }
    explicit operator bool() const { return !expired(); }
    Node* operator->() const { return get(); }

  private:
    std::weak_ptr<Node> node_;
};

}  // namespace vb::ui
