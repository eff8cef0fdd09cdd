// The preference store's memory, its file format, the atomic save and the handling of bad files.
#include "engine/platform/PrefStore.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

using Value = std::variant<int32_t, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

constexpr int kFormatVersion = 1;

// A key as JSON writes it, quotes and escapes included, so a key holding a line break or a quote
// still reads unambiguously inside a one-line message.
std::string Quoted(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A log line must stay one line whatever the path holds.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return text;
}

std::string ErrnoText(int err) { return std::strerror(err); }

// ---- Reading -------------------------------------------------------------------------------

// Why a file was refused: where in it, and what should have been there.
struct LoadProblem {
    std::string place;
    std::string expected;
};

// 1-based line and column of the byte at `offset` (0-based), counting bytes, as editors show them
// for ASCII files.
std::pair<size_t, size_t> LineColumn(const std::string& text, size_t offset) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The parser's own words about a syntax error, without its numbering and position prefix.
std::string SyntaxDetail(const char* what) {
    std::string_view text(what);
    if (size_t at = text.find("column "); at != std::string_view::npos) {
        if (size_t colon = text.find(": ", at); colon != std::string_view::npos) {
            return std::string(text.substr(colon + 2));
        }
    }
    return std::string(text);
}

std::optional<LoadProblem> ParseStore(const std::string& text, ValueMap& out) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // `byte` counts from 1 and points at the last character read, the one that broke the parse.
        auto [line, column] = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0);
        return LoadProblem{"line " + std::to_string(line) + ", column " + std::to_string(column),
                           "valid JSON (" + SyntaxDetail(e.what()) + ")"};
    }

    const std::string shape = "an object with \"version\": 1, \"ints\" and \"strings\"";
    if (!root.is_object()) return LoadProblem{"the top level", shape};
    for (const auto& [name, value] : root.items()) {
        if (name != "version" && name != "ints" && name != "strings") {
            return LoadProblem{"key " + Quoted(name), "only \"version\", \"ints\" and \"strings\" at the top level"};
        }
    }
    auto version = root.find("version");
    if (version == root.end()) return LoadProblem{"the top level", shape};
    if (!version->is_number_integer() || version->get<int64_t>() != kFormatVersion) {
        return LoadProblem{"key \"version\"", "the number " + std::to_string(kFormatVersion)};
    }

    ValueMap values;
    // A missing section is an empty one: a hand-written file need not list both.
    if (auto ints = root.find("ints"); ints != root.end()) {
        if (!ints->is_object()) return LoadProblem{"key \"ints\"", "an object of 32-bit integers"};
        for (const auto& [key, value] : ints->items()) {
            bool fits = false;
            if (value.is_number_unsigned()) {
                fits = value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
            } else if (value.is_number_integer()) {
                const auto number = value.get<int64_t>();
                fits = number >= INT32_MIN && number <= INT32_MAX;
            }
            if (!fits) return LoadProblem{"key " + Quoted(key) + " in \"ints\"", "a 32-bit integer"};
            values.emplace(key, static_cast<int32_t>(value.get<int64_t>()));
        }
    }
    if (auto strings = root.find("strings"); strings != root.end()) {
        if (!strings->is_object()) return LoadProblem{"key \"strings\"", "an object of strings"};
        for (const auto& [key, value] : strings->items()) {
            if (!value.is_string()) return LoadProblem{"key " + Quoted(key) + " in \"strings\"", "a string"};
            // Each key holds one kind; a file that gives both cannot say which one is meant.
            if (values.count(key)) {
                return LoadProblem{"key " + Quoted(key), "one kind of value, but it is in both \"ints\" and \"strings\""};
            }
            values.emplace(key, value.get<std::string>());
        }
    }
    out = std::move(values);
    return std::nullopt;
}

// Reads a whole file. nullopt with `err` set on failure (ENOENT for a missing file).
std::optional<std::string> ReadFile(const std::string& path, int& err) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return std::nullopt;
    }
    std::string text;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            text.append(buffer, static_cast<size_t>(got));
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            err = errno;
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

// Moves an unreadable file to `<path>.unreadable-YYYYMMDD-HHMMSS`, adding -2, -3... when that name
// is taken, so an earlier bad file is never overwritten. Returns the new name, or nullopt with `err`.
std::optional<std::string> MoveAside(const std::string& path, int& err) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = path + ".unreadable-" + stamp;
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const std::string target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // RENAME_NOREPLACE makes "is the name free" and the move one step; filesystems without it
        // get the check and the move as two.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) {
            err = errno;
            return std::nullopt;
        }
        std::error_code ec;
        if (fs::exists(target, ec) || ec) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        err = errno;
        return std::nullopt;
    }
    err = EEXIST;
    return std::nullopt;
}

// ---- Writing -------------------------------------------------------------------------------

std::string TempPrefix(const fs::path& file) { return file.filename().string() + ".tmp-"; }

// Temporary files left by a save that was killed half-way; a finished save renames its own away.
void SweepStaleTemps(const fs::path& file) {
    std::error_code ec;
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string prefix = TempPrefix(file);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkstemp fills exactly six characters after the prefix.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
            std::error_code removeError;
            fs::remove(it->path(), removeError);
        }
    }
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

// Replaces `path` with `data` so that at every moment the file is either the old one or the new
// one, also across a power cut:
//   1. write a temporary file in the same folder (rename only is atomic within one filesystem),
//   2. fsync it, so its contents are on disk before its name can be,
//   3. rename it over the old file,
//   4. fsync the folder, so the rename itself is on disk.
// On failure returns the step that failed and why; the temporary file is gone again.
std::optional<std::string> ReplaceFile(const std::string& path, const std::string& data) {
    const fs::path file(path);
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return "creating the folder " + dir.string() + " failed (" + ec.message() + ")";

    std::string temp = (dir / (TempPrefix(file) + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return "creating a temporary file failed (" + ErrnoText(errno) + ")";

    auto fail = [&](const char* step, int err) -> std::optional<std::string> {
        ::unlink(temp.c_str());
        return std::string(step) + " failed (" + ErrnoText(err) + ")";
    };
    // mkstemp makes the file private; a file the user had opened up keeps its permissions.
    if (struct stat old{}; ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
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
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("replacing the old file", errno);

    const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0) return "syncing the folder failed (" + ErrnoText(errno) + ")";
    // Some filesystems cannot sync a folder at all (EINVAL); the rename is as safe there as it gets.
    const bool synced = ::fsync(dirFd) == 0 || errno == EINVAL;
    const int err = errno;
    ::close(dirFd);
    if (!synced) return "syncing the folder failed (" + ErrnoText(err) + ")";
    return std::nullopt;
}

std::string Serialize(const ValueMap& values) {
    // Ordered, so "version" comes first and the file reads top-down; keys follow the map's order.
    nlohmann::ordered_json ints = nlohmann::ordered_json::object();
    nlohmann::ordered_json strings = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value)) {
            ints[key] = *number;
        } else {
            strings[key] = std::get<std::string>(value);
        }
    }
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    doc["version"] = kFormatVersion;
    doc["ints"] = std::move(ints);
    doc["strings"] = std::move(strings);
    // Text that is not UTF-8 cannot go into JSON as it is; its bad bytes are saved as U+FFFD
    // rather than failing the whole save.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace

// ---- PrefStore -----------------------------------------------------------------------------

struct PrefStore::Impl {
    mutable std::mutex mutex;
    std::string path;
    ValueMap values;
};

PrefStore::PrefStore() : impl(std::make_unique<Impl>()) {}
PrefStore::~PrefStore() = default;
PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;

bool PrefStore::Open(const std::string& path) {
    std::lock_guard lock(impl->mutex);
    impl->path = path;
    impl->values.clear();
    SweepStaleTemps(path);

    int readError = 0;
    std::optional<std::string> text = ReadFile(path, readError);
    if (!text && readError == ENOENT) return true;

    std::string reason;
    if (!text) {
        reason = "could not be read (" + ErrnoText(readError) + ")";
    } else if (auto problem = ParseStore(*text, impl->values)) {
        reason = "could not be read at " + problem->place + ": expected " + problem->expected;
    } else {
        return true;
    }

    int moveError = 0;
    std::string line = "Preferences file " + path + " " + reason;
    if (auto aside = MoveAside(path, moveError)) {
        line += "; kept it as " + *aside + " and started from empty preferences";
    } else {
        line += "; could not move it aside (" + ErrnoText(moveError) + "), started from empty preferences";
    }
    Log::Error(OneLine(line));
    return false;
}

std::string PrefStore::Path() const {
    std::lock_guard lock(impl->mutex);
    return impl->path;
}

int PrefStore::GetInt(std::string_view key, int def) const {
    std::lock_guard lock(impl->mutex);
    auto it = impl->values.find(key);
    if (it == impl->values.end()) return def;
    const auto* number = std::get_if<int32_t>(&it->second);
    return number ? *number : def;
}

void PrefStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(impl->mutex);
    auto it = impl->values.find(key);
    if (it == impl->values.end()) {
        impl->values.emplace(std::string(key), static_cast<int32_t>(value));
    } else {
        it->second = static_cast<int32_t>(value);
    }
}

std::string PrefStore::GetString(std::string_view key, std::string def) const {
    std::lock_guard lock(impl->mutex);
    auto it = impl->values.find(key);
    if (it == impl->values.end()) return def;
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : def;
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(impl->mutex);
    auto it = impl->values.find(key);
    if (it == impl->values.end()) {
        impl->values.emplace(std::string(key), std::string(value));
    } else {
        it->second = std::string(value);
    }
}

bool PrefStore::HasKey(std::string_view key) const {
    std::lock_guard lock(impl->mutex);
    return impl->values.find(key) != impl->values.end();
}

std::vector<std::string> PrefStore::Keys() const {
    std::lock_guard lock(impl->mutex);
    std::vector<std::string> keys;
    keys.reserve(impl->values.size());
    for (const auto& entry : impl->values) keys.push_back(entry.first);
    return keys;
}

bool PrefStore::Flush() {
    std::lock_guard lock(impl->mutex);
    if (impl->path.empty()) return true;
    // Every flush writes the whole store: it is small, and the file then never depends on what an
    // earlier flush managed to write.
    if (auto failure = ReplaceFile(impl->path, Serialize(impl->values))) {
        Log::Error(OneLine("Could not save preferences to " + impl->path + ": " + *failure));
        return false;
    }
    return true;
}

bool PrefStore::operator==(const PrefStore& other) const {
    if (this == &other) return true;
    std::scoped_lock lock(impl->mutex, other.impl->mutex);
    return impl->values == other.impl->values;
}

// ---- Prefs ---------------------------------------------------------------------------------

namespace {
// The stand-in lives for the whole process; the wired store belongs to whoever wired it.
PrefStore& StandIn() {
    static PrefStore store;
    return store;
}
std::atomic<PrefStore*> liveStore{nullptr};
}  // namespace

PrefStore& Prefs::Store() {
    PrefStore* store = liveStore.load();
    return store ? *store : StandIn();
}
void Prefs::Use(PrefStore* store) { liveStore.store(store); }
int Prefs::GetInt(std::string_view key, int def) { return Store().GetInt(key, def); }
void Prefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
std::string Prefs::GetString(std::string_view key, std::string def) { return Store().GetString(key, std::move(def)); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
bool Prefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void Prefs::Save() { Store().Flush(); }

}  // namespace eng
