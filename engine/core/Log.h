// The log and the error log: plain lines, no prefixes, exactly as the game writes them.
// Lines go to stdout / stderr unless a capture is installed (tests, the headless report). On
// those streams a line repeated back to back is printed once, followed by
// "last line repeated N more times" when a different line comes or at Flush(); captures keep
// every line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    // A line for the log.
    static void Write(std::string_view line);
    // A line for the error log.
    static void Error(std::string_view line);

    // While a capture is active, lines are kept in memory (and still echoed if `echo`).
    static void BeginCapture(bool echo = false);
    static void EndCapture();
    static const std::vector<std::string>& Captured();
    static const std::vector<std::string>& CapturedErrors();
    static void ClearCaptured();
    // True when some captured log line equals `line` exactly.
    static bool Contains(std::string_view line);
    static bool ContainsError(std::string_view line);
    // Prints the count of a repeated line still pending (the program calls it before it ends).
    static void Flush();
    // Silences the echo to stdout/stderr (captures still record).
    static void SetQuiet(bool quiet);
};

}  // namespace eng
