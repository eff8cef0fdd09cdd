// Sound clips: mono float samples with a name, and the process-wide library the game fills at boot.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    // Mono, each sample in -1..1.
    std::vector<float> samples;

    // Seconds of sound; 0 for an empty clip or a bad rate.
    float Length() const;
};

// Every clip the game can play by name. Clips live from Add until Clear (or the end of the
// process); a pointer from Find stays valid that long, also when a clip of the same name is added
// again (its contents are replaced in place).
//
// A clip can also be registered as the function that makes it (synthesis takes a while): it is
// made by the background thread MakePendingInBackground starts, or at the first Find of its
// name, whichever comes first. Only the thread that calls the library ever sees a clip; the
// background thread hands its finished clips over through the library.
class AudioClips {
public:
    using Maker = std::function<AudioClip()>;

    static void Add(AudioClip clip);
    // Adds or replaces with the clip `make` returns, which takes this name whatever it says.
    static void AddMaker(std::string name, Maker make);
    // Starts one thread that makes every clip still to be made, in the order they were added,
    // and returns at once. A Find of a clip the thread is making waits for it; of one it has not
    // reached yet, makes that one itself. Where there are no threads (the browser) it does
    // nothing: every clip is made when first found.
    static void MakePendingInBackground();
    // Makes a pending clip first (or waits for the background thread to finish it).
    static const AudioClip* Find(std::string_view name);
    // Waits for the background thread, then drops every clip.
    static void Clear();
    static std::vector<std::string> Names();
};

}  // namespace eng
