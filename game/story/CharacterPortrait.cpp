/*
 * Resolves a character key to its portrait folder and lists that folder's pictures once, at
 * construction, so that Face is a bounds-checked index into the list.
 */
#include "game/story/CharacterPortrait.h"

#include "platform/resources/Resources.h"

namespace vb {

CharacterPortrait::CharacterPortrait(std::string key, std::string display,
                                     const Resources& resources)
    : character_name(std::move(key)), display_name(std::move(display)) {
    if (display_name.empty()) display_name = character_name;
    if (auto folder = Folder(character_name)) {
        faces = resources.List(std::string(kPortraitRoot) + std::string(*folder),
                               ResourceKind::Picture);
    }
}

std::optional<std::string> CharacterPortrait::Face(int n) const {
    // A negative n is turned away before the cast, so the unsigned comparison sees real indexes;
    // with 3 faces, 2 is the last valid n.
    if (n >= 0 && static_cast<std::size_t>(n) < faces.size()) return faces[n];
    return std::nullopt;
}

std::optional<std::string_view> CharacterPortrait::Folder(std::string_view key) {
    for (const auto& [name, folder] : character_directory) {
        if (name == key) return folder;
    }
    return std::nullopt;
}

}  // namespace vb
