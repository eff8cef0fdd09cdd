// A fresh folder for one test, removed with everything in it when the test ends; and a way to
// make a folder read-only, for root too.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace eng::test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::path(testing::TempDir()) / "kickabout-platform-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
        EXPECT_FALSE(path.empty()) << "could not make a temporary folder";
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return std::filesystem::path(path) / name; }

    // Names in the folder that start with `prefix`, sorted.
    std::vector<std::string> Find(const std::string& prefix) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            std::string name = entry.path().filename().string();
            if (name.rfind(prefix, 0) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path;
};

// Makes a folder read-only for as long as this lives. A folder without write permission still
// takes new files from root, so for root a read-only filesystem is mounted over it instead, in a
// mount namespace of this process's own (CTest runs each test in a process of its own, so nothing
// outside sees it). Where neither works, `skipReason` says why and the test should skip.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::string& folder) : path_(folder) {
        ::chmod(path_.c_str(), 0555);
        if (Refuses()) return;
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("kickabout-read-only", path_.c_str(), "tmpfs", MS_RDONLY, nullptr) != 0) {
            skipReason =
                "running as root, where a read-only folder is still writable, and a read-only filesystem "
                "could not be mounted (" +
                std::string(std::strerror(errno)) + ")";
            return;
        }
        mounted_ = true;
        if (!Refuses()) skipReason = "the read-only filesystem still takes new files";
    }
    ~ReadOnlyFolder() {
        if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
        ::chmod(path_.c_str(), 0700);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    std::string skipReason;
    // What creating a file or a folder in it fails with (EACCES, or EROFS when mounted).
    int writeError = 0;

private:
    bool Refuses() {
        const std::string probe = path_ + "/probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            writeError = errno;
            return true;
        }
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

    std::string path_;
    bool mounted_ = false;
};

}  // namespace eng::test
