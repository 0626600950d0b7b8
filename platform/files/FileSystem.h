#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vb {

// The file operations the save files need, so that tests can cut the power between any two.
// A failed operation answers false (or nothing) and leaves errno set.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // The whole file; nothing when it is missing or cannot be read (Exists tells which).
    virtual std::optional<std::string> ReadFile(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // Entry names of a folder, sorted; empty when it cannot be listed.
    virtual std::vector<std::string> List(const std::string& dir) = 0;

    // Creates or truncates path and hands text to the system (not yet on the disk).
    virtual bool WriteFile(const std::string& path, std::string_view text) = 0;
    // Waits until the file's contents are on the disk (fsync).
    virtual bool SyncFile(const std::string& path) = 0;
    // Moves from over to in one step: to is either the old file or the new one.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Waits until the folder's entries (a rename, a new file) are on the disk.
    virtual bool SyncDirectory(const std::string& dir) = 0;
    // Creates dir and its missing parents; true when it exists afterwards.
    virtual bool CreateDirectories(const std::string& dir) = 0;
};

}  // namespace vb
