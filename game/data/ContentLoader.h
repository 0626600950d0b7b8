#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ContentError.h"
#include "game/data/GameData.h"

namespace vb {

struct ContentLoadResult {
    std::shared_ptr<GameData> data;  // none unless the content is free of errors
    std::vector<ContentError> errors;

    bool ok() const { return data != nullptr; }
};

// Builds the game's content from the game file and the stage files it names. Every problem of
// every file is reported, in file order and by line within a file; nothing throws.
class ContentLoader {
  public:
    static constexpr std::string_view kGameFile = "game.json";

    // The text of a content file by its name, or none when it cannot be read.
    using FileSource = std::function<std::optional<std::string>(const std::string& name)>;

    // The packaged content folder.
    static std::string DefaultDirectory();
    static ContentLoadResult LoadDirectory(const std::string& dir);
    // Errors name each file as dir joined with its name.
    static ContentLoadResult Load(const FileSource& source, const std::string& dir);
};

}  // namespace vb
