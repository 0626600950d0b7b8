#pragma once

#include "platform/math/Vector2.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Color.h"
#include "platform/ui/View.h"

namespace vb {

class CharacterPortrait;

// One of the three portrait slots of the dialogue screen ("Dialogue/PortraitSlot").
class PortraitCtrl : public ui::View {
  public:
    // Slot 0 stands left, 1 in the middle, 2 right.
    PortraitCtrl(ui::Templates& templates, ui::Node* parent, Tweener& tweener, int slot);
    ~PortraitCtrl() override;

    ui::Image& portraitImage;
    CharacterPortrait* currentCP = nullptr;
    static constexpr ui::Color Bright{1, 1, 1, 1};
    static constexpr ui::Color Dark{130 / 255.f, 130 / 255.f, 130 / 255.f, 1};
    float shakeStrength = 20;

    // -1 hides the slot, 0 or more shows that face of currentCP (a face without a picture
    // shows nothing but still counts as shown), any other number changes nothing.
    void ChangeFace(int face);
    // Lights (the speaker) or dims the slot; nothing happens to a hidden slot.
    void Light(bool lit);
    void Shake();

    // The face shown, -1 when hidden.
    int Face() const { return face_; }
    bool IsLit() const { return face_ >= 0 && lit_; }
    bool IsShaking() const { return tweener_.IsActive(shake_); }

  private:
    Tweener& tweener_;
    Vector2 rest_;
    int face_ = -1;
    bool lit_ = false;
    Tweener::Handle shake_ = 0;
};

}  // namespace vb
