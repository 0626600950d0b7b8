#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vb {

class SFXPlayer;

// The sound of a button's tap; a toggling button alternates between its first two names.
class ButtonSFX {
  public:
    ButtonSFX(std::vector<std::string> names, bool toggle_between_two)
        : sfx_filename(std::move(names)), toggle(toggle_between_two) {}

    void PlayButtonClickedSound();
    void PlayButtonClickedSound(int index);
    void ToggleIndex() { idx = 1 - idx; }

    std::vector<std::string> sfx_filename;
    bool toggle = false;
    std::int32_t idx = 0;
};

}  // namespace vb
