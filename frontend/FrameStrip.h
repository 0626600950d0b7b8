#pragma once

#include <string>
#include <vector>

#include "frontend/FramePixels.h"

namespace vb {

// Several frames of one action side by side in one picture (a grab's flip, frame by frame),
// each cut to the part of the screen where the action happens.
class FrameStrip {
  public:
    // The part of shot in the rect at (x, y) of size w by h, kept inside the shot.
    void Add(const FramePixels& shot, int x, int y, int w, int h);
    std::size_t size() const { return frames_.size(); }
    // The frames left to right on a dark ground; false (logged) with none or unwritable.
    bool Save(const std::string& path) const;

  private:
    std::vector<FramePixels> frames_;
};

}  // namespace vb
