/*
 * Finds a background key by searching the table in order and builds the sprite path from the
 * match, if there is one.
 */
#include "game/story/StoryBG.h"

namespace vb {

StoryBG::StoryBG(std::string key) : bg_name(std::move(key)) {
    if (auto picture = Picture(bg_name)) sprite = std::string(kBGRoot) + std::string(*picture);
}

std::optional<std::string_view> StoryBG::Picture(std::string_view key) {
    for (const auto& [name, picture] : bg_directory) {
        if (name == key) return picture;
    }
    return std::nullopt;
}

}  // namespace vb
