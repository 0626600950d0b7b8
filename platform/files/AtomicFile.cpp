/*
 * Each disk step goes through the given FileSystem, and a write starts a step only after the one
 * before it has succeeded. Failures up to the rename share one exit, which deletes the temp file
 * and logs the reason. Moving a damaged file aside is a search for a free name followed by a
 * single rename.
 */
#include "platform/files/AtomicFile.h"

#include <cerrno>
#include <cstring>

#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

constexpr int kMaxDamagedCopies = 1000;

// "saves/a.json" gives "saves", "/a.json" gives "/" and a bare "a.json" gives ".", so the folder
// sync has a folder to open in each case.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Abandon(FileSystem& fs, const std::string& path, const std::string& temp,
             std::string_view step) {
    // Taken before Remove runs, since Remove may set errno again and hide the failure being
    // reported.
    const std::string reason = std::strerror(errno);
    fs.Remove(temp);
    Log::Errorf("Could not write {}: {} failed ({}); the old file is kept", path, step, reason);
    return false;
}

}  // namespace

bool WriteFileAtomic(FileSystem& fs, const std::string& path, std::string_view text) {
    const std::string temp = path + ".tmp";
    if (!fs.WriteFile(temp, text)) return Abandon(fs, path, temp, "writing " + temp);
    if (!fs.SyncFile(temp)) return Abandon(fs, path, temp, "syncing " + temp);
    if (!fs.Rename(temp, path)) return Abandon(fs, path, temp, "renaming " + temp);
    // Abandon does not fit here: the rename has used up temp, and the message that the old file is
    // kept would be untrue.
    if (!fs.SyncDirectory(FolderOf(path))) {
        Log::Errorf("Could not write {}: syncing its folder failed ({})", path,
                    std::strerror(errno));
        return false;
    }
    return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view text) {
    RealFileSystem fs;
    return WriteFileAtomic(fs, path, text);
}

std::optional<std::string> MoveAside(FileSystem& fs, const std::string& path) {
    for (int n = 1; n <= kMaxDamagedCopies; ++n) {
        std::string name = path + ".damaged" + (n == 1 ? "" : "-" + std::to_string(n));
        // A rename replaces an existing target, so without this test an earlier damaged copy would
        // be lost.
        if (fs.Exists(name)) continue;
        if (!fs.Rename(path, name)) {
            Log::Errorf("Could not move {} aside: {}", path, std::strerror(errno));
            return std::nullopt;
        }
        fs.SyncDirectory(FolderOf(path));
        return name;
    }
    Log::Errorf("Could not move {} aside: {} damaged copies are already kept", path,
                kMaxDamagedCopies);
    return std::nullopt;
}

}  // namespace vb
