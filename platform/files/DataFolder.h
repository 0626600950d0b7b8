#pragma once

#include <string>
#include <string_view>

namespace vb {

// The folder that keeps the save files. The first that is set wins: the folder given to the
// program (--data-dir), $VOTEBANK_DATA_DIR, $XDG_DATA_HOME/votebank (only when absolute, as
// the XDG rules ask), $HOME/.local/share/votebank, and as a last resort "votebank-data" in
// the working directory. Empty variables count as unset.
class DataFolder {
  public:
    explicit DataFolder(std::string override_dir = {});

    const std::string& Dir() const { return dir_; }

    // The path of a file in the folder; the folder is created the first time one is asked for.
    std::string Path(std::string_view name);

  private:
    static std::string Resolve(std::string override_dir);

    std::string dir_;
    bool created_ = false;  // or tried and failed, which is logged once
};

}  // namespace vb
