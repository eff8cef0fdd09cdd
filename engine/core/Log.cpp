// Log lines, captured or echoed.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include <fmt/core.h>

namespace eng {

namespace {
// One printed stream. A line that repeats the one just printed is only counted; the count is
// printed when another line comes, or at Flush(), so a line written every frame costs two lines.
struct Printed {
    explicit Printed(std::FILE* f) : file(f) {}

    std::FILE* file;
    std::string last;
    bool any = false;
    long repeats = 0;

    void PrintRepeats() {
        if (repeats == 0) return;
        fmt::print(file, "last line repeated {} more times\n", repeats);
        std::fflush(file);
        repeats = 0;
    }
    void Print(std::string_view line) {
        if (any && line == last) {
            ++repeats;
            return;
        }
        PrintRepeats();
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fflush(file);
        last.assign(line);
        any = true;
    }
};

struct LogState {
    std::mutex mutex;
    bool capturing = false;
    bool echo = true;
    bool quiet = false;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    Printed out{stdout};
    Printed err{stderr};

    // A count still pending when the program ends is not lost.
    ~LogState() {
        out.PrintRepeats();
        err.PrintRepeats();
    }
};
LogState& State() {
    static LogState s;
    return s;
}
void Emit(std::string_view line, bool error) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.capturing) (error ? s.errors : s.lines).emplace_back(line);
    if ((!s.capturing || s.echo) && !s.quiet) (error ? s.err : s.out).Print(line);
}
}  // namespace

void Log::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.out.PrintRepeats();
    s.err.PrintRepeats();
}

void Log::Write(std::string_view line) { Emit(line, false); }
void Log::Error(std::string_view line) { Emit(line, true); }

void Log::BeginCapture(bool echo) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.echo = echo;
}
void Log::EndCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    s.echo = true;
}
const std::vector<std::string>& Log::Captured() { return State().lines; }
const std::vector<std::string>& Log::CapturedErrors() { return State().errors; }
void Log::ClearCaptured() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
    s.errors.clear();
}
bool Log::Contains(std::string_view line) {
    const auto& v = State().lines;
    return std::find(v.begin(), v.end(), line) != v.end();
}
bool Log::ContainsError(std::string_view line) {
    const auto& v = State().errors;
    return std::find(v.begin(), v.end(), line) != v.end();
}
void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace eng
