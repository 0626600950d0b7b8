#pragma once

#include <cstdint>
#include <string_view>

#include "game/camera/Camera.h"

namespace vb {

// The layer masks of the stage cameras, by layer name.
class CameraUtility {
  public:
    // The scene's layers; an unknown name is layer 0.
    static int LayerIndex(std::string_view layer);
    static std::uint32_t Bit(std::string_view layer) { return 1u << LayerIndex(layer); }

    static void RenderExcept(Camera& camera, std::string_view layer);
    static void RenderOnly(Camera& camera, std::string_view layer);
    static void AddLayer(Camera& camera, std::string_view layer);
    static void SubtractLayer(Camera& camera, std::string_view layer);
    static void ToggleLayer(Camera& camera, std::string_view layer);
    static bool Renders(const Camera& camera, std::string_view layer);
};

}  // namespace vb
