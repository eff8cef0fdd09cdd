// Log lines, captured or echoed.
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace eng {

namespace {
struct LogState {
    std::mutex mutex;
    bool capturing = false;
    bool echo = true;
    bool quiet = false;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
};
LogState& State() {
    static LogState s;
    return s;
}
void Emit(std::string_view line, bool error) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    if (s.capturing) (error ? s.errors : s.lines).emplace_back(line);
    if ((!s.capturing || s.echo) && !s.quiet) {
        std::FILE* out = error ? stderr : stdout;
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
        std::fflush(out);
    }
}
}  // namespace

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
