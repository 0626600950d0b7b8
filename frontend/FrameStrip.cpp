/*
 * Collects cut-outs of frames and, on saving, lays them left to right in one picture, which
 * FramePixels writes as a PNG. The frames keep the order they were added in and may differ in
 * size.
 */
#include "frontend/FrameStrip.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr int kGap = 8;
constexpr std::uint32_t kGround = 0xFF2B1D12;

}  // namespace

void FrameStrip::Add(const FramePixels& shot, int x, int y, int w, int h) {
    w = std::min(w, shot.width);
    h = std::min(h, shot.height);
    x = std::clamp(x, 0, shot.width - w);
    y = std::clamp(y, 0, shot.height - h);
    FramePixels frame{w, h, {}};
    frame.argb.reserve(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            frame.argb.push_back(shot.At(col, row));
    frames_.push_back(std::move(frame));
}

bool FrameStrip::Save(const std::string& path) const {
    if (frames_.empty()) {
        Log::Errorf("No frames for {}", path);
        return false;
    }
    FramePixels strip;
    for (const FramePixels& f : frames_) {
        // Each frame brings the gap on its left and the last gap is added after the loop: two
        // frames 100 wide give 2 * 108 + 8 = 224. The height is the tallest frame plus a gap above
        // and below.
        strip.width += f.width + kGap;
        strip.height = std::max(strip.height, f.height + 2 * kGap);
    }
    strip.width += kGap;
    strip.argb.assign(
        static_cast<std::size_t>(strip.width) * static_cast<std::size_t>(strip.height), kGround);
    int left = kGap;
    for (const FramePixels& f : frames_) {
        // Frames are aligned at the top, so the ground shows below a shorter one.
        for (int row = 0; row < f.height; ++row)
            std::copy_n(
                f.argb.begin() + static_cast<std::ptrdiff_t>(row) * f.width, f.width,
                strip.argb.begin() + static_cast<std::ptrdiff_t>(row + kGap) * strip.width + left);
        left += f.width + kGap;
    }
    return strip.SavePng(path);
}

}  // namespace vb
