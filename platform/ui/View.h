#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/ui/Node.h"

namespace vb::ui {

class Templates;

// Base of a controller that owns a node tree built from a template and binds the
// named nodes it needs. A node or part the template lacks is logged with its path and
// replaced by a hidden stand-in, so the controller keeps working (and bound() tells).
// The tree is destroyed with the controller.
class View {
  public:
    // Builds the template under parent (none: a detached tree) with Templates::self().
    View(std::string_view templateName, Node* parent);
    View(Templates& templates, std::string_view templateName, Node* parent);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    Node& root() const { return *root_; }
    const std::string& templateName() const { return templateName_; }
    // Whether the template was built and every binding found its node and part.
    bool bound() const { return bound_; }

  protected:
    // The node at path below the root ("" for the root).
    Node& BindNode(std::string_view path);
    // The part P of the node at path.
    template <class P>
    P& Bind(std::string_view path);

  private:
    View(Templates* templates, std::string_view templateName, Node* parent);
    // The node at path, or nullptr after logging that it is missing.
    Node* Lookup(std::string_view path);
    Node& StandIn(std::string_view path);

    std::string templateName_;
    std::shared_ptr<Node> root_;
    std::vector<std::shared_ptr<Node>> standIns_;
    bool built_ = false;
    bool bound_ = true;
};

template <class P>
P& View::Bind(std::string_view path) {
    Node* node = Lookup(path);
    if (node) {
        if (P* part = node->Get<P>()) return *part;
        Log::Errorf("Template {}: node \"{}\" has no {}", templateName_, path, P::kKind);
    }
    return StandIn(path).Add<P>();
}

}  // namespace vb::ui
