#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

// The notify symbol of a stage story and the hint banner that names where stories wait.
class TutorialActivity_StoryHint : public TutorialActivity_Base {
  public:
    explicit TutorialActivity_StoryHint(TutorialAgent& agent);

    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetTargetImage() override { return nullptr; }
    ui::Node* GetPingPongTransform() override { return symbol; }
    void OnLineIdxShown(int lineID) override;

    TutorialAgent& _TA;
    int img_exclaimation = 0;
    // Set by the agent before teaching.
    ui::Node* symbol = nullptr;
    ui::Node* hintBanner = nullptr;

  protected:
    void OnDetached() override;

  private:
    void HideSymbol();
};

}  // namespace vb
