// The preference store's memory, its file format, and the handling of files it cannot use.
#include "engine/platform/PrefStore.h"

#include <algorithm>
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
#include <utility>
#include <variant>

#include <fcntl.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Host.h"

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

// Reads the file in one pass straight into entries, with no document tree in between, and stops
// at the first thing that does not belong. Every problem, a syntax error included, ends up as one
// LoadProblem naming its place.
class StoreReader {
public:
    explicit StoreReader(const std::string& text) : text_(text) {}

    std::optional<LoadProblem> problem;
    // Each section in the file's order; a key given twice in one section keeps its last value.
    std::vector<std::pair<std::string, int32_t>> ints;
    std::vector<std::pair<std::string, std::string>> strings;

    // The handler calls of the JSON reader's event interface.
    bool null() { return Refuse(); }
    bool boolean(bool) { return Refuse(); }
    bool number_integer(Json::number_integer_t value) { return Integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) {
        return value <= static_cast<Json::number_unsigned_t>(INT32_MAX) ? Integer(static_cast<int64_t>(value))
                                                                        : Refuse();
    }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Refuse(); }
    bool binary(Json::binary_t&) { return Refuse(); }
    bool string(Json::string_t& value) {
        if (slot_ != Slot::String) return Refuse();
        strings.emplace_back(std::move(key_), std::move(value));
        return true;
    }
    bool start_object(std::size_t) {
        switch (slot_) {
            case Slot::Root: slot_ = Slot::Top; return true;
            case Slot::IntsSection: slot_ = Slot::Int; return true;
            case Slot::StringsSection: slot_ = Slot::String; return true;
            default: return Refuse();
        }
    }
    bool key(Json::string_t& name) {
        if (slot_ == Slot::Int || slot_ == Slot::String) {
            key_ = std::move(name);
            return true;
        }
        if (name == "version") {
            slot_ = Slot::Version;
        } else if (name == "ints") {
            slot_ = Slot::IntsSection;
        } else if (name == "strings") {
            slot_ = Slot::StringsSection;
        } else {
            problem = LoadProblem{"key " + Quoted(name), "only \"version\", \"ints\" and \"strings\" at the top level"};
            return false;
        }
        return true;
    }
    bool end_object() {
        if (slot_ == Slot::Int || slot_ == Slot::String) {
            slot_ = Slot::Top;
            return true;
        }
        if (!sawVersion_) {
            problem = ProblemAt(Slot::Root);
            return false;
        }
        return true;
    }
    bool start_array(std::size_t) { return Refuse(); }
    bool end_array() { return Refuse(); }
    bool parse_error(std::size_t position, const std::string&, const Json::exception& error) {
        // A number too large for any type (1e999) is well-formed text but no value the slot can
        // hold: it gets the same words as any other wrong value there.
        if (dynamic_cast<const Json::out_of_range*>(&error)) return Refuse();
        // `position` counts from 1 and points at the last character read, the one that broke it.
        auto [line, column] = LineColumn(text_, position > 0 ? position - 1 : 0);
        problem = LoadProblem{"line " + std::to_string(line) + ", column " + std::to_string(column),
                              "valid JSON (" + SyntaxDetail(error.what()) + ")"};
        return false;
    }

private:
    // What a value arriving now would be.
    enum class Slot { Root, Top, Version, IntsSection, StringsSection, Int, String };

    bool Integer(int64_t value) {
        if (slot_ == Slot::Version && value == kFormatVersion) {
            sawVersion_ = true;
            slot_ = Slot::Top;
            return true;
        }
        if (slot_ != Slot::Int || value < INT32_MIN || value > INT32_MAX) return Refuse();
        ints.emplace_back(std::move(key_), static_cast<int32_t>(value));
        return true;
    }

    bool Refuse() {
        problem = ProblemAt(slot_);
        return false;
    }

    LoadProblem ProblemAt(Slot slot) const {
        switch (slot) {
            case Slot::Version: return {"key \"version\"", "the number " + std::to_string(kFormatVersion)};
            case Slot::IntsSection: return {"key \"ints\"", "an object of 32-bit integers"};
            case Slot::StringsSection: return {"key \"strings\"", "an object of strings"};
            case Slot::Int: return {"key " + Quoted(key_) + " in \"ints\"", "a 32-bit integer"};
            case Slot::String: return {"key " + Quoted(key_) + " in \"strings\"", "a string"};
            default: return {"the top level", "an object with \"version\": 1, \"ints\" and \"strings\""};
        }
    }

    const std::string& text_;
    Slot slot_ = Slot::Root;
    std::string key_;
    bool sawVersion_ = false;
};

// Sorts a section by key unless it is sorted already (a file Flush wrote always is) and keeps
// the last value of a key given twice, as a reader of the file by eye would expect.
template <class Entries>
void SortAndDropRepeats(Entries& entries) {
    auto byKey = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(entries.begin(), entries.end(), byKey)) std::stable_sort(entries.begin(), entries.end(), byKey);
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i + 1 < entries.size() && entries[i + 1].first == entries[i].first) continue;
        if (kept != i) entries[kept] = std::move(entries[i]);
        ++kept;
    }
    entries.resize(kept);
}

std::optional<LoadProblem> ParseStore(const std::string& text, ValueMap& out) {
    StoreReader reader(text);
    if (!Json::sax_parse(text, &reader)) {
        return reader.problem ? *reader.problem : LoadProblem{"the top level", "valid JSON"};
    }
    SortAndDropRepeats(reader.ints);
    SortAndDropRepeats(reader.strings);

    // Both sections are sorted now, so one walk merges them and every insertion lands at the
    // map's end: the load costs time in step with the file's size.
    ValueMap values;
    auto ints = reader.ints.begin();
    auto strings = reader.strings.begin();
    while (ints != reader.ints.end() || strings != reader.strings.end()) {
        const bool takeInt =
            strings == reader.strings.end() || (ints != reader.ints.end() && ints->first < strings->first);
        if (takeInt) {
            values.emplace_hint(values.end(), std::move(ints->first), ints->second);
            ++ints;
            continue;
        }
        // Each key holds one kind; a file that gives both cannot say which one is meant.
        if (ints != reader.ints.end() && ints->first == strings->first) {
            return LoadProblem{"key " + Quoted(strings->first),
                               "one kind of value, but it is in both \"ints\" and \"strings\""};
        }
        values.emplace_hint(values.end(), std::move(strings->first), std::move(strings->second));
        ++strings;
    }
    out = std::move(values);
    return std::nullopt;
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
        if (host::RenameNoReplace(path.c_str(), target.c_str()) == 0) {
            host::FilesChanged();
            return target;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) {
            err = errno;
            return std::nullopt;
        }
        std::error_code ec;
        if (fs::exists(target, ec) || ec) continue;
        if (::rename(path.c_str(), target.c_str()) == 0) {
            host::FilesChanged();
            return target;
        }
        err = errno;
        return std::nullopt;
    }
    err = EEXIST;
    return std::nullopt;
}

// ---- Writing -------------------------------------------------------------------------------

// A key or a value in JSON quotes. Plain ASCII with nothing to escape is the common case and is
// copied as it stands; anything else goes through the JSON writer, which also turns bytes that
// are not UTF-8 into U+FFFD rather than failing the whole save.
void AppendQuoted(std::string& out, std::string_view text) {
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\';
    });
    if (!plain) {
        out += Quoted(text);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

// The file as a person would lay it out: "version" first, then each section with one key a line
// in the map's (sorted) order. Written by hand in one pass, so the cost follows the key count.
std::string Serialize(const ValueMap& values) {
    std::string out = "{\n  \"version\": " + std::to_string(kFormatVersion) + ",\n  \"ints\": {";
    bool first = true;
    for (const auto& [key, value] : values) {
        const auto* number = std::get_if<int32_t>(&value);
        if (!number) continue;
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendQuoted(out, key);
        out += ": ";
        out += std::to_string(*number);
    }
    out += first ? "},\n  \"strings\": {" : "\n  },\n  \"strings\": {";
    first = true;
    for (const auto& [key, value] : values) {
        const auto* text = std::get_if<std::string>(&value);
        if (!text) continue;
        out += first ? "\n    " : ",\n    ";
        first = false;
        AppendQuoted(out, key);
        out += ": ";
        AppendQuoted(out, *text);
    }
    out += first ? "}\n}\n" : "\n  }\n}\n";
    return out;
}

}  // namespace

// ---- PrefStore -----------------------------------------------------------------------------

struct PrefStore::Impl {
    mutable std::mutex mutex;
    std::string path;
    ValueMap values;
    // The path leads to something that is not a file of ours (a FIFO, a device, a folder): the
    // first flush says that nothing is saved, later ones stay quiet until the path is usable.
    bool refusalSaid = false;
};

PrefStore::PrefStore() : impl(std::make_unique<Impl>()) {}
PrefStore::~PrefStore() = default;
PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;

bool PrefStore::Open(const std::string& path) {
    std::lock_guard lock(impl->mutex);
    impl->path = path;
    impl->values.clear();
    impl->refusalSaid = false;
    AtomicFile::SweepTemporaries(path);

    const std::string start = "Preferences file " + path;
    const std::string empty = "started from empty preferences";
    const FileTarget target = AtomicFile::Find(path);
    if (target.kind == FileTarget::Kind::Missing) return true;
    if (target.kind == FileTarget::Kind::Unknown) {
        // Nothing known to be ours is there, so nothing is moved.
        Log::Error(OneLine(start + " could not be looked at (" + ErrnoText(target.error) + "); " + empty));
        return false;
    }

    std::string text;
    std::optional<FileFailure> failure;
    if (target.kind == FileTarget::Kind::Regular) failure = AtomicFile::Read(target.path, text);
    if (failure && failure->missing) return true;
    if (target.kind == FileTarget::Kind::NotAFile || (failure && failure->notAFile)) {
        // Someone else's: never read, moved or replaced. The game runs on with the store in memory.
        const std::string what = failure ? failure->reason : target.Describe(path) + ", not a regular file";
        Log::Error(OneLine("Preferences file " + what + "; left it as it is and " + empty + ", kept in memory only"));
        // That line has said the store is not saved; the flushes of this run do not say it again.
        impl->refusalSaid = true;
        return false;
    }

    std::string reason;
    if (failure) {
        reason = "could not be read (" + failure->reason + ")";
    } else if (auto problem = ParseStore(text, impl->values)) {
        reason = "could not be read at " + problem->place + ": expected " + problem->expected;
    } else {
        return true;
    }

    // The file itself goes aside, beside itself; a link leading to it stays as it is.
    int moveError = 0;
    std::string line = start + " " + reason;
    if (auto aside = MoveAside(target.path, moveError)) {
        line += "; kept it as " + *aside + " and " + empty;
    } else {
        line += "; could not move it aside (" + ErrnoText(moveError) + "), " + empty;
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
    // Looked at before the store is written out, so a store that cannot be saved costs nothing.
    if (const FileTarget target = AtomicFile::Find(impl->path); target.kind == FileTarget::Kind::NotAFile) {
        if (!impl->refusalSaid) {
            Log::Error(OneLine("Preferences are not saved: " + target.Describe(impl->path) +
                               ", not a regular file; they stay in memory for this run"));
            impl->refusalSaid = true;
        }
        return false;
    }
    impl->refusalSaid = false;
    // Every flush writes the whole store, so the file never depends on what an earlier flush
    // managed to write.
    if (auto failure = AtomicFile::Replace(impl->path, Serialize(impl->values))) {
        Log::Error(OneLine("Could not save preferences to " + impl->path + ": " + failure->reason));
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
