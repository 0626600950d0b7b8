/*
 * Ties a canvas, created under the scene's name, to the scene's lifetime.
 */
#include "game/app/Scene.h"

#include "platform/ui/UIModel.h"

namespace vb {

Scene::Scene(std::string name, ui::UIModel& ui)
    : name_(std::move(name)), canvas_(&ui.CreateCanvas(name_)), canvasRef_(canvas_->Ref()) {}

Scene::~Scene() {
    // Does nothing when the ref gives no node.
    if (ui::Node* canvas = canvasRef_.get()) canvas->Destroy();
}

}  // namespace vb
