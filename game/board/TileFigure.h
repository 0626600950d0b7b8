#pragma once

namespace vb {

// A figure standing on a square (a crystal, a monster), which the window draws while it is
// shown. Hidden until something shows it.
class TileFigure {
  public:
    bool activeSelf() const { return active_; }
    void SetActive(bool active) { active_ = active; }

  private:
    bool active_ = false;
};

}  // namespace vb
