// The services' frame step, clock, background thread, modal screens, screen building and files.
#include "engine/services/Services.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Host.h"
#include "engine/platform/PrefStore.h"
#include "engine/services/MainThreadExecutor.h"
#include "engine/services/ServiceRuntime.h"

namespace eng {

namespace {

// Steps the simulated services once a frame and holds the tools they share. RunFrame() advances a
// clock of its own, ticks each service, runs the actions waiting for the main thread and then lays
// the screens out. Events go through Raise(), either into that main-thread queue or to a single
// background thread whose caller blocks until the event has run. The rest counts open modal
// screens to freeze game time, builds interface elements, and reads and writes small files beside
// the preferences.
struct ClockState {
    std::mutex mutex;
    double now = 0;
    double lastEngineSeconds = 0;
    bool started = false;
    // Empty means nobody has chosen, and AutoRespond() then decides from the engine.
    std::optional<bool> autoRespond;
};
ClockState& TheClock() {
    static ClockState c;
    return c;
}

// One thread that runs events handed to it, one at a time, while the thread that handed them
// over waits. It lives for the process and stops with it.
class BackgroundThread {
public:
    // `stopping_` is set under the mutex so the loop cannot miss the wake-up between testing its
    // condition and going to sleep. The join also waits for jobs still queued.
    ~BackgroundThread() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    // The caller must not hold a lock that the job takes, because it stays blocked until the job
    // ends. A job handed over from the background thread itself runs in place, as that thread
    // would otherwise wait for itself.
    void RunAndWait(std::function<void()> job) {
        // Without threads (the browser) the caller waits for the job either way.
        if (!host::HasThreads() || (thread_.joinable() && std::this_thread::get_id() == thread_.get_id())) {
            job();
            return;
        }
        std::unique_lock lock(mutex_);
        // Started on first use; the new thread cannot take a job until the wait below releases the
        // mutex.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
        // Jobs run singly in the order they were queued, so `finished_` reaching this number means
        // this very job is done. The caller with ticket 3 sleeps on while the count is 2.
        const uint64_t ticket = ++submitted_;
        jobs_.push_back(std::move(job));
        wake_.notify_all();
        done_.wait(lock, [&] { return finished_ >= ticket; });
    }

private:
    void Loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            // An empty queue here means the thread is stopping; jobs left at shutdown are run
            // before it returns.
            if (jobs_.empty()) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            // Other threads can queue jobs while this one runs.
            lock.unlock();
            job();
            lock.lock();
            ++finished_;
            // Wakes all callers because each waits for its own ticket, and waking just one might
            // pick a caller whose job is still queued.
            done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> jobs_;
    uint64_t submitted_ = 0;
    uint64_t finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

BackgroundThread& Background() {
    static BackgroundThread t;
    return t;
}

// `savedScale` has a meaning only while `count` is above 0.
struct ModalState {
    int count = 0;
    float savedScale = 1;
};
ModalState& Modal() {
    static ModalState m;
    return m;
}

}  // namespace

void Services::RunFrame(double engineRealSeconds) {
    double now = 0;
    {
        ClockState& c = TheClock();
        std::lock_guard lock(c.mutex);
        // A new engine starts its real time at 0 again: the services' clock carries on from
        // where it was rather than going back.
        double delta = c.started ? engineRealSeconds - c.lastEngineSeconds : 0;
        // Engine readings of 5, 8, 0.5 and 1.5 give a clock of 0, 3, 3 and 4: the first reading
        // only sets the base, and the step back to 0.5 adds nothing.
        if (delta < 0) delta = 0;
        c.started = true;
        c.lastEngineSeconds = engineRealSeconds;
        c.now += delta;
        now = c.now;
    }
    // Called after the clock's lock is released, so a tick may call Now(). Events that a tick
    // posts to the main thread are run in this same frame, and the layouts then see what those
    // actions changed.
    services::AdsTick(now);
    services::ConsentTick(now);
    services::UpdatesTick(now);
    MainThreadExecutor::RunPending();
    services::AdsLayout();
    services::ConsentLayout();
    services::UpdatesLayout();
}

double Services::Now() {
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    return c.now;
}

void Services::SetAutoRespond(std::optional<bool> autoRespond) {
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    c.autoRespond = autoRespond;
}

// A value from SetAutoRespond() wins; without one the answer is true when the engine is headless
// or no engine exists.
bool Services::AutoRespond() {
    {
        ClockState& c = TheClock();
        std::lock_guard lock(c.mutex);
        if (c.autoRespond) return *c.autoRespond;
    }
    const EngineContext* engine = EngineContext::CurrentOrNull();
    return !engine || engine->Options().headless;
}

void Services::Reset() {
    MainThreadExecutor::Clear();
    services::AdsReset();
    services::ConsentReset();
    services::UpdatesReset();
    services::NotificationsReset();
    // Clears the count without touching the time scale, which EndModal() would have restored.
    Modal() = {};
    ClockState& c = TheClock();
    std::lock_guard lock(c.mutex);
    c.now = 0;
    // Makes the next RunFrame() add nothing, whatever time the engine reports by then.
    c.started = false;
    c.lastEngineSeconds = 0;
    c.autoRespond.reset();
}

namespace services {

void Raise(bool onMainThread, std::function<void()> event) {
    // Calling an empty std::function would throw, so it is dropped here.
    if (!event) return;
    if (onMainThread) {
        MainThreadExecutor::Post(std::move(event));
    } else {
        Background().RunAndWait(std::move(event));
    }
}

// Only the first screen saves the scale. With the game at 0.5, the first saves 0.5 and sets 0; if
// a second saved as well, it would record 0 and the game would stay frozen after both closed.
void BeginModal() {
    ModalState& m = Modal();
    if (m.count++ == 0 && EngineContext::CurrentOrNull()) {
        m.savedScale = Time::TimeScale();
        Time::SetTimeScale(0);
    }
}

void EndModal() {
    ModalState& m = Modal();
    // A call without a matching BeginModal() is ignored, so the count never goes below 0.
    if (m.count == 0) return;
    // Only the scale this froze comes back: a game that paused or resumed itself meanwhile
    // keeps what it chose.
    if (--m.count == 0 && EngineContext::CurrentOrNull() && Time::TimeScale() == 0) Time::SetTimeScale(m.savedScale);
}

int ModalCount() { return Modal().count; }

GameObject* MakeRoot(const std::string& name) {
    EngineContext* engine = EngineContext::CurrentOrNull();
    if (!engine) return nullptr;
    World& world = engine->GetWorld();
    GameObject& root = world.CreateObject(name);
    world.MarkPersistent(root);
    return &root;
}

void Destroy(GameObject* root) {
    if (root && root->IsAlive()) root->GetWorld().Destroy(root);
}

namespace {
// Works for any component with these placement fields. Each element gets a child object of its
// own, which the returned component reaches through Owner().
template <class T>
T& AddElement(GameObject& parent, const std::string& name, const Place& place, int layer) {
    GameObject& o = parent.GetWorld().CreateObject(name, &parent);
    T& e = o.AddComponent<T>();
    e.anchor = place.anchor;
    e.pivot = place.pivot;
    e.offset = place.offset;
    e.size = place.size;
    e.layer = layer;
    return e;
}
}  // namespace

UIImage& AddPanel(GameObject& parent, const std::string& name, const Place& place, Color color, int layer) {
    UIImage& image = AddElement<UIImage>(parent, name, place, layer);
    image.color = color;
    return image;
}

UIText& AddLabel(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                 float fontSize, int layer, bool bold, Color color, TextAlign align) {
    UIText& label = AddElement<UIText>(parent, name, place, layer);
    label.text = text;
    label.fontSize = fontSize;
    label.bold = bold;
    label.color = color;
    label.align = align;
    return label;
}

// Uses three layers: with `layer` 1100 the panel is at 1100, the caption at 1101 and the press
// target at 1102. The target shares the panel's object and the caption is a child of it.
Button AddButton(GameObject& parent, const std::string& name, const Place& place, const std::string& caption,
                 Color color, int layer, std::function<void()> onPress) {
    Button b;
    b.panel = &AddPanel(parent, name, place, color, layer);
    GameObject& owner = b.panel->Owner();
    b.caption = &AddLabel(owner, "Caption", place, caption, 30, layer + 1, true, {0.1f, 0.1f, 0.12f, 1});
    UIButton& target = owner.AddComponent<UIButton>();
    target.anchor = place.anchor;
    target.pivot = place.pivot;
    target.offset = place.offset;
    target.size = place.size;
    target.layer = layer + 2;
    if (onPress) target.onPress.AddListener(std::move(onPress));
    b.target = &target;
    return b;
}

void AddBlocker(GameObject& parent, int layer, Color shade) {
    // Far larger than any screen, so it covers whatever the window's shape.
    const Place everywhere{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {20000, 20000}};
    AddPanel(parent, "Shade", everywhere, shade, layer);
    // Has no listener, so a press that lands here does nothing. A button added with the same
    // `layer` still gets its presses, since its target lies two layers higher.
    UIButton& swallow = parent.AddComponent<UIButton>();
    swallow.anchor = everywhere.anchor;
    swallow.pivot = everywhere.pivot;
    swallow.size = everywhere.size;
    swallow.layer = layer;
}

std::string FileBesidePrefs(const std::string& fileName) {
    const std::string prefs = Prefs::Store().Path();
    if (prefs.empty()) return {};
    // With preferences at "save/prefs.json", the name "ads.json" gives "save/ads.json".
    return (std::filesystem::path(prefs).parent_path() / fileName).string();
}

std::string ServiceFile::Path() {
    const std::string path = FileBesidePrefs(fileName_);
    if (path.empty()) return {};
    // Sweeps again only when the path differs from the last one swept, as after the preference
    // store moves.
    if (path != sweptFor_) {
        AtomicFile::SweepTemporaries(path);
        sweptFor_ = path;
    }
    // Looked up at each call, unlike the sweep, because what the path leads to can change during a
    // run.
    if (const FileTarget target = AtomicFile::Find(path); target.kind == FileTarget::Kind::NotAFile) {
        Report(target.Describe(path) +
               ", not a regular file; left it as it is and kept what it would hold in memory for this run");
        return {};
    }
    return path;
}

std::optional<std::string> ServiceFile::Read(const std::string& path) {
    std::string text;
    const auto failure = AtomicFile::Read(path, text);
    if (!failure) return text;
    // A missing file is an ordinary state and is not logged. The caller gets nullopt either way
    // and cannot tell it from a failed read.
    if (!failure->missing) Report("Could not read " + path + ": " + failure->reason);
    return std::nullopt;
}

bool ServiceFile::Write(const std::string& path, const std::string& text) {
    if (const auto failure = AtomicFile::Replace(path, text)) {
        Report("Could not save " + path + ": " + failure->reason);
        return false;
    }
    lastReport_.clear();
    return true;
}

bool ServiceFile::Remove(const std::string& path) {
    if (const auto failure = AtomicFile::Remove(path)) {
        Report("Could not remove " + path + ": " + failure->reason);
        return false;
    }
    // One line is remembered for reads, writes and removals together, so this success also lets an
    // earlier read or write failure be logged again.
    lastReport_.clear();
    return true;
}

void ServiceFile::Forget() {
    sweptFor_.clear();
    lastReport_.clear();
}

void ServiceFile::Report(const std::string& line) {
    // A read-only disk fails every write of a run the same way; once is enough to know.
    if (line == lastReport_) return;
    // Only the latest line is remembered: failures A, A, B, A log A, B and A.
    lastReport_ = line;
    Log::Error(line);
}

}  // namespace services
}  // namespace eng
