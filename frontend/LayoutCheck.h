#pragma once

#include <string>
#include <vector>

#include "frontend/FramePixels.h"
#include "frontend/Letterbox.h"
#include "platform/ui/UIModel.h"

namespace vb {

class SpriteCache;
class UIRenderer;

// One thing a player would find wrong on a screen: the rule it breaks, the element's path
// in the UI tree and what was measured.
struct LayoutProblem {
    std::string rule;
    std::string path;
    std::string detail;
};

// Looks at the UI as it is drawn and finds what a player would see wrong:
//   text-fit    a text's rendered block is larger than its box;
//   covered     an enabled button's centre is under something drawn above it, or a tap
//               there goes elsewhere (a full-screen modal layer above it is meant, and so
//               is a card over a full-screen button that closes it);
//   off-canvas  a visible element lies partly outside the 1920x1080 canvas (one that covers
//               the whole canvas, a backdrop, is meant to);
//   stand-in    a picture that is not there, drawn as its named stand-in;
//   contrast    a text against the pixels behind it below 4.5:1 (3:1 for large text, 24 px
//               or 19 px bold), by the median over its block.
// Elements behind a full-screen layer drawn over them are not looked at for contrast and cover.
class LayoutCheck {
  public:
    static constexpr double kContrast = 4.5;
    static constexpr double kLargeContrast = 3.0;

    LayoutCheck(UIRenderer& renderer, SpriteCache& sprites, const Letterbox& letterbox);

    // Every rule but contrast.
    std::vector<LayoutProblem> CheckModel(ui::UIModel& model);
    // Each text against behind: the same frame drawn without any text.
    std::vector<LayoutProblem> CheckContrast(ui::UIModel& model, const FramePixels& behind);

    // The contrast ratio of two colours 0xRRGGBB, 1 to 21.
    static double ContrastRatio(std::uint32_t a, std::uint32_t b);

  private:
    void CheckText(const ui::DrawItem& item, std::vector<LayoutProblem>& out);
    void CheckCanvas(const ui::DrawItem& item, std::vector<LayoutProblem>& out);
    void CheckButton(ui::UIModel& model, const std::vector<ui::DrawItem>& order, std::size_t at,
                     std::vector<LayoutProblem>& out);
    std::size_t FrontModal(const std::vector<ui::DrawItem>& order) const;
    float PixelScale(const ui::Node& node) const;

    UIRenderer& renderer_;
    SpriteCache& sprites_;
    const Letterbox& letterbox_;
};

}  // namespace vb
