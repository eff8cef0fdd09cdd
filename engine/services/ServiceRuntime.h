// What the simulated services share inside the engine: raising events on the right thread,
// freezing the game while one of their screens covers it, and building those screens out of
// interface elements. Not for game code.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/ui/Interface.h"

namespace eng::services {

// Raises a service event: posted to the main-thread executor when `onMainThread`, else run on the
// services' background thread. The caller waits until the background thread has run it, so the
// order of events (and every test) stays the same from run to run; an event raised from the
// background thread itself runs at once.
void Raise(bool onMainThread, std::function<void()> event);

// A full-screen service screen (an ad, the consent form, the update flow) covers the game as a
// phone's would, and the game stands still under it: the first one to open sets the time scale to
// 0, the last one to close puts the old scale back, unless the game changed it meanwhile.
void BeginModal();
void EndModal();
int ModalCount();

// Drawing layers: banners sit above every screen of the game, full-screen ads above banners, and
// the consent and update dialogs above everything.
inline constexpr int BannerLayer = 1000;
inline constexpr int AdScreenLayer = 1100;
inline constexpr int DialogLayer = 1200;

// Screens are retained interface elements on persistent objects of the running world, laid out
// against the 1280 x 720 reference like the game's own.
struct Place {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset;
    Vec2 size{100, 100};
};
// A persistent root for one screen; null when no engine runs.
GameObject* MakeRoot(const std::string& name);
void Destroy(GameObject* root);
UIImage& AddPanel(GameObject& parent, const std::string& name, const Place& place, Color color, int layer);
UIText& AddLabel(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                 float fontSize, int layer, bool bold = false, Color color = {1, 1, 1, 1},
                 TextAlign align = TextAlign::MiddleCenter);
// A button: its panel, its caption (returned) and the press target on top of both.
struct Button {
    UIImage* panel = nullptr;
    UIText* caption = nullptr;
    UIButton* target = nullptr;
};
Button AddButton(GameObject& parent, const std::string& name, const Place& place, const std::string& caption,
                 Color color, int layer, std::function<void()> onPress);
// A press target the size of the whole screen that takes every press meant for the game below.
void AddBlocker(GameObject& parent, int layer, Color shade);

// The file a service keeps beside the preference store, or "" when the store lives in memory only
// (tests, a store without a file): the service then keeps its state in memory for the process.
std::string FileBesidePrefs(const std::string& fileName);

// One file a service keeps beside the preference store, read and replaced whole through the
// engine's atomic file. The service's own lock guards it, so no other use of the file in this
// process runs while it sweeps, reads or writes. Lives as long as the service's state.
class ServiceFile {
public:
    explicit ServiceFile(const char* fileName) : fileName_(fileName) {}

    // The path for this use, or "" when the service is to keep its state in memory: the store
    // lives in memory only, or the path leads to something that is not a file of ours (a FIFO,
    // a device, a folder), which is said once and never opened, replaced or removed. The first
    // use of a path in a run sweeps the temporary files that killed writes left beside it.
    std::string Path();
    // The whole file, or nullopt when there is none; a file that cannot be read is said once.
    std::optional<std::string> Read(const std::string& path);
    // Replaces the file atomically; false on failure, with one error line naming the file and the
    // cause. The same failure again is not repeated until a write has succeeded.
    bool Write(const std::string& path, const std::string& text);
    // Removes the file (a link to it stays); a failure is said like a write's.
    bool Remove(const std::string& path);
    // Forgets what this run saw (Services::Reset): the next use sweeps and reports afresh.
    void Forget();

private:
    // Logs `line` unless it is the line this file logged last.
    void Report(const std::string& line);

    const char* fileName_;
    std::string sweptFor_;
    std::string lastReport_;
};

}  // namespace eng::services

namespace eng::services {

// The steps of each simulated service that Services::RunFrame and Services::Reset call: Tick
// before the executor runs (what has come due), Layout after it (the service's screens), Reset
// to forget everything.
void AdsTick(double now);
void AdsLayout();
void AdsReset();
void ConsentTick(double now);
void ConsentLayout();
void ConsentReset();
void UpdatesTick(double now);
void UpdatesLayout();
void UpdatesReset();
void NotificationsReset();

}  // namespace eng::services
