#pragma once

#include <string>
#include <string_view>

#include "platform/ui/NodeRef.h"

namespace vb {

namespace ui {
class Node;
class UIModel;
}  // namespace ui

// One loaded scene, with the canvas its screen is built on. Everything it holds lives until
// the next scene replaces it.
class Scene {
  public:
    Scene(std::string name, ui::UIModel& ui);
    virtual ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    ui::Node& canvas() const { return *canvas_; }

  private:
    std::string name_;
    ui::Node* canvas_;
    ui::NodeRef canvasRef_;
};

}  // namespace vb
