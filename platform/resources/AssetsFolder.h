#pragma once

#include <filesystem>

namespace vb {

// The packaged resources a program uses when it is told none: those installed with it
// (VOTEBANK_INSTALLED_ASSETS from the program's own folder, as `cmake --install` lays
// them out) when they are there, otherwise the assets folder it was built from. So an
// installed game runs from any working folder, and a built one from its build folder.
class AssetsFolder {
  public:
    static std::filesystem::path Default();
    // The installed assets for a program at exe, or nothing when there are none.
    static std::filesystem::path InstalledBeside(const std::filesystem::path& exe);
};

}  // namespace vb
