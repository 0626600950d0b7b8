#pragma once

#include <cstddef>

#include "platform/files/FileSystem.h"

namespace vb {

// The machine's own files (POSIX).
class RealFileSystem : public FileSystem {
  public:
    // A larger file is not read: no file of ours comes near it, so it is damaged.
    static constexpr std::size_t kMaxReadSize = std::size_t{64} << 20;

    std::optional<std::string> ReadFile(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::vector<std::string> List(const std::string& dir) override;
    bool WriteFile(const std::string& path, std::string_view text) override;
    bool SyncFile(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool SyncDirectory(const std::string& dir) override;
    bool CreateDirectories(const std::string& dir) override;
};

}  // namespace vb
