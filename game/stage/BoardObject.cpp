/*
 * Manages an object's owned children. Destroying one by id also frees its subtree through the
 * unique_ptrs.
 */
#include "game/stage/BoardObject.h"

namespace vb {

BoardObject& BoardObject::AddChild(std::string name) {
    auto& child = children_.emplace_back(std::make_unique<BoardObject>(std::move(name)));
    child->parent_ = this;
    // Ids count up from 1 within each parent and are not reused, so an old id cannot hit a newer
    // child.
    child->id_ = next_child_id_++;
    return *child;
}

BoardObject* BoardObject::FindChild(std::string_view name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

void BoardObject::DestroyChild(std::uint64_t id) {
    std::erase_if(children_, [id](const auto& child) { return child->id() == id; });
}

}  // namespace vb
