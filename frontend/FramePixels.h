#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vb {

// A picture in memory, 0xAARRGGBB row by row: a frame read back from the renderer.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    std::uint32_t At(int x, int y) const {
        return argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
    }
    // The part in the rect at (x, y) of size w by h, kept inside the picture.
    FramePixels Cut(int x, int y, int w, int h) const;
    // False (with the reason logged) when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

}  // namespace vb
