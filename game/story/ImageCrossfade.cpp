/*
 * Runs one linear tween from 0 to 1 over a child image laid on the target: at progress 0.25 the
 * target's alpha is 0.75 and the child's 0.25. The callbacks keep node references and look the
 * images up each time, so a node that has gone by then makes them leave the pictures alone.
 */
#include "game/story/ImageCrossfade.h"

#include "platform/ui/Node.h"

namespace vb {

Tweener::Handle ImageCrossfade::DOCrossfadeImage(Tweener& tweener, ui::Image& image, std::string to,
                                                 double duration,
                                                 std::function<void()> OnComplete) {
    RemoveTempChildImage(image);  // what an earlier, interrupted fade left
    ui::Image& child = CreateTempChildImage(image, std::move(to));
    ui::NodeRef child_ref = child.node().Ref();
    ui::NodeRef image_ref = image.node().Ref();
    auto step = [image_ref, child_ref](float progress) {
        auto* parent = image_ref.part<ui::Image>();
        auto* temp = child_ref.part<ui::Image>();
        if (!parent || !temp) return;
        SetAlpha(*parent, 1 - progress);
        SetAlpha(*temp, progress);
    };
    TweenOptions options{.ease = Ease::Linear};
    options.on_complete = [image_ref, child_ref, OnComplete = std::move(OnComplete)] {
        auto* parent = image_ref.part<ui::Image>();
        auto* temp = child_ref.part<ui::Image>();
        if (parent && temp) {
            parent->sprite = temp->sprite;
            // The target has faded to 0 by now; without taking the child's alpha it would vanish
            // with the child.
            SetAlpha(*parent, GetAlpha(*temp));
            RemoveTempChildImage(*parent);
        }
        if (OnComplete) OnComplete();
    };
    // A killed fade leaves the target with its old sprite and a partial alpha, so the caller has
    // to set both.
    options.on_kill = [image_ref] {
        if (auto* parent = image_ref.part<ui::Image>()) RemoveTempChildImage(*parent);
    };
    return tweener.To<float>(0.f, 1.f, duration, std::move(step), std::move(options));
}

ui::Image& ImageCrossfade::CreateTempChildImage(ui::Image& image, std::string sprite) {
    ui::Node& node = image.node().CreateChild(GetTempChildName(image));
    node.SetSize(image.node().size());  // fills the parent exactly
    ui::Image& child = node.Add<ui::Image>();
    child.sprite = std::move(sprite);
    child.color = {1, 1, 1, 0};
    // The child lies over the target and must not catch taps meant for it.
    child.raycastTarget = false;
    return child;
}

std::string ImageCrossfade::GetTempChildName(const ui::Image& image) {
    return image.node().name() + "_CrossfadeTemp";
}

void ImageCrossfade::RemoveTempChildImage(ui::Image& image) {
    while (ui::Node* temp = image.node().Find(GetTempChildName(image)))
        temp->Destroy();
}

}  // namespace vb
