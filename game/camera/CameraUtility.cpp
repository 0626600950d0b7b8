/*
 * Turns a layer name into a single bit through LayerIndex and Bit, then replaces, sets, clears,
 * flips or tests that bit in a camera's cullingMask.
 */
#include "game/camera/CameraUtility.h"

#include <array>
#include <utility>

namespace vb {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> kLayers{
    {{"Default", 0}, {"UI", 5}, {"Tile", 8}, {"Ally", 9}, {"Piece", 10}}};

}  // namespace

int CameraUtility::LayerIndex(std::string_view layer) {
    for (const auto& [name, index] : kLayers)
        if (name == layer) return index;
    return 0;
}

// Replaces the whole mask, so the effect of earlier AddLayer or SubtractLayer calls is lost.
// "Ally" is index 9, which leaves every bit set but 1 << 9 = 512.
void CameraUtility::RenderExcept(Camera& camera, std::string_view layer) {
    camera.cullingMask = ~Bit(layer);
}

void CameraUtility::RenderOnly(Camera& camera, std::string_view layer) {
    camera.cullingMask = Bit(layer);
}

void CameraUtility::AddLayer(Camera& camera, std::string_view layer) {
    camera.cullingMask |= Bit(layer);
}

void CameraUtility::SubtractLayer(Camera& camera, std::string_view layer) {
    camera.cullingMask &= ~Bit(layer);
}

void CameraUtility::ToggleLayer(Camera& camera, std::string_view layer) {
    camera.cullingMask ^= Bit(layer);
}

bool CameraUtility::Renders(const Camera& camera, std::string_view layer) {
    return (camera.cullingMask & Bit(layer)) != 0;
}

}  // namespace vb
