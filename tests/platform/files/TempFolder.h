/*
 * Creates a uniquely named directory under the system's temporary path and deletes it when the
 * object goes out of scope.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace vb::test {

// A fresh folder for one test, removed with everything in it afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "votebank-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in pattern. If it fails, dir_ stays
        // empty and the destructor removes nothing.
        dir_ = ::mkdtemp(pattern.data()) ? pattern : "";
    }
    ~TempFolder() {
        // With an error code, remove_all reports a failed deletion without throwing from the
        // destructor.
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Dir() const { return dir_; }
    std::string Path(const std::string& name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
};

}  // namespace vb::test
