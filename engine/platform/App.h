// Application services: opening a web address, quitting, the product's name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class App {
public:
    // Hands an absolute http:// or https:// address to the desktop's opener and returns at once.
    // Anything else is refused with one log line, so a setting can never become a command-line
    // option or a local file. When the address cannot be opened (refused, no opener on this
    // machine, or the opener gives up because there is no browser), `failed` runs on the main
    // thread, in phase 1 of a later frame (RunFailedOpens), so the caller can tell the player.
    static void OpenURL(std::string_view url, std::function<void()> failed = {});
    // Runs the `failed` calls of the openings that have failed since the last call. The engine
    // calls it once per frame.
    static void RunFailedOpens();
    // Asks the main loop to stop after the current frame.
    static void Quit();
    static bool QuitRequested();
    static void ResetQuit();
    static std::string ProductName();

    // Receives every address that OpenURL accepts, in place of the desktop opener (tests, a
    // headless run). An empty function puts the desktop opener back.
    using UrlOpener = std::function<void(const std::string& url)>;
    static void SetUrlOpener(UrlOpener opener);
    // The check OpenURL applies: http:// or https://, a host, no control characters.
    static bool IsWebAddress(std::string_view url);
};

}  // namespace eng
