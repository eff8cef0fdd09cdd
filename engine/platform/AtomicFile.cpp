// Following links to the file itself, the non-blocking read, the atomic replace and the sweep.
#include "engine/platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Host.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// As many links in a row as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;
// mkstemp fills exactly this many characters after the prefix.
constexpr size_t kTempSuffixLength = 6;
constexpr size_t kReadChunk = 16384;

std::string ErrnoText(int err) { return std::strerror(err); }

FileFailure Failed(const std::string& step, int err) { return {step + " failed (" + ErrnoText(err) + ")", false}; }

const char* KindName(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something else";
}

fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

std::string TempPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

FileFailure NotOurs(const std::string& asked, const FileTarget& target) {
    return {target.Describe(asked) + ", not a regular file", true};
}

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t wrote = ::write(fd, data.data() + done, data.size() - done);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// The rename is only on disk once the folder holding it is.
std::optional<FileFailure> SyncFolder(const fs::path& dir) {
    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return Failed("syncing the folder", errno);
    // Some filesystems cannot sync a folder at all (EINVAL); the rename is as safe there as it gets.
    const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL;
    const int err = errno;
    ::close(dirFd);
    if (!synced) return Failed("syncing the folder", err);
    return std::nullopt;
}

bool IsTempSuffix(std::string_view suffix) {
    if (suffix.empty()) return false;
    // mkstemp's six letters and digits; older writers named theirs after their process id.
    bool digits = true;
    bool alnum = true;
    for (char c : suffix) {
        const bool digit = c >= '0' && c <= '9';
        digits = digits && digit;
        alnum = alnum && (digit || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
    }
    return digits || (alnum && suffix.size() == kTempSuffixLength);
}

}  // namespace

std::string FileTarget::Describe(const std::string& asked) const {
    std::string text = asked;
    if (path != asked) text += " (a link to " + path + ")";
    return text + " is " + what;
}

FileTarget AtomicFile::Find(const std::string& path) {
    FileTarget target;
    target.path = path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(target.path.c_str(), &st) != 0) {
            if (errno == ENOENT) {
                target.kind = FileTarget::Kind::Missing;
            } else {
                target.kind = FileTarget::Kind::Unknown;
                target.error = errno;
            }
            return target;
        }
        if (S_ISREG(st.st_mode)) {
            target.kind = FileTarget::Kind::Regular;
            return target;
        }
        if (!S_ISLNK(st.st_mode)) {
            target.kind = FileTarget::Kind::NotAFile;
            target.what = KindName(st.st_mode);
            return target;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(target.path, ec);
        if (ec) {
            target.kind = FileTarget::Kind::Unknown;
            target.error = ec.value();
            return target;
        }
        // A relative link leads from the folder it sits in.
        target.path = next.is_absolute() ? next.string() : (FolderOf(target.path) / next).lexically_normal().string();
    }
    target.kind = FileTarget::Kind::Unknown;
    target.error = ELOOP;
    return target;
}

std::optional<FileFailure> AtomicFile::Read(const std::string& path, std::string& text) {
    const FileTarget target = Find(path);
    if (target.kind == FileTarget::Kind::Missing) return FileFailure{"it does not exist", false, true};
    if (target.kind == FileTarget::Kind::Unknown) return Failed("reading", target.error);
    if (target.kind == FileTarget::Kind::NotAFile) return NotOurs(path, target);

    // O_NONBLOCK: if a FIFO took the file's place since the look above, opening it must not wait
    // for a writer that never comes; fstat then tells what was really opened.
    const int fd = ::open(target.path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        FileFailure failure = Failed("reading", err);
        failure.missing = err == ENOENT;
        return failure;
    }
    struct stat st {};
    std::optional<FileFailure> failure;
    if (::fstat(fd, &st) != 0) {
        failure = Failed("reading", errno);
    } else if (!S_ISREG(st.st_mode)) {
        FileTarget seen = target;
        seen.kind = FileTarget::Kind::NotAFile;
        seen.what = KindName(st.st_mode);
        failure = NotOurs(path, seen);
    } else {
        text.clear();
        text.reserve(static_cast<size_t>(st.st_size));
        char buffer[kReadChunk];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                text.append(buffer, static_cast<size_t>(got));
            } else if (got == 0) {
                break;
            } else if (errno != EINTR) {
                failure = Failed("reading", errno);
                break;
            }
        }
    }
    ::close(fd);
    return failure;
}

// The steps, each of which must finish before the next:
//   1. write a temporary file in the target's folder (rename is only atomic within one filesystem),
//   2. fsync it, so its contents are on disk before its name can be,
//   3. rename it over the target (a link in front of the target is left as it is),
//   4. fsync the folder, so the rename itself is on disk.
// On failure the temporary file is gone again.
std::optional<FileFailure> AtomicFile::Replace(const std::string& path, const std::string& data) {
    const FileTarget target = Find(path);
    if (target.kind == FileTarget::Kind::NotAFile) return NotOurs(path, target);
    if (target.kind == FileTarget::Kind::Unknown) return Failed("looking at " + target.path, target.error);

    const fs::path file(target.path);
    const fs::path dir = FolderOf(file);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return FileFailure{"creating the folder " + dir.string() + " failed (" + ec.message() + ")", false};

    std::string temp = (dir / (TempPrefix(file) + std::string(kTempSuffixLength, 'X'))).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Failed("creating a temporary file", errno);

    auto fail = [&](const char* step, int err) {
        ::unlink(temp.c_str());
        return Failed(step, err);
    };
    // mkstemp makes the file private; a file the user had opened up keeps its permissions.
    if (struct stat old{}; target.kind == FileTarget::Kind::Regular && ::stat(target.path.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    if (!WriteAll(fd, data)) {
        const int err = errno;
        ::close(fd);
        return fail("writing", err);
    }
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail("syncing", err);
    }
    // close() can report a late write error on network filesystems.
    if (::close(fd) != 0) return fail("closing", errno);
    if (::rename(temp.c_str(), target.path.c_str()) != 0) return fail("replacing the old file", errno);
    auto synced = SyncFolder(dir);
    // Only a whole new file is handed on: the browser copies the folder as it is now, and the
    // copy holds the old file or the new one, as the folder does.
    host::FilesChanged();
    return synced;
}

std::optional<FileFailure> AtomicFile::Remove(const std::string& path) {
    const FileTarget target = Find(path);
    if (target.kind == FileTarget::Kind::Missing) return std::nullopt;
    if (target.kind == FileTarget::Kind::NotAFile) return NotOurs(path, target);
    if (target.kind == FileTarget::Kind::Unknown) return Failed("looking at " + target.path, target.error);
    if (::unlink(target.path.c_str()) != 0 && errno != ENOENT) return Failed("removing", errno);
    auto synced = SyncFolder(FolderOf(target.path));
    host::FilesChanged();
    return synced;
}

void AtomicFile::SweepTemporaries(const std::string& path) {
    const FileTarget target = Find(path);
    if (target.kind == FileTarget::Kind::Unknown) return;
    const fs::path file(target.path);
    const std::string prefix = TempPrefix(file);
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(file), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        if (!IsTempSuffix(std::string_view(name).substr(prefix.size()))) continue;
        // Only our own regular files: a link or a FIFO of that name is someone else's.
        std::error_code kindError;
        if (!it->is_symlink(kindError) && it->is_regular_file(kindError)) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
}

}  // namespace eng
