#pragma once

#include <memory>

#include "platform/ui/Node.h"

namespace vb {

// A button that acts on one tap until it is re-armed, so a double tap on a confirm button
// acts once. It counts the pointer's taps; the opponent's simulated presses (Submit) reach
// the button directly, as the event system's submit does.
class ButtonClickOnce {
  public:
    // Takes over the Button part of node (added when the node has none).
    explicit ButtonClickOnce(ui::Node& node);
    ~ButtonClickOnce();
    ButtonClickOnce(const ButtonClickOnce&) = delete;
    ButtonClickOnce& operator=(const ButtonClickOnce&) = delete;

    // The button's normal click action.
    Event<>& onClick() { return button_.onClick; }
    ui::Button& button() { return button_; }
    ui::Node& node() { return button_.node(); }

    int Clicked() const { return _clicked; }
    int Max_click() const { return _max_click; }
    void SetMaxClick(int max) { _max_click = max; }
    // True: the count starts again and taps are accepted; false: taps are refused.
    void ResetClick(bool reset) { _clicked = reset ? 0 : _max_click; }

    // The look and the acceptance of taps together.
    bool interactable() const { return _interactable; }
    void interactable(bool value);

    // The button component itself on or off; an off button takes no press at all.
    bool enabled() const { return button_.enabled; }
    void SetEnabled(bool value) { button_.enabled = value; }

    bool Press() { return button_.Press(); }
    bool Submit() { return button_.Submit(); }

  private:
    // Asked by the button before a tap fires.
    bool AcceptTap();

    ui::Button& button_;
    // Keeps the button's memory while this control lives, even once the node is destroyed.
    std::shared_ptr<ui::Node> keep_;
    int _clicked = 0;
    int _max_click = 1;
    bool _interactable = true;
};

}  // namespace vb
