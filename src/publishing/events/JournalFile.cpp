#include "publishing/events/JournalFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace ScriptsCore::Tools::Events {
namespace {

std::string Problem(std::string_view what, const std::filesystem::path& file, int err) {
    return std::string(what) + " " + file.string() + ": " + std::error_code(err, std::generic_category()).message();
}

// write() may take less than asked or be interrupted; 0 or errno.
int WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
}

}  // namespace

JournalFile::~JournalFile() { Close(); }

void JournalFile::Close() {
    if (_fd >= 0) ::close(_fd);
    _fd = -1;
}

std::string JournalFile::OpenForAppend(const std::filesystem::path& file) {
    Close();
    _file = file;
    _fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return _fd >= 0 ? std::string() : Problem("cannot open", file, errno);
}

std::string JournalFile::AppendSynced(std::string_view bytes, std::string_view header) {
    if (_fd < 0) {
        // The file could not be opened before; the disk may have come back since.
        if (std::string problem = OpenForAppend(_file); !problem.empty()) return problem;
    }
    struct stat before {};
    if (::fstat(_fd, &before) != 0) return Problem("cannot read the size of", _file, errno);
    int err = before.st_size == 0 ? WriteAll(_fd, header) : 0;
    if (err == 0) err = WriteAll(_fd, bytes);
    if (err == 0 && ::fdatasync(_fd) != 0) err = errno;
    if (err == 0) return {};
    // Best effort: a cut that fails leaves a torn record, which reading stops at as after a crash.
    [[maybe_unused]] const int cut = ::ftruncate(_fd, before.st_size);
    return Problem("cannot write to", _file, err);
}

std::string JournalFile::Replace(const std::filesystem::path& file, std::string_view bytes) {
    _file = file;
    const std::filesystem::path staged = file.string() + ".tmp";
    const int fd = ::open(staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Problem("cannot create", staged, errno);
    int err = WriteAll(fd, bytes);
    if (err == 0 && ::fdatasync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(staged.c_str(), file.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(staged.c_str());
        return Problem("cannot replace", file, err);
    }
    // The rename itself survives a power cut only once the folder is synced.
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return OpenForAppend(file);
}

int JournalFile::Lock(const std::filesystem::path& file, bool& heldElsewhere) {
    heldElsewhere = false;
    const std::string lockFile = file.string() + ".lock";
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    heldElsewhere = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
}

void JournalFile::Unlock(int lockFd) {
    // Closing the descriptor releases the lock; the empty file stays for the next run.
    if (lockFd >= 0) ::close(lockFd);
}

}  // namespace ScriptsCore::Tools::Events
