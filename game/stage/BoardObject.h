#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace vb {

// Something on the board that the window draws: a piece, the model inside it, an effect.
// Plain data: a name, a position inside its parent, and the children it owns.
class BoardObject {
  public:
    explicit BoardObject(std::string name) : name_(std::move(name)) {}
    BoardObject(const BoardObject&) = delete;
    BoardObject& operator=(const BoardObject&) = delete;

    const std::string& name() const { return name_; }
    // Tells this object from its siblings, also from later ones made in its place.
    std::uint64_t id() const { return id_; }
    BoardObject* parent() const { return parent_; }

    Vector3 localPosition;

    BoardObject& AddChild(std::string name);
    // The first direct child with this name, or none.
    BoardObject* FindChild(std::string_view name) const;
    // Destroys the child with this id and its subtree; nothing if there is none (any more).
    void DestroyChild(std::uint64_t id);
    const std::vector<std::unique_ptr<BoardObject>>& children() const { return children_; }

  private:
    std::string name_;
    std::uint64_t id_ = 0;
    std::uint64_t next_child_id_ = 1;
    BoardObject* parent_ = nullptr;
    std::vector<std::unique_ptr<BoardObject>> children_;
};

}  // namespace vb
