// Mip levels made on the CPU against the driver's own: uploaded through the GPU cache and read
// back level by level, they must equal what glGenerateMipmap makes of the same picture, or every
// minified texture would look a little different from before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/GlApi.h"
#include "engine/render/GpuCache.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

std::vector<uint8_t> ReadLevel(unsigned texture, int level, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

TEST_F(RenderOffscreen, MipLevelsMadeOnTheCpuEqualTheSoftwareDriversOwn) {
    const std::string driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Other drivers filter in their own ways; the levels were matched to this one's.
    if (driver.find("llvmpipe") == std::string::npos) GTEST_SKIP() << "not llvmpipe: " << driver;
    struct Size {
        int width, height;
    } sizes[] = {{480, 270}, {1024, 40}, {700, 72}, {96, 64}, {7, 5}, {1, 9}, {513, 3}};
    GpuCache cache;
    RenderStats stats;
    uint32_t seed = 12345;
    for (const Size& s : sizes) {
        Image picture(s.width, s.height);
        for (uint8_t& b : picture.rgba) {
            seed = seed * 1664525u + 1013904223u;
            b = static_cast<uint8_t>(seed >> 24);
        }
        const std::string name = "mips_" + std::to_string(s.width) + "x" + std::to_string(s.height);
        ASSERT_TRUE(TextureLibrary::Add(name, picture));
        const unsigned ours = cache.GetTexture(name, stats);
        ASSERT_NE(ours, 0u);

        GLuint theirs = 0;
        glGenTextures(1, &theirs);
        glBindTexture(GL_TEXTURE_2D, theirs);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, s.width, s.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D);

        int w = s.width, h = s.height;
        for (int level = 0; level < MipLevelCount(s.width, s.height); ++level) {
            EXPECT_EQ(ReadLevel(ours, level, w, h), ReadLevel(theirs, level, w, h))
                << name << " level " << level << " (" << w << "x" << h << ")";
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
        }
        glDeleteTextures(1, &theirs);
    }
}

// Drawn frame after frame, a painted texture is painted and uploaded once; its pixels then go.
TEST_F(RenderOffscreen, APaintedTextureIsUploadedOnceAndPaintedOnce) {
    int paints = 0;
    TextureLibrary::AddFactory("banner", [&] {
        ++paints;
        return Image(64, 16, {0, 0, 1, 1});
    });
    GpuCache cache;
    RenderStats stats;
    const unsigned id = cache.GetTexture("banner", stats);
    ASSERT_NE(id, 0u);
    for (int frame = 0; frame < 3; ++frame) {
        cache.BeginFrame();
        EXPECT_EQ(cache.GetTexture("banner", stats), id);
    }
    EXPECT_EQ(stats.uploads, 1);
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(ReadLevel(id, 0, 64, 16)[2], 255);
}

}  // namespace
}  // namespace eng::test
