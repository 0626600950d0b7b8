/*
 * Keeps the loading screen's animation names together as compile-time constants, one pair for
 * fading and one for scaling.
 */
#pragma once

#include <string_view>

namespace vb {

// The loading screen's transition animations.
struct TransitionType {
    static constexpr std::string_view FADE_IN = "LoadingScenes_FadeIn";
    static constexpr std::string_view FADE_OUT = "LoadingScenes_FadeOut";
    static constexpr std::string_view UPSCALE = "LoadingScenes_Upscale";
    static constexpr std::string_view DOWNSCALE = "LoadingScenes_Downscale";
};

}  // namespace vb
