/*
 * Builds a controller's tree and looks up its nodes, handing out a substitute for whatever is
 * missing so that each binding yields a usable reference. The public constructors both end in the
 * private one, which falls back to an empty root.
 */
#include "platform/ui/View.h"

#include "platform/ui/Templates.h"

namespace vb::ui {

namespace {

Templates* Current(std::string_view templateName) {
    Templates* templates = Templates::self();
    if (!templates) Log::Errorf("No templates to build {} from", templateName);
    return templates;
}

}  // namespace

View::View(std::string_view templateName, Node* parent)
    : View(Current(templateName), templateName, parent) {}

View::View(Templates& templates, std::string_view templateName, Node* parent)
    : View(&templates, templateName, parent) {}

// Members are initialised in declaration order, so root_ is ready when built_ and bound_ are
// derived from it.
View::View(Templates* templates, std::string_view templateName, Node* parent)
    : templateName_(templateName),
      root_(templates ? templates->Instantiate(templateName, parent) : nullptr),
      built_(root_ != nullptr),
      bound_(built_) {
    if (!root_) root_ = Node::Create(templateName_);
}

View::~View() {
    // A parent may share ownership of the tree, so releasing root_ alone would not remove it.
    root_->Destroy();
}

Node* View::Lookup(std::string_view path) {
    Node* node = root_->Find(path);
    if (node) return node;
    // A failed build has been logged already.
    if (built_) Log::Errorf("Template {} has no node \"{}\"", templateName_, path);
    bound_ = false;
    return nullptr;
}

Node& View::StandIn(std::string_view path) {
    // Needed for Bind, which also comes here when the node exists but lacks the part.
    bound_ = false;
    auto node = Node::Create(std::string(path));
    node->SetActive(false);
    standIns_.push_back(node);
    return *node;
}

Node& View::BindNode(std::string_view path) {
    Node* node = Lookup(path);
    return node ? *node : StandIn(path);
}

}  // namespace vb::ui
