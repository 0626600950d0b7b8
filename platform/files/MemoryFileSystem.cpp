/*
 * Keeps file texts in a map sorted by full path and folder names in a separate set. The two are
 * not tied together, so a file can be written without its folder having been created. Nothing here
 * locks, so threads must not share one instance while it changes.
 */
#include "platform/files/MemoryFileSystem.h"

#include <cerrno>

namespace vb {

namespace {

std::string Parent(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool Fail(int error) {
    errno = error;
    return false;
}

}  // namespace

std::optional<std::string> MemoryFileSystem::ReadFile(const std::string& path) {
    auto it = files_.find(path);
    if (it == files_.end()) {
        errno = ENOENT;
        return std::nullopt;
    }
    return it->second;
}

bool MemoryFileSystem::Exists(const std::string& path) {
    return files_.contains(path) || dirs_.contains(path);
}

std::vector<std::string> MemoryFileSystem::List(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& [path, text] : files_) {
        // The extra 1 skips the slash. Names come out sorted because the map is ordered and the
        // matching paths share one prefix.
        if (Parent(path) == dir) names.push_back(path.substr(dir.empty() ? 0 : dir.size() + 1));
    }
    return names;
}

bool MemoryFileSystem::WriteFile(const std::string& path, std::string_view text) {
    if (dirs_.contains(path)) return Fail(EISDIR);
    files_[path] = std::string(text);
    return true;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
    auto it = files_.find(from);
    if (it == files_.end()) return Fail(ENOENT);
    // Must come before the erase, which would otherwise destroy the very entry that it points to.
    if (from == to) return true;
    files_.erase(to);
    // Moving the node changes the key without copying the text.
    auto node = files_.extract(it);
    node.key() = to;
    files_.insert(std::move(node));
    return true;
}

bool MemoryFileSystem::Remove(const std::string& path) {
    return files_.erase(path) == 1 || Fail(ENOENT);
}

bool MemoryFileSystem::CreateDirectories(const std::string& dir) {
    // "a/b/c" adds "a/b/c", "a/b" and "a".
    for (std::string d = dir; !d.empty(); d = Parent(d))
        dirs_.insert(d);
    return true;
}

}  // namespace vb
