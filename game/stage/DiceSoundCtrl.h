#pragma once

namespace vb {

// The sound of a die: "Dice2" every time it starts touching something.
class DiceSoundCtrl {
  public:
    static constexpr const char* kSound = "Dice2";

    void OnCollisionEnter() const;
};

}  // namespace vb
