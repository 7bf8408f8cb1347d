/*
 * Wraps POSIX and std::filesystem calls so that failures come back as false or an empty optional
 * instead of exceptions from the file system. Durable replacement runs in a fixed order:
 * WriteSynced puts a temporary file's bytes on disk, ReplaceSynced renames it over the target, and
 * SyncFolder then makes the new name durable. Renaming before the data is synced could leave the
 * name pointing at incomplete contents after a power cut.
 */
#include "platform/storage/Files.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/Log.h"

namespace Platform {
namespace {

std::string OsError(int err) { return std::error_code(err, std::generic_category()).message(); }

void LogFailure(std::string_view what, const std::filesystem::path& file, std::string_view reason) {
    Log::Error(std::string(what) + " " + file.string() + ": " + std::string(reason));
}

// Closes on scope exit so every early return releases the descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    // A copy would close the same descriptor number twice, and by the second time that number may
    // belong to another file.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // close() can report a deferred write error, so callers that care check it.
    int Close() {
        int rc = ::close(_fd);
        // Cleared even when close() failed, so that the destructor does not close the number
        // again.
        _fd = -1;
        return rc;
    }

private:
    int _fd;
};

// write() may accept less than asked or be interrupted; loop until everything is out.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            // A signal arrived before any byte was taken, so the same data is offered again.
            if (errno == EINTR) continue;
            return false;
        }
        // If 4 of 10 bytes were accepted, the next round offers the remaining 6.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path dir = file.parent_path();
    // A bare name such as "a.json" has no parent path, and opening an empty path fails, so the
    // current folder stands in.
    return dir.empty() ? std::filesystem::path(".") : dir;
}

// A rename changes the folder rather than the file, so syncing the file alone would not make the
// new name durable.
bool SyncFolder(const std::filesystem::path& dir) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.Valid()) {
        LogFailure("cannot open folder", dir, OsError(errno));
        return false;
    }
    // Some file systems cannot sync a directory at all; there is nothing more to do on those.
    if (::fsync(fd.Get()) != 0 && errno != EINVAL) {
        LogFailure("cannot sync folder", dir, OsError(errno));
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    // Folders and pipes are turned away along with missing files; opening a pipe could block until
    // a writer appears.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file sets failbit on `out`, not badbit on `in`, so it comes back as an empty string
    // rather than as nothing.
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool Files::WriteSynced(const std::filesystem::path& file, std::string_view text) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        LogFailure("cannot create", file, OsError(errno));
        return false;
    }
    if (!WriteAll(fd.Get(), text)) {
        LogFailure("cannot write", file, OsError(errno));
        return false;
    }
    // write() only hands the bytes to the kernel's cache; without this sync a later rename could
    // reach the disk before them.
    if (::fsync(fd.Get()) != 0) {
        LogFailure("cannot sync", file, OsError(errno));
        return false;
    }
    if (fd.Close() != 0) {
        LogFailure("cannot close", file, OsError(errno));
        return false;
    }
    return true;
}

bool Files::ReplaceSynced(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        LogFailure("cannot rename " + from.string() + " over", to, OsError(errno));
        return false;
    }
    // The swap has already happened here, so a false from the folder sync means that the new
    // contents are in place but may not survive a power cut.
    return SyncFolder(FolderOf(to));
}

std::filesystem::path Files::TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

bool Files::WriteTextAtomic(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path tmp = TemporaryFor(file);
    if (WriteSynced(tmp, text) && ReplaceSynced(tmp, file)) return true;
    std::error_code ec;
    // The error code overload keeps this cleanup from throwing, and a temporary that was already
    // renamed away is no error.
    std::filesystem::remove(tmp, ec);
    return false;
}

std::optional<std::filesystem::path> Files::MoveAside(const std::filesystem::path& file, std::string_view tag) {
    const std::string base = file.string() + "." + std::string(tag);
    std::filesystem::path target = base;
    // With "a.json.bad" and "a.json.bad-1" both taken, the loop stops at "a.json.bad-2".
    for (int n = 1; Exists(target); ++n) target = base + "-" + std::to_string(n);
    if (::rename(file.c_str(), target.c_str()) != 0) {
        LogFailure("cannot move aside", file, OsError(errno));
        return std::nullopt;
    }
    return target;
}

bool Files::AppendLine(const std::filesystem::path& file, std::string_view line) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        LogFailure("cannot open", file, OsError(errno));
        return false;
    }
    // The line and its newline go out together, so two writers do not interleave mid-line.
    std::string whole(line);
    whole += '\n';
    struct stat before {};
    const bool sized = ::fstat(fd.Get(), &before) == 0;
    if (!WriteAll(fd.Get(), whole)) {
        // Saved first because ftruncate() may overwrite errno, and the log should name the write's
        // error.
        const int err = errno;
        // A full disk may take half the line: cut it off, so the file stays whole lines.
        if (sized) {
            [[maybe_unused]] const int cut = ::ftruncate(fd.Get(), before.st_size);
        }
        LogFailure("cannot append to", file, OsError(err));
        return false;
    }
    if (fd.Close() != 0) {
        LogFailure("cannot append to", file, OsError(errno));
        return false;
    }
    return true;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status: a dangling link is still something that is in the way.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

bool Files::Remove(const std::filesystem::path& path) {
    std::error_code ec;
    // A missing path leaves `ec` clear and counts as success; a folder that still has contents
    // sets it.
    std::filesystem::remove(path, ec);
    if (ec) {
        LogFailure("cannot remove", path, ec.message());
        return false;
    }
    return true;
}

bool Files::EnsureDirectory(const std::filesystem::path& dir) {
    std::error_code created, checked;
    std::filesystem::create_directories(dir, created);
    if (!std::filesystem::is_directory(dir, checked)) {
        LogFailure("cannot create folder", dir, created ? created.message() : "something else is in the way");
        return false;
    }
    return true;
}

}  // namespace Platform
