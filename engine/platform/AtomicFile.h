// Files the engine keeps whole between runs (the preference store, the services' files): what a
// path leads to, reading without blocking, replacing atomically, and sweeping what a killed write
// left behind.
#pragma once

#include <optional>
#include <string>

namespace eng {

// What a path leads to once symbolic links are followed. Only a regular file, or nothing at all,
// is ours to read and replace; a folder, a FIFO or a device node found there belongs to someone
// else and is never opened for writing, renamed, replaced or removed.
struct FileTarget {
    enum class Kind { Missing, Regular, NotAFile, Unknown };
    Kind kind = Kind::Missing;
    // The file's own name: the path itself, or where its links lead.
    std::string path;
    // For NotAFile, what is there ("a FIFO").
    std::string what;
    // For Unknown, why the path could not be looked at.
    int error = 0;

    // "<path> is a FIFO", or "<path> (a link to <target>) is a FIFO", for log lines.
    std::string Describe(const std::string& asked) const;
};

// Why a file could not be read or written: the words for a log line, whether the path leads to
// something that is not a file of ours, and (reading only) whether there was no file at all.
struct FileFailure {
    std::string reason;
    bool notAFile = false;
    bool missing = false;
};

class AtomicFile {
public:
    // Follows links on the last part of `path` (the folders on the way are the system's to follow).
    static FileTarget Find(const std::string& path);

    // The whole file into `text`. nullopt on success; a missing file fails with `missing` set.
    // Opening never blocks: a FIFO or a device node is refused before any byte is read.
    static std::optional<FileFailure> Read(const std::string& path, std::string& text);

    // Replaces the file `path` leads to with `data`, so that at every moment it is either the old
    // file or the new one, also across a power cut; a link stays a link. nullopt on success.
    static std::optional<FileFailure> Replace(const std::string& path, const std::string& data);

    // Removes the file `path` leads to (a link stays, leading nowhere). Nothing there is success.
    static std::optional<FileFailure> Remove(const std::string& path);

    // Removes the temporary files that writes of `path` killed half-way left beside the file.
    // A finished write renames its own away, so only leftovers match. Call it when a run starts
    // using the file, before that run writes it; a second copy of the game writing the same file
    // at that moment would lose that one write, and say so.
    static void SweepTemporaries(const std::string& path);
};

}  // namespace eng
