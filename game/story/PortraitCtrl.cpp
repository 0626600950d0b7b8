/*
 * Keeps one portrait's picture, tint and position in step with the face it is told to show.
 * ChangeFace decides whether the slot counts as hidden and Light obeys that, so a face has to be
 * set before the slot can be dimmed or lit. Shake moves the root around the resting position fixed
 * in the constructor.
 */
#include "game/story/PortraitCtrl.h"

#include <array>

#include "game/story/CharacterPortrait.h"

namespace vb {

namespace {

constexpr std::array<float, 3> kSlotX{-560, 0, 560};
constexpr ui::Color kHidden{0, 0, 0, 0};

}  // namespace

PortraitCtrl::PortraitCtrl(ui::Templates& templates, ui::Node* parent, Tweener& tweener, int slot)
    : View(templates, "Dialogue/PortraitSlot", parent),
      portraitImage(Bind<ui::Image>("")),
      tweener_(tweener) {
    root().SetName("Portrait" + std::to_string(slot));
    rest_ = {kSlotX[static_cast<std::size_t>(slot) % kSlotX.size()], root().position().y};
    root().SetPosition(rest_);
    portraitImage.sprite.clear();
    portraitImage.color = kHidden;
}

PortraitCtrl::~PortraitCtrl() {
    // The shake's callback captures this, so the tween must end before the slot does.
    tweener_.Kill(shake_);
}

void PortraitCtrl::ChangeFace(int face) {
    if (face < -1) return;
    if (face == -1 || !currentCP) {
        face_ = -1;
        portraitImage.sprite.clear();
        portraitImage.color = kHidden;
        portraitImage.enabled = true;
        return;
    }
    const auto picture = currentCP->Face(face);
    face_ = face;
    portraitImage.sprite = picture.value_or("");
    portraitImage.color = Bright;
    // Without its picture a plain rect would show; draw nothing instead.
    portraitImage.enabled = picture.has_value();
}

void PortraitCtrl::Light(bool lit) {
    if (face_ < 0) return;
    lit_ = lit;
    portraitImage.color = lit ? Bright : Dark;
}

void PortraitCtrl::Shake() {
    // Ending the running shake first keeps two tweens from moving the root at once. Offsets are
    // added to rest_, not to the current position, so repeated shakes do not drift.
    tweener_.Kill(shake_, KillMode::Complete);
    ShakeOptions options{.strength = shakeStrength,
                         .vibrato = 10,
                         .randomness = 90,
                         .snapping = false,
                         .fade_out = false};
    shake_ = tweener_.Shake(0.4, options, [this](float x, float y) {
        root().SetPosition({rest_.x + x, rest_.y + y});
    });
}

}  // namespace vb
