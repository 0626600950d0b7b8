/*
 * Settles on the data folder once, at construction, and joins file names to it. Nothing is created
 * on disk until Path is first called, so asking for Dir alone leaves no trace.
 */
#include "platform/files/DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// getenv answers null for an unset variable, which must not be turned into a std::string.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DataFolder::DataFolder(std::string override_dir) : dir_(Resolve(std::move(override_dir))) {}

std::string DataFolder::Resolve(std::string override_dir) {
    if (!override_dir.empty()) return override_dir;
    if (std::string dir = Variable("VOTEBANK_DATA_DIR"); !dir.empty()) return dir;
    if (std::string xdg = Variable("XDG_DATA_HOME"); xdg.starts_with('/')) return xdg + "/votebank";
    if (std::string home = Variable("HOME"); !home.empty()) return home + "/.local/share/votebank";
    Log::Warning("No HOME folder; keeping data in votebank-data in the working directory");
    return "votebank-data";
}

std::string DataFolder::Path(std::string_view name) {
    if (!created_) {
        // Set before the attempt, so a failure is not retried; the path is still answered.
        created_ = true;
        if (!RealFileSystem().CreateDirectories(dir_)) {
            Log::Errorf("Could not create the data folder {}: {}", dir_, std::strerror(errno));
        }
    }
    std::string path = dir_;
    // "/data" and "/data/" both give "/data/name".
    if (!path.ends_with('/')) path += '/';
    return path.append(name);
}

}  // namespace vb
