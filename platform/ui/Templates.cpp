/*
 * Builds UI trees by copying parsed prototypes. Load looks in this game's own map, then in the
 * shared cache, and only then reads and parses the file, storing the result in both. Instantiate
 * clones what Load answers and hangs the copy under the parent. Failures are not stored, so the
 * next call tries the file again.
 */
#include "platform/ui/Templates.h"

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace vb::ui {

thread_local Templates* Templates::self_ = nullptr;

Templates* Templates::self() {
    return self_;
}

Templates::Templates(const Resources& resources, std::shared_ptr<TemplateCache> shared)
    : resources_(resources), shared_(std::move(shared)) {
    self_ = this;
}

Templates::~Templates() {
    // An older instance going away must not unregister a newer one.
    if (self_ == this) self_ = nullptr;
}

Templates::Loaded Templates::Load(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return {it->second, {}};
    if (auto prototype = shared_ ? shared_->Find(resources_.root(), name) : nullptr)
        return {cache_.emplace(std::string(name), std::move(prototype)).first->second, {}};
    const std::string file = fmt::format("Prefabs/{}.json", name);
    auto text = resources_.LoadText(name, ResourceKind::Template);
    if (!text) return {nullptr, fmt::format("{}: template not found", file)};
    // "StagePanels/OccupyPanel" gives its root the default name "OccupyPanel".
    const size_t slash = name.rfind('/');
    std::string stem(slash == std::string_view::npos ? name : name.substr(slash + 1));
    TemplateParse parsed = TemplateReader::Parse(*text, file, std::move(stem));
    if (!parsed.root) return {nullptr, std::move(parsed.error)};
    std::shared_ptr<const Node> prototype = std::move(parsed.root);
    // Another game may have kept its own tree in the meantime; Keep then answers that one and ours
    // is dropped.
    if (shared_) prototype = shared_->Keep(resources_.root(), name, std::move(prototype));
    cache_.emplace(std::string(name), prototype);
    return {std::move(prototype), {}};
}

std::shared_ptr<Node> Templates::Instantiate(std::string_view name, Node* parent) {
    Loaded loaded = Load(name);
    if (!loaded.prototype) {
        Log::Errorf("Cannot build template {}", loaded.error);
        return nullptr;
    }
    auto root = loaded.prototype->Clone();
    if (parent) parent->AddChild(root);
    return root;
}

}  // namespace vb::ui
