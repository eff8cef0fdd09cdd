// The preference store: integers and strings by key, kept in a small JSON file between runs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A key holds one kind of value; writing the other kind replaces it. Writes stay in memory until
// Flush(), which replaces the file atomically: a crash or power cut leaves either the old file or
// the new one. The store is safe to use from several threads; a moved-from store may only be
// assigned to or destroyed.
class PrefStore {
public:
    PrefStore();
    ~PrefStore();
    PrefStore(PrefStore&&) noexcept;
    PrefStore& operator=(PrefStore&&) noexcept;

    // Binds the store to `path` and loads it. A missing file is an empty store (true, no log).
    // A symbolic link is followed: the store reads and replaces the file it leads to, and the
    // link stays. A file that cannot be read is reported in one log line, moved aside as
    // `<file>.unreadable-YYYYMMDD-HHMMSS` for inspection, and the store starts empty (false).
    // A path leading to something that is not a regular file (a folder, a FIFO, a device) is
    // reported in one line and never opened for reading or writing; the store starts empty and
    // keeps its values in memory (false). Whatever was in memory before is dropped.
    bool Open(const std::string& path);
    // The file Flush() writes to; empty for a store that lives in memory only.
    std::string Path() const;

    // Reading a key that is absent, or holds the other kind, gives `def`.
    int GetInt(std::string_view key, int def = 0) const;
    void SetInt(std::string_view key, int value);
    std::string GetString(std::string_view key, std::string def = "") const;
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    // Every key, in sorted order.
    std::vector<std::string> Keys() const;

    // Writes the whole store to its file. On failure, one log line and false; memory keeps every
    // value, so a later Flush() can still save them. A path that leads to something that is not
    // a regular file is never written: the first such flush says so, later ones return false
    // quietly until the path is usable again. A store without a file has nothing to write.
    bool Flush();

    // Same keys holding the same values (the file each is bound to does not matter).
    bool operator==(const PrefStore& other) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The game's view of the live store. The engine wires the store it opened at start-up with Use();
// until then (and in tests that wire nothing) a store in memory stands in, so every call works.
class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string def = "");
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    // Flushes the live store; a failure is already logged by the store.
    static void Save();
    static PrefStore& Store();
    // The store is not owned and must outlive its use here; nullptr goes back to the stand-in.
    static void Use(PrefStore* store);
};

}  // namespace eng
