#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/files/FileSystem.h"

namespace vb {

// Files held in memory, for the simulator's mass runs and benchmarks: the save files cost
// nothing and many games on several threads share no folder. Paths are plain keys;
// "dir/name" lists under "dir".
class MemoryFileSystem : public FileSystem {
  public:
    std::optional<std::string> ReadFile(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::vector<std::string> List(const std::string& dir) override;
    bool WriteFile(const std::string& path, std::string_view text) override;
    bool SyncFile(const std::string& path) override { return files_.contains(path); }
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool SyncDirectory(const std::string&) override { return true; }
    bool CreateDirectories(const std::string& dir) override;

  private:
    std::map<std::string, std::string> files_;
    std::set<std::string> dirs_;
};

}  // namespace vb
