#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Node.h"
#include "platform/ui/TemplateCache.h"
#include "platform/ui/TemplateReader.h"

namespace vb {
class Resources;
}

namespace vb::ui {

// The templates ("prefabs") of the game: layout files assets/Prefabs/<name>.json,
// read once and copied for every instance.
class Templates {
  public:
    // shared, when given, holds the templates other games have read already.
    explicit Templates(const Resources& resources, std::shared_ptr<TemplateCache> shared = {});
    ~Templates();
    Templates(const Templates&) = delete;
    Templates& operator=(const Templates&) = delete;

    // The newest live instance on this thread.
    static Templates* self();

    // A new tree of the template "StagePanels/OccupyPanel", as the last child of parent
    // when one is given. nullptr, with the problem logged, when the template is missing
    // or malformed.
    std::shared_ptr<Node> Instantiate(std::string_view name, Node* parent = nullptr);

    // The template's tree (shared, never to be changed) or its problem; for content checks.
    struct Loaded {
        std::shared_ptr<const Node> prototype;
        std::string error;
    };
    Loaded Load(std::string_view name);

  private:
    const Resources& resources_;
    std::shared_ptr<TemplateCache> shared_;
    std::map<std::string, std::shared_ptr<const Node>, std::less<>> cache_;
    static thread_local Templates* self_;
};

}  // namespace vb::ui
