/*
 * Finds the assets root from where the running program lies; an empty path from InstalledBeside
 * means nothing is installed there.
 */
#include "platform/resources/AssetsFolder.h"

#include <system_error>

namespace vb {

std::filesystem::path AssetsFolder::Default() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An unreadable link gives an empty path as well, so the build's own folder is used.
    auto installed = ec ? std::filesystem::path() : InstalledBeside(exe);
    return installed.empty() ? std::filesystem::path(VOTEBANK_ASSETS_DIR) : installed;
}

std::filesystem::path AssetsFolder::InstalledBeside(const std::filesystem::path& exe) {
    const auto dir = (exe.parent_path() / VOTEBANK_INSTALLED_ASSETS).lexically_normal();
    std::error_code ec;
    // The content is what a game cannot start without.
    return std::filesystem::is_directory(dir / "data", ec) ? dir : std::filesystem::path();
}

}  // namespace vb
