// What differs between the machines the engine runs on, chosen when the engine is built: the
// desktop (engine/platform/desktop) or the browser (engine/platform/web). Exactly one of the two
// is compiled in; everything above the platform layer asks through App, AtomicFile and these.
#pragma once

#include <functional>
#include <string>

namespace eng::host {

// "the desktop" or "the browser", for log lines that say what this machine lacks.
const char* Name();

// Opens an address App::OpenURL has already checked and returns at once. `failed` runs (on any
// thread) once it is known that the address could not be opened.
void OpenAddress(const std::string& url, std::function<void()> failed);

// Whether work may run on a thread of its own. Where it may not (the browser), jobs run inline.
bool HasThreads();

// rename(2) that fails with EEXIST instead of replacing `to`; -1 with errno ENOSYS where the
// system cannot make it one step.
int RenameNoReplace(const char* from, const char* to);

// Called after every change to the files the engine keeps between runs (a replace, a removal, a
// file moved aside). The browser keeps them only in memory until they are copied to its own
// storage; on the desktop the change is already on disk.
void FilesChanged();

// Says once in the log that this machine lacks a phone facility a simulated service stands in
// for: "The browser has <lacks>: <instead>". The desktop build is where the simulations are at
// home and says nothing.
void NoteMissing(const char* lacks, const char* instead);

}  // namespace eng::host
