/*
 * Turns the game file and the stage files it names into one GameData. LoadDirectory hands Load a
 * reader for files on disk, and Load takes the game file first because it yields both the stage
 * file names and the character table that the stage reader needs. Problems from all steps go into
 * one error list, and a stage that cannot be read or parsed does not stop the ones after it. The
 * data is handed over only if that list is still empty at the end.
 */
#include "game/data/ContentLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "game/data/ContentFile.h"
#include "game/data/GameDataReader.h"
#include "game/data/StageDataReader.h"
#include "platform/resources/AssetsFolder.h"

namespace vb {

namespace {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Keeps one file's errors in line order, whatever order the readers found them in.
void SortFrom(std::vector<ContentError>& errors, std::size_t first) {
    // Stable, so errors on the same line stay in the order they were found; entries before first
    // are left alone.
    std::stable_sort(errors.begin() + static_cast<std::ptrdiff_t>(first), errors.end(),
                     [](const ContentError& a, const ContentError& b) { return a.line < b.line; });
}

}  // namespace

std::string ContentLoader::DefaultDirectory() {
    return (AssetsFolder::Default() / "data").string();
}

ContentLoadResult ContentLoader::LoadDirectory(const std::string& dir) {
    return Load(
        [&](const std::string& name) { return ReadFile(std::filesystem::path(dir) / name); }, dir);
}

ContentLoadResult ContentLoader::Load(const FileSource& source, const std::string& dir) {
    ContentLoadResult result;
    auto& errors = result.errors;
    const auto display = [&](std::string_view name) {
        return dir.empty() ? std::string(name) : (std::filesystem::path(dir) / name).string();
    };
    const std::optional<std::string> game_text = source(std::string(kGameFile));
    if (!game_text) {
        errors.push_back({display(kGameFile), 0, "", "cannot read the file"});
        return result;
    }
    auto data = std::make_shared<GameData>();
    ContentFile game_file(display(kGameFile), *game_text, errors);
    if (!game_file.Parsed()) return result;
    CharacterTable characters;
    const std::vector<std::string> stage_files = GameDataReader::Read(game_file, *data, characters);
    SortFrom(errors, 0);
    for (std::size_t i = 0; i < stage_files.size(); ++i) {
        if (stage_files[i].empty()) continue;  // already reported
        const std::optional<std::string> text = source(stage_files[i]);
        if (!text) {
            game_file.Error("/_stage_datas/" + std::to_string(i),
                            fmt::format("cannot read {}", display(stage_files[i])));
            continue;
        }
        // Taken before the ContentFile is built, because its constructor can already add errors
        // for members given twice, and those must be sorted together with the reader's.
        const std::size_t first = errors.size();
        ContentFile stage_file(display(stage_files[i]), *text, errors);
        if (!stage_file.Parsed()) continue;
        // An unreadable or unparsable stage leaves no slot, so later stages move down one; its
        // error keeps such data from being returned.
        data->_stage_datas.push_back(
            StageDataReader::Read(stage_file, static_cast<int>(i), characters));
        SortFrom(errors, first);
    }
    if (errors.empty()) result.data = std::move(data);
    return result;
}

}  // namespace vb
