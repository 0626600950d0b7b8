/*
 * Fills one list of throws per face when constructed, and afterwards only hands those lists out. A
 * file that fails to load, parse or match its folder's face is skipped, and loading goes on with
 * the next.
 */
#include "platform/dice/RecordedThrowLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace vb {

RecordedThrowLibrary::RecordedThrowLibrary(const Resources& resources) {
    for (int face = 1; face <= 6; ++face)
        LoadFace(resources, face);
}

std::string RecordedThrowLibrary::Folder(int face) {
    return fmt::format("Animations/Dice/{0}", face);
}

const std::vector<RecordedThrow>& RecordedThrowLibrary::ForFace(int face) const {
    // Slot 0 is never filled, so it serves as the empty list for a face out of range.
    return throws_[face >= 1 && face <= 6 ? face : 0];
}

void RecordedThrowLibrary::LoadFace(const Resources& resources, int face) {
    const std::string folder = Folder(face);
    std::vector<std::string> names;
    std::error_code error;
    // With the error code given, a folder that cannot be opened yields no entries instead of
    // throwing, and ends in the log line below.
    for (const auto& entry :
         std::filesystem::directory_iterator(resources.root() / folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting keeps each throw's index the same across systems.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        const std::optional<std::string> text = resources.LoadText(path);
        if (!text) continue;
        std::optional<RecordedThrow> recorded = RecordedThrow::Parse(*text, path);
        if (!recorded) continue;
        if (recorded->Face() != face) {
            Log::Errorf("Dice throw {0} shows {1}", path, recorded->Face());
            continue;
        }
        throws_[face].push_back(std::move(*recorded));
    }
    if (throws_[face].empty()) Log::Errorf("No dice throws in {0}", folder);
}

}  // namespace vb
