#pragma once

namespace vb::ui {

class Node;

// Base of the parts a node carries: each knows its node and can be switched off.
class Part {
  public:
    explicit Part(Node& node) : node_(&node) {}
    Part(const Part&) = delete;

    Node& node() const { return *node_; }

    bool enabled = true;

  protected:
    // Copies settings only: a part stays on its own node.
    Part& operator=(const Part& other) {
        enabled = other.enabled;
        return *this;
    }

  private:
    Node* node_;
};

}  // namespace vb::ui
