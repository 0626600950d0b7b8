/*
 * A map behind one mutex, keyed by assets folder and template name: a game asks Find first and, on
 * a miss, parses without holding the lock and offers the result to Keep.
 */
#include "platform/ui/TemplateCache.h"

namespace vb::ui {

std::shared_ptr<const Node> TemplateCache::Find(const std::filesystem::path& root,
                                                std::string_view name) const {
    const Key key{root.string(), std::string(name)};
    std::lock_guard lock(mutex_);
    auto it = prototypes_.find(key);
    return it == prototypes_.end() ? nullptr : it->second;
}

std::shared_ptr<const Node> TemplateCache::Keep(const std::filesystem::path& root,
                                                std::string_view name,
                                                std::shared_ptr<const Node> prototype) {
    std::lock_guard lock(mutex_);
    // try_emplace leaves an existing entry alone, so two games that parsed the same file at once
    // both end up with the first one's tree.
    return prototypes_.try_emplace({root.string(), std::string(name)}, std::move(prototype))
        .first->second;
}

}  // namespace vb::ui
