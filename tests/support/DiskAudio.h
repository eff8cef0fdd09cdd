// Recording what the audio device really puts out: while one of these lives, a device opened
// with a sound card asked for writes its mixed output (float, interleaved stereo) to a file
// through the audio library's disk driver, in real time. Read it back after the device closes.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace test {

class DiskAudio {
public:
    explicit DiskAudio(const std::string& name)
        : path_(::testing::TempDir() + "kickabout_" + name + "_" + std::to_string(getpid()) + ".raw"),
          driver_(Swap("SDL_AUDIODRIVER", "disk")),
          file_(Swap("SDL_DISKAUDIOFILE", path_.c_str())) {
        std::remove(path_.c_str());
    }
    ~DiskAudio() {
        Restore("SDL_AUDIODRIVER", driver_);
        Restore("SDL_DISKAUDIOFILE", file_);
        std::remove(path_.c_str());
    }
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // Everything written so far (close the device first, so its last buffers are in).
    std::vector<float> Samples() const {
        std::ifstream in(path_, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<float> out(bytes.size() / sizeof(float));
        std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
        return out;
    }

    // Samples at full scale: those a 16-bit output would have to cut off.
    static size_t AtFullScale(const std::vector<float>& s) {
        size_t n = 0;
        for (float v : s) n += std::fabs(v) >= 32767.0f / 32768.0f ? 1 : 0;
        return n;
    }
    static float Peak(const std::vector<float>& s) {
        float peak = 0;
        for (float v : s) peak = std::fmax(peak, std::fabs(v));
        return peak;
    }
    static float Rms(const std::vector<float>& s) {
        double sum = 0;
        for (float v : s) sum += static_cast<double>(v) * v;
        return s.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
    }

private:
    static std::optional<std::string> Swap(const char* name, const char* value) {
        std::optional<std::string> old;
        if (const char* v = std::getenv(name)) old = v;
        setenv(name, value, 1);
        return old;
    }
    static void Restore(const char* name, const std::optional<std::string>& old) {
        if (old) setenv(name, old->c_str(), 1);
        else unsetenv(name);
    }

    std::string path_;
    std::optional<std::string> driver_, file_;
};

}  // namespace test
