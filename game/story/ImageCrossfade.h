#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"

namespace vb {

// Crossfades a UI picture to another through a temporary child image on top of it.
class ImageCrossfade {
  public:
    // The child shows `to` and fades in while the image fades out. On completion the image
    // takes the new picture and the child's alpha, the child goes and OnComplete runs;
    // killed, the child just goes.
    static Tweener::Handle DOCrossfadeImage(Tweener& tweener, ui::Image& image, std::string to,
                                            double duration, std::function<void()> OnComplete);

  private:
    static ui::Image& CreateTempChildImage(ui::Image& image, std::string sprite);
    static std::string GetTempChildName(const ui::Image& image);
    static float GetAlpha(const ui::Image& image) { return image.color.a; }
    static void SetAlpha(ui::Image& image, float alpha) { image.color.a = alpha; }
    static void RemoveTempChildImage(ui::Image& image);
};

}  // namespace vb
