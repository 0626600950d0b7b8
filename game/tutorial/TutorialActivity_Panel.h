#pragma once

#include "game/tutorial/TutorialActivity_Base.h"

namespace vb {

class BaseStagePanel;
struct TutorialScreen;

// A lesson over the stage panel that is open (the stage screen's current panel): a copy of
// the panel's background and boxes as highlights, perhaps the pulse on its confirm button,
// and an end on the panel's buttons or with the dialogue.
class TutorialActivity_Panel : public TutorialActivity_Base {
  public:
    struct Look {
        std::vector<TeachRect> rects{};
        bool tileRect = false;
        bool pulseConfirm = false;
        // Without any of these the lesson ends with its dialogue.
        bool endOnConfirm = false;
        bool endOnCancel = false;
        bool endOnAd = false;
    };

    TutorialActivity_Panel(const TutorialScreen& screen, TutorialType type,
                           std::vector<std::string> lines, Look look,
                           Vector2 position = kBoxPosition);

    void Teach() override;
    void SetTargetImage(TutorialAgent& agent) override;
    ui::Node* GetTargetImage() override;
    ui::Node* GetPingPongTransform() override;

  protected:
    BaseStagePanel* Panel() const;
    // The open panel as P, or none.
    template <class P>
    P* PanelAs() const {
        return dynamic_cast<P*>(Panel());
    }
    // The glow on the square the lesson is about: drawn where the board shows it, or at
    // the square's default place.
    TeachRect SquareRect() const;
    ui::Node* ConfirmNode() const;
    ui::Node* AdNode() const;

    const TutorialScreen& screen_;
    Look look_;
};

}  // namespace vb
