// The audio device: logical voice state without a device, the fall-back to silence, and sound
// that really reaches an output (the library's dummy and disk drivers).
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Vec3.h"

namespace {

using eng::AudioClip;
using eng::AudioDevice;
using eng::Log;
using eng::VoiceId;

// A sine of the given length at 1 kHz sample rate (the null backend only counts samples).
AudioClip Tone(float seconds, int rate = 1000, float frequency = 50, float amplitude = 0.5f) {
    AudioClip clip;
    clip.name = "tone";
    clip.sampleRate = rate;
    int n = static_cast<int>(seconds * static_cast<float>(rate));
    for (int i = 0; i < n; ++i)
        clip.samples.push_back(
            amplitude * std::sin(2 * eng::math::Pi * frequency * static_cast<float>(i) / static_cast<float>(rate)));
    return clip;
}

// Sets (or, with nullptr, removes) an environment variable for one test and puts it back after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// Waits in real time (the device drains in real time) until the voice stops or the time runs out.
bool WaitUntilStopped(AudioDevice& device, VoiceId voice, double maxSeconds) {
    auto start = std::chrono::steady_clock::now();
    while (device.IsPlaying(voice)) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > maxSeconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.Update(0.01);
    }
    return true;
}

TEST(AudioDevice, NullBackendFollowsUpdateTime) {
    Log::BeginCapture();
    Log::ClearCaptured();
    AudioDevice device;
    EXPECT_FALSE(device.Open(false));
    EXPECT_FALSE(device.HasDevice());
    EXPECT_TRUE(Log::Captured().empty()) << "a headless open is not worth a log line";

    AudioClip half = Tone(0.5f);
    VoiceId shot = device.Play(half, 1, false);
    VoiceId loop = device.Play(half, 1, true);
    ASSERT_NE(shot, 0u);
    ASSERT_NE(loop, shot);
    EXPECT_TRUE(device.IsPlaying(shot));

    device.Update(0.3);
    EXPECT_TRUE(device.IsPlaying(shot));
    // Zero, negative and non-finite frame times move nothing.
    device.Update(0);
    device.Update(-5);
    device.Update(std::numeric_limits<double>::quiet_NaN());
    EXPECT_TRUE(device.IsPlaying(shot));
    device.Update(0.21);
    EXPECT_FALSE(device.IsPlaying(shot));
    EXPECT_TRUE(device.IsPlaying(loop));
    EXPECT_EQ(device.PlayingCount(), 1);

    device.Update(100);
    EXPECT_TRUE(device.IsPlaying(loop));
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));

    // Stopping nothing, or a voice long gone, is harmless; an empty clip never sounds.
    device.Stop(0);
    device.Stop(shot);
    EXPECT_FALSE(device.IsPlaying(0));
    EXPECT_EQ(device.Play(AudioClip{}, 1, true), 0u);
    EXPECT_EQ(device.PlayingCount(), 0);
    Log::EndCapture();
}

TEST(AudioDevice, PlayingTheSameClipAgainStartsAnIndependentVoice) {
    AudioDevice device;
    device.Open(false);
    AudioClip clip = Tone(1.0f);
    VoiceId first = device.Play(clip, 1, false);
    device.Update(0.6);
    VoiceId second = device.Play(clip, 1, false);
    device.Update(0.6);
    EXPECT_FALSE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsPlaying(second));
}

TEST(AudioDevice, AFullDeviceGivesUpItsOldestOneShot) {
    AudioDevice device;
    device.Open(false);
    AudioClip clip = Tone(1.0f);
    std::vector<VoiceId> loops;
    for (int i = 0; i < AudioDevice::MaxVoices - 2; ++i) loops.push_back(device.Play(clip, 1, true));
    VoiceId oldShot = device.Play(clip, 1, false);
    VoiceId newShot = device.Play(clip, 1, false);
    ASSERT_EQ(device.PlayingCount(), AudioDevice::MaxVoices);

    VoiceId extra = device.Play(clip, 1, false);
    EXPECT_NE(extra, 0u);
    EXPECT_FALSE(device.IsPlaying(oldShot));
    EXPECT_TRUE(device.IsPlaying(newShot));
    EXPECT_TRUE(device.IsPlaying(extra));
    for (VoiceId v : loops) EXPECT_TRUE(device.IsPlaying(v));

    // With every voice looping there is nothing to give up, and the new sound is dropped.
    device.Stop(newShot);
    device.Stop(extra);
    loops.push_back(device.Play(clip, 1, true));
    loops.push_back(device.Play(clip, 1, true));
    EXPECT_EQ(device.Play(clip, 1, false), 0u);
    EXPECT_EQ(device.PlayingCount(), AudioDevice::MaxVoices);
}

TEST(AudioDevice, ListenerVolumeIsClampedAndKeptAcrossReopening) {
    struct Case {
        float set;
        float read;
    } cases[] = {{0.25f, 0.25f}, {-1, 0}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}, {1, 1}, {0, 0}};
    AudioDevice device;
    EXPECT_EQ(device.ListenerVolume(), 1) << "full volume before anyone sets it";
    for (const Case& c : cases) {
        device.SetListenerVolume(c.set);
        EXPECT_EQ(device.ListenerVolume(), c.read) << "set " << c.set;
    }
    device.SetListenerVolume(0.5f);
    device.Open(false);
    EXPECT_EQ(device.ListenerVolume(), 0.5f);
}

// With no usable output the device says so once and then behaves exactly like the null backend.
class AudioDeviceFallback : public ::testing::TestWithParam<const char*> {};

TEST_P(AudioDeviceFallback, RunsSilentlyWithOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam());
    Log::BeginCapture();
    Log::ClearCaptured();
    AudioDevice device;
    bool opened = device.Open(true);
    Log::EndCapture();
    if (opened && !GetParam()) GTEST_SKIP() << "this machine has a sound card";
    ASSERT_FALSE(opened);
    EXPECT_FALSE(device.HasDevice());
    ASSERT_EQ(Log::Captured().size(), 1u);
    const std::string& line = Log::Captured()[0];
    EXPECT_EQ(line.rfind("Audio: no sound device (", 0), 0u) << line;
    EXPECT_NE(line.find("the game runs silently"), std::string::npos) << line;

    AudioClip clip = Tone(0.2f);
    VoiceId v = device.Play(clip, 1, false);
    EXPECT_TRUE(device.IsPlaying(v));
    device.Update(0.25);
    EXPECT_FALSE(device.IsPlaying(v));
}

std::string DriverCaseName(const ::testing::TestParamInfo<const char*>& param) {
    return param.param ? "MissingDriver" : "DriverUnset";
}
INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceFallback, ::testing::Values(nullptr, "no_such_driver"), DriverCaseName);

TEST(AudioDevice, DummyDriverPlaysInRealTime) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Log::BeginCapture();
    Log::ClearCaptured();
    AudioDevice device;
    ASSERT_TRUE(device.Open(true));
    Log::EndCapture();
    EXPECT_TRUE(Log::Captured().empty());

    AudioClip shot = Tone(0.1f, 22050, 440);
    AudioClip hum = Tone(0.05f, 22050, 220);
    VoiceId loop = device.Play(hum, 0.5f, true);
    VoiceId first = device.Play(shot, 1, false);
    EXPECT_TRUE(device.IsPlaying(first));
    EXPECT_TRUE(WaitUntilStopped(device, first, 2.0));
    // The second play of a clip uses its converted copy and behaves the same.
    VoiceId second = device.Play(shot, 1, false);
    EXPECT_TRUE(device.IsPlaying(second));
    EXPECT_TRUE(WaitUntilStopped(device, second, 2.0));

    EXPECT_TRUE(device.IsPlaying(loop));
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));
}

// A long clip's converted copy goes when nothing plays it any more, never while a voice still
// does (freeing it would silence that voice), and a later play makes it again.
TEST(AudioDevice, ALongLoopKeepsSoundingWhileAnyVoicePlaysItAndPlaysAgainAfterwards) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    AudioDevice device;
    ASSERT_TRUE(device.Open(true));
    const AudioClip music = Tone(6.0f, 22050, 330);
    const VoiceId first = device.Play(music, 1, true);
    const VoiceId second = device.Play(music, 0.5f, true);
    device.Stop(first);
    device.Update(0.01);
    EXPECT_TRUE(device.IsPlaying(second));
    device.StopAll();
    const VoiceId again = device.Play(music, 1, true);
    EXPECT_TRUE(device.IsPlaying(again));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    device.Update(0.05);
    EXPECT_TRUE(device.IsPlaying(again));
}

// The disk driver writes what the device mixes (float, interleaved) to a file. A clip played at
// full voice volume must show up there, scaled by the listener volume.
class AudioDeviceDisk : public ::testing::TestWithParam<float> {};

TEST_P(AudioDeviceDisk, PlayedClipReachesTheOutput) {
    float listener = GetParam();
    std::string path = ::testing::TempDir() + "kickabout_disk_audio_" + std::to_string(getpid()) + "_" +
                       std::to_string(static_cast<int>(listener * 100)) + ".raw";
    std::remove(path.c_str());
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        ScopedEnv file("SDL_DISKAUDIOFILE", path.c_str());
        AudioDevice device;
        ASSERT_TRUE(device.Open(true));
        device.SetListenerVolume(listener);
        AudioClip clip = Tone(0.25f, 22050, 440, 0.8f);
        VoiceId v = device.Play(clip, 1, false);
        ASSERT_NE(v, 0u);
        ASSERT_TRUE(WaitUntilStopped(device, v, 3.0));
        // Let the last mixed buffers reach the file before closing.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        device.Close();
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    ASSERT_GE(samples.size(), 44100u * 2 / 4) << "at least a quarter second of stereo frames";

    float peak = 0;
    size_t loud = 0;
    for (float v : samples) {
        peak = std::max(peak, std::fabs(v));
        if (std::fabs(v) > 0.03f) ++loud;
    }
    // Under the limiter's ceiling, so it passes untouched.
    float expectedPeak = 0.8f * listener;
    EXPECT_NEAR(peak, expectedPeak, expectedPeak * 0.1f);
    // Most of a quarter second of 440 Hz in two channels is well above the noise floor.
    EXPECT_GT(loud, 44100u / 4);
}

std::string VolumeCaseName(const ::testing::TestParamInfo<float>& param) {
    return param.param == 1.0f ? "Full" : "Half";
}
INSTANTIATE_TEST_SUITE_P(ListenerVolume, AudioDeviceDisk, ::testing::Values(1.0f, 0.5f), VolumeCaseName);

}  // namespace
