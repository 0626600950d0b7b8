#pragma once

#include "platform/clock/HandleGroup.h"
#include "platform/ui/View.h"

namespace vb {

// The end scene's credits: they move up every frame and open stage select once they reach
// kEndPosition.
class EndSceneCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "End/EndScene";
    static constexpr float kEndPosition = 820;

    EndSceneCtrl(Scheduler& scheduler, ui::Templates& templates, ui::Node& parent,
                 float creditSpeed);

    ui::Node& Credits;
    float credit_speed;

  private:
    void Update(double dt);

    HandleGroup handles_;
    Scheduler::Handle update_ = 0;
};

}  // namespace vb
