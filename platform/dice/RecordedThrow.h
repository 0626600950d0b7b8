#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dice/DicePose.h"

namespace vb {

// A throw of one die taken from the physics and kept as data: the die's pose at a fixed
// frame rate from the moment it is picked up until it rests, the moments it hit something,
// and the face it ends on. A scripted roll plays one to show a chosen face.
//
// The text form, one record per line ('#' lines are notes):
//   dicethrow 1
//   face 4
//   rate 30
//   hits 0.817 1.025
//   frames 2
//   x y z qx qy qz qw      (one line per frame)
class RecordedThrow {
  public:
    static constexpr int kMaxRate = 240;
    static constexpr double kMaxSeconds = 60;

    RecordedThrow(int face, int rate, std::vector<DicePose> frames, std::vector<float> hits);

    // Reads the text form. A bad file is logged with its name and line and gives nullopt;
    // so does one whose last frame does not lie flat showing its face.
    static std::optional<RecordedThrow> Parse(std::string_view text, std::string_view source);
    // The text form, with an optional note line on top.
    std::string Text(std::string_view note = {}) const;

    int Face() const { return face_; }
    int Rate() const { return rate_; }
    double Duration() const { return double(frames_.size() - 1) / rate_; }
    const std::vector<DicePose>& Frames() const { return frames_; }
    const std::vector<float>& Hits() const { return hits_; }
    // The pose at a moment, between the frames around it; held at either end.
    DicePose PoseAt(double seconds) const;

  private:
    int face_;
    int rate_;
    std::vector<DicePose> frames_;
    std::vector<float> hits_;
};

}  // namespace vb
