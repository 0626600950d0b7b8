#pragma once

#include <optional>
#include <string>

namespace vb {

// One face of a font file (collections such as NotoSansCJK-Regular.ttc hold several).
struct FontFace {
    std::string file;
    int index = 0;
};

struct FontChoice {
    FontFace regular;
    FontFace bold;
    // The face of titles and dialogue; the regular face when it is not installed.
    FontFace story;
};

// Finds the Traditional Chinese font the game's texts need, through fontconfig: Noto Sans
// CJK TC when it is installed, else any font that covers Traditional Chinese. The bold face
// falls back to the regular one. Titles and dialogue use LXGW WenKai when it is installed.
class FontLocator {
  public:
    static constexpr const char* kFamily = "Noto Sans CJK TC";
    static constexpr const char* kStoryFamily = "LXGW WenKai";
    // Said when the story face is missing and the body face stands in.
    static constexpr const char* kStoryMissingMessage =
        "LXGW WenKai not found: titles and dialogue use the body font. Install the "
        "fonts-lxgw-wenkai package (scripts/setup.sh does).";
    // Said when no font is found.
    static constexpr const char* kMissingMessage =
        "No Traditional Chinese font found: install the fonts-noto-cjk package (scripts/setup.sh "
        "does) or any font that covers zh-tw.";

    static std::optional<FontChoice> Find();
};

}  // namespace vb
