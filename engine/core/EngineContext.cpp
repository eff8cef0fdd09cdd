/*
 * Keeps one process-wide pointer to the running engine, which the screen size queries read on each
 * call, falling back to fixed dimensions while it is null.
 */
#include "engine/core/EngineContext.h"

#include <cassert>

namespace eng {

namespace {
EngineContext*& CurrentSlot() {
    static EngineContext* current = nullptr;
    return current;
}
// The reference screen, for code that asks with no engine running.
constexpr int FallbackScreenWidth = 1280;
constexpr int FallbackScreenHeight = 720;
}  // namespace

// Passing the returned pointer back in later restores the outer engine, so nested engines must end
// in reverse order; null leaves none current.
EngineContext* EngineContext::MakeCurrent(EngineContext* context) {
    EngineContext* previous = CurrentSlot();
    CurrentSlot() = context;
    return previous;
}

EngineContext* EngineContext::CurrentOrNull() { return CurrentSlot(); }

EngineContext& EngineContext::Current() {
    assert(CurrentSlot() && "no engine is running");
    return *CurrentSlot();
}

int Screen::Width() {
    EngineContext* e = EngineContext::CurrentOrNull();
    return e ? e->ScreenWidth() : FallbackScreenWidth;
}
int Screen::Height() {
    EngineContext* e = EngineContext::CurrentOrNull();
    return e ? e->ScreenHeight() : FallbackScreenHeight;
}

}  // namespace eng
