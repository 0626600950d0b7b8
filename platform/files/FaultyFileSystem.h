#pragma once

#include "platform/files/FileSystem.h"

namespace vb {

// For tests: wraps another file system and cuts the power after a given number of mutating
// operations (write, fsync, rename, remove, folder fsync, folder creation). The operation
// that meets the cut fails; if it is a write, only the first half of the text reaches the
// file, as a torn write would. Every later mutating operation fails without touching the
// disk. Reads pass through, so a test can inspect what a crash left behind.
class FaultyFileSystem : public FileSystem {
  public:
    FaultyFileSystem(FileSystem& inner, int operations_before_crash)
        : inner_(inner), left_(operations_before_crash) {}

    // Whether the power has been cut.
    bool Crashed() const { return crashed_; }
    // Mutating operations asked for so far, the failed ones too.
    int Operations() const { return operations_; }

    std::optional<std::string> ReadFile(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::vector<std::string> List(const std::string& dir) override;
    bool WriteFile(const std::string& path, std::string_view text) override;
    bool SyncFile(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool SyncDirectory(const std::string& dir) override;
    bool CreateDirectories(const std::string& dir) override;

  private:
    enum class Power { On, Cut, Off };

    // Counts one mutating operation: On, Cut for the one that meets the cut, Off after it.
    Power Count();
    bool PowerOn() { return Count() == Power::On; }
    static bool Failed();

    FileSystem& inner_;
    int left_;
    int operations_ = 0;
    bool crashed_ = false;
};

}  // namespace vb
