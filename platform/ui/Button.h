#pragma once

#include <functional>

#include "platform/events/Event.h"
#include "platform/ui/Part.h"

namespace vb::ui {

// A pressable part. A press fires onClick only while the button is enabled and
// interactable, its node is active in the hierarchy (and not destroyed) and no
// enclosing CanvasGroup switches input off.
class Button : public Part {
  public:
    static constexpr const char* kKind = "Button";
    using Part::Part;
    Button& operator=(const Button&) = delete;

    bool interactable = true;
    // Drawn greyed while it cannot be pressed; off for a tab, which stays as it is while open.
    bool greysOut = true;
    Event<> onClick;
    // Asked before a pointer press fires; the game's click-once buttons count taps
    // here. Simulated submits do not pass through it.
    std::function<bool()> pointerGate;

    bool CanPress() const;
    // A simulated press through the event system, as the opponent presses.
    bool Submit();
    // A tap or click from the pointer.
    bool Press();

    // Takes over the settings, not the listeners.
    void CopySettingsFrom(const Button& other);

  private:
    bool Fire();
};

}  // namespace vb::ui
