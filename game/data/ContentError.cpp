/*
 * Builds one line such as "game.json:3: /x: expected an integer", or "game.json: cannot read the
 * file" without line and path.
 */
#include "game/data/ContentError.h"

namespace vb {

std::string ContentError::Text() const {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line);
    text += ": ";
    if (!path.empty()) text += path + ": ";
    return text + problem;
}

}  // namespace vb
