// Voice bookkeeping shared by both backends, and the mixer-library backend behind it.
//
// The mixer library sums the voices in floating point, which does not stop at full scale; the
// post-mix hook then runs the limiter over the sum before it goes to the output, so however many
// loud clips land together, the output never clips. Its conversion to the output's own format
// (16-bit on most sound cards) happens after that.
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

float ClampVolume(float v) {
    // Written so that NaN lands on 0 as well.
    if (!(v > 0)) return 0;
    return v > 1 ? 1 : v;
}

// A clip converted to the device's format, made on the first play of that clip and kept until the
// device closes, or, for a long clip, until nothing plays it any more: the music and the crowd's
// loop take megabytes in the device's format and play for a whole scene, so converting them again
// at the next scene costs little. The key is the clip's address, so the entry also records enough
// of the clip to notice that a different clip now lives there (or that it was refilled).
struct CachedChunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<Uint8> pcm;  // owned here; the chunk only points into it
    const float* data = nullptr;
    size_t size = 0;
    int sampleRate = 0;
    float fingerprint = 0;
};

// Shared by every device, so that an id kept past a device's life never names another's voice.
VoiceId NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next++;
}

float Fingerprint(const AudioClip& clip) {
    // A handful of spread-out samples: cheap, and enough to tell two clips apart in practice.
    float sum = 0;
    size_t n = clip.samples.size();
    for (size_t i = 0; i < 16 && n > 0; ++i) sum += clip.samples[(n - 1) * i / 15] * static_cast<float>(i + 1);
    return sum;
}

// Clips at least this long (in seconds) give their converted copy up when they fall silent.
constexpr double kLongClipSeconds = 4;

}  // namespace

struct AudioDevice::Impl {
    struct Voice {
        VoiceId id = 0;
        int channel = -1;    // mixer channel; -1 on the null backend
        double elapsed = 0;  // real seconds since it started (null backend)
        double length = 0;
        bool loop = false;
        float volume = 1;
        const AudioClip* clip = nullptr;
    };

    bool device = false;
    int deviceRate = 0;
    Uint16 deviceFormat = 0;
    int deviceChannels = 0;
    float listenerVolume = 1;
    // In the order they started, so the front holds the oldest.
    std::vector<Voice> voices;
    std::unordered_map<const AudioClip*, CachedChunk> chunks;
    // Touched only by the audio thread while the device is open.
    std::unique_ptr<PeakLimiter> limiter;

    ~Impl() { Close(); }

    // Runs on the audio thread, with the device locked, over each mixed buffer.
    static void PostMix(void* self, Uint8* stream, int bytes) {
        auto* d = static_cast<Impl*>(self);
        const size_t frameBytes = sizeof(float) * static_cast<size_t>(d->deviceChannels);
        d->limiter->Process(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / frameBytes);
    }

    void Close() {
        voices.clear();
        if (!device) return;
        // The hook goes first: it reaches into this object from the audio thread.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        // Chunks go before the mixer closes; their buffers after the chunks that point into them.
        for (auto& [clip, cached] : chunks) Mix_FreeChunk(cached.chunk);
        chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        limiter.reset();
        device = false;
    }

    bool OpenDevice(std::string& reason) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
            return false;
        }
        // Float samples, whatever the output takes: the library converts after the post-mix.
        if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
            reason = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(MaxVoices);
        const bool queried = Mix_QuerySpec(&deviceRate, &deviceFormat, &deviceChannels) != 0;
        if (!queried || deviceFormat != AUDIO_F32SYS) {
            reason = queried ? "the mixer would not take float samples" : SDL_GetError();
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        limiter = std::make_unique<PeakLimiter>(deviceRate, deviceChannels);
        Mix_SetPostMix(&Impl::PostMix, this);
        device = true;
        return true;
    }

    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        float fingerprint = Fingerprint(clip);
        auto it = chunks.find(&clip);
        if (it != chunks.end()) {
            const CachedChunk& c = it->second;
            if (c.data == clip.samples.data() && c.size == clip.samples.size() && c.sampleRate == clip.sampleRate &&
                c.fingerprint == fingerprint)
                return c.chunk;
            // A different clip at the same address: freeing the chunk also halts it.
            Mix_FreeChunk(c.chunk);
            chunks.erase(it);
        }

        SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, clip.sampleRate, deviceFormat,
                                                     static_cast<Uint8>(deviceChannels), deviceRate);
        if (!stream) return nullptr;
        CachedChunk cached;
        int bytes = static_cast<int>(clip.samples.size() * sizeof(float));
        if (SDL_AudioStreamPut(stream, clip.samples.data(), bytes) == 0 && SDL_AudioStreamFlush(stream) == 0) {
            cached.pcm.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
            int got = SDL_AudioStreamGet(stream, cached.pcm.data(), static_cast<int>(cached.pcm.size()));
            cached.pcm.resize(got > 0 ? static_cast<size_t>(got) : 0);
        }
        SDL_FreeAudioStream(stream);
        if (cached.pcm.empty()) return nullptr;

        cached.chunk = Mix_QuickLoad_RAW(cached.pcm.data(), static_cast<Uint32>(cached.pcm.size()));
        if (!cached.chunk) return nullptr;
        cached.data = clip.samples.data();
        cached.size = clip.samples.size();
        cached.sampleRate = clip.sampleRate;
        cached.fingerprint = fingerprint;
        Mix_Chunk* chunk = cached.chunk;
        // Moving the vector keeps its buffer, so the chunk's pointer stays good.
        chunks.emplace(&clip, std::move(cached));
        return chunk;
    }

    int MixVolume(float volume) const {
        return static_cast<int>(std::lround(volume * listenerVolume * MIX_MAX_VOLUME));
    }

    bool Sounding(const Voice& v) const {
        if (!device) return v.loop || v.elapsed < v.length;
        return Mix_Playing(v.channel) != 0;
    }

    // Drops voices that have finished, so their ids read as stopped and their channels are free.
    void Prune() {
        if (std::erase_if(voices, [this](const Voice& v) { return !Sounding(v); }) > 0) DropSilentLongChunks();
    }

    // Frees the converted copies of long clips no voice plays (their channels have stopped).
    void DropSilentLongChunks() {
        for (auto it = chunks.begin(); it != chunks.end();) {
            const CachedChunk& c = it->second;
            const bool isLong = c.sampleRate > 0 && static_cast<double>(c.size) / c.sampleRate >= kLongClipSeconds;
            const bool playing =
                std::any_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.clip == it->first; });
            if (isLong && !playing) {
                Mix_FreeChunk(c.chunk);
                it = chunks.erase(it);
            } else {
                ++it;
            }
        }
    }

    Voice* Find(VoiceId id) {
        for (Voice& v : voices)
            if (v.id == id) return &v;
        return nullptr;
    }
    const Voice* Find(VoiceId id) const { return const_cast<Impl*>(this)->Find(id); }

    void Remove(VoiceId id) {
        auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
        if (it == voices.end()) return;
        if (device) Mix_HaltChannel(it->channel);
        voices.erase(it);
        DropSilentLongChunks();
    }
};

AudioDevice::AudioDevice() : impl_(std::make_unique<Impl>()) {}
AudioDevice::~AudioDevice() = default;

bool AudioDevice::Open(bool wantDevice) {
    impl_->Close();
    if (!wantDevice) return false;
    std::string reason;
    if (impl_->OpenDevice(reason)) return true;
    if (reason.empty()) reason = "unknown error";
    Log::Write("Audio: no sound device (" + reason + "); the game runs silently.");
    return false;
}

void AudioDevice::Close() { impl_->Close(); }
bool AudioDevice::HasDevice() const { return impl_->device; }

VoiceId AudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    Impl& d = *impl_;
    if (clip.samples.empty() || clip.sampleRate <= 0) return 0;
    d.Prune();
    if (static_cast<int>(d.voices.size()) >= MaxVoices) {
        auto oldest = std::find_if(d.voices.begin(), d.voices.end(), [](const Impl::Voice& v) { return !v.loop; });
        if (oldest == d.voices.end()) return 0;
        d.Remove(oldest->id);
    }

    Impl::Voice v;
    v.id = NextVoiceId();
    v.length = static_cast<double>(clip.samples.size()) / clip.sampleRate;
    v.loop = loop;
    v.volume = ClampVolume(volume);
    v.clip = &clip;
    if (d.device) {
        Mix_Chunk* chunk = d.ChunkFor(clip);
        if (!chunk) return 0;
        v.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (v.channel < 0) return 0;
        Mix_Volume(v.channel, d.MixVolume(v.volume));
    }
    d.voices.push_back(v);
    return v.id;
}

void AudioDevice::Stop(VoiceId voice) {
    if (voice) impl_->Remove(voice);
}

void AudioDevice::StopAll() {
    if (impl_->device) Mix_HaltChannel(-1);
    impl_->voices.clear();
    impl_->DropSilentLongChunks();
}

bool AudioDevice::IsPlaying(VoiceId voice) const {
    const Impl::Voice* v = voice ? impl_->Find(voice) : nullptr;
    return v && impl_->Sounding(*v);
}

int AudioDevice::PlayingCount() const {
    int n = 0;
    for (const auto& v : impl_->voices) n += impl_->Sounding(v) ? 1 : 0;
    return n;
}

void AudioDevice::SetVolume(VoiceId voice, float volume) {
    Impl::Voice* v = voice ? impl_->Find(voice) : nullptr;
    if (!v) return;
    v->volume = ClampVolume(volume);
    if (impl_->device) Mix_Volume(v->channel, impl_->MixVolume(v->volume));
}

void AudioDevice::SetListenerVolume(float volume) {
    Impl& d = *impl_;
    d.listenerVolume = ClampVolume(volume);
    if (!d.device) return;
    for (const auto& v : d.voices) Mix_Volume(v.channel, d.MixVolume(v.volume));
}

float AudioDevice::ListenerVolume() const { return impl_->listenerVolume; }

void AudioDevice::Update(double realSeconds) {
    Impl& d = *impl_;
    if (realSeconds > 0 && std::isfinite(realSeconds))
        for (auto& v : d.voices) v.elapsed += realSeconds;
    d.Prune();
}

}  // namespace eng
