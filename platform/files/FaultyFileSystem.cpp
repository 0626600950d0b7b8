/*
 * Puts a countdown in front of another file system: each changing call passes through Count
 * exactly once, and its answer decides whether the wrapped call runs. Reads skip the countdown, so
 * looking at files never shifts the cut.
 */
#include "platform/files/FaultyFileSystem.h"

#include <cerrno>

namespace vb {

FaultyFileSystem::Power FaultyFileSystem::Count() {
    ++operations_;
    if (crashed_) return Power::Off;
    // With left_ starting at 2, two operations run, the third is the cut and later ones return
    // above, leaving left_ alone.
    if (left_-- > 0) return Power::On;
    crashed_ = true;
    return Power::Cut;
}

bool FaultyFileSystem::Failed() {
    // Callers expect errno after a failure, and here no system call may have set it.
    errno = EIO;
    return false;
}

std::optional<std::string> FaultyFileSystem::ReadFile(const std::string& path) {
    return inner_.ReadFile(path);
}

bool FaultyFileSystem::Exists(const std::string& path) {
    return inner_.Exists(path);
}

std::vector<std::string> FaultyFileSystem::List(const std::string& dir) {
    return inner_.List(dir);
}

bool FaultyFileSystem::WriteFile(const std::string& path, std::string_view text) {
    const Power power = Count();
    if (power == Power::On) return inner_.WriteFile(path, text);
    // Five bytes leave two, and one byte leaves an empty file; the inner result is ignored because
    // the write fails regardless.
    if (power == Power::Cut) inner_.WriteFile(path, text.substr(0, text.size() / 2));
    return Failed();
}

bool FaultyFileSystem::SyncFile(const std::string& path) {
    return PowerOn() ? inner_.SyncFile(path) : Failed();
}

bool FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
    return PowerOn() ? inner_.Rename(from, to) : Failed();
}

bool FaultyFileSystem::Remove(const std::string& path) {
    return PowerOn() ? inner_.Remove(path) : Failed();
}

bool FaultyFileSystem::SyncDirectory(const std::string& dir) {
    return PowerOn() ? inner_.SyncDirectory(dir) : Failed();
}

bool FaultyFileSystem::CreateDirectories(const std::string& dir) {
    return PowerOn() ? inner_.CreateDirectories(dir) : Failed();
}

}  // namespace vb
