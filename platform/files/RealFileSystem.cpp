/*
 * Carries out the file operations with POSIX calls and std::filesystem, turning their results into
 * true, false or nothing. Descriptor owns each opened file, so early returns need no cleanup of
 * their own. Writing and syncing finish with an explicit Close, because an error from close has to
 * count as a failure there.
 */
#include "platform/files/RealFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace vb {

namespace {

// Closes the descriptor on every path out, keeping the errno of the failure that matters.
class Descriptor {
  public:
    // A negative fd from a failed open is accepted: callers test get(), and the destructor then
    // does nothing.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ < 0) return;
        const int saved = errno;
        ::close(fd_);
        errno = saved;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor cannot close the same number again after the
        // system has given it to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool SyncPath(const std::string& path, int flags) {
    Descriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (fd.get() < 0) return false;
    if (::fsync(fd.get()) != 0) return false;
    return fd.Close();
}

}  // namespace

std::optional<std::string> RealFileSystem::ReadFile(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) return std::nullopt;
    // Opening a folder read-only succeeds, so the kind of file has to be checked separately.
    if (!S_ISREG(info.st_mode)) {
        errno = EISDIR;
        return std::nullopt;
    }
    if (static_cast<std::size_t>(info.st_size) > kMaxReadSize) {
        errno = EFBIG;
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    while (true) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        // A signal interrupted the call before any byte was read, so it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return text;
        // Checked again while reading, because the file may have grown since fstat gave its size.
        if (text.size() + static_cast<std::size_t>(n) > kMaxReadSize) {
            errno = EFBIG;
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

bool RealFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::vector<std::string> RealFileSystem::List(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms report a missing folder through error instead of throwing; the loop
    // then ends with the names found so far.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        names.push_back(it->path().filename().string());
    }
    // The system lists entries in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}

bool RealFileSystem::WriteFile(const std::string& path, std::string_view text) {
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return false;
    while (!text.empty()) {
        const ssize_t n = ::write(fd.get(), text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // write may take only part of the text: if 4 of 10 bytes were taken, the next round offers
        // the other 6.
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return fd.Close();
}

bool RealFileSystem::SyncFile(const std::string& path) {
    return SyncPath(path, O_RDONLY);
}

bool RealFileSystem::Rename(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool RealFileSystem::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool RealFileSystem::SyncDirectory(const std::string& dir) {
    return SyncPath(dir, O_RDONLY | O_DIRECTORY);
}

bool RealFileSystem::CreateDirectories(const std::string& dir) {
    std::error_code error;
    // Its return value is false when the folder already existed, which is no failure here, so only
    // error is looked at.
    std::filesystem::create_directories(dir, error);
    if (error) {
        errno = error.value();
        return false;
    }
    return std::filesystem::is_directory(dir, error);
}

}  // namespace vb
