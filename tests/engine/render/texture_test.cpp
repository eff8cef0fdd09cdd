// The texture library: a texture replaced under its name is uploaded again, a broken image is
// refused with one message and the old one kept.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace eng::test {
namespace {

TEST(RenderTexture, ReplacingATextureGivesItANewVersion) {
    Log::BeginCapture(false);
    EXPECT_TRUE(TextureLibrary::Add("kit", Image(2, 2, {1, 0, 0, 1})));
    const uint64_t v = TextureLibrary::FindEntry("kit").version;
    EXPECT_TRUE(TextureLibrary::Add("kit", Image(4, 4, {0, 0, 1, 1})));
    EXPECT_NE(TextureLibrary::FindEntry("kit").version, v);
    EXPECT_EQ(TextureLibrary::Find("kit")->width, 4);
    Image broken(2, 2);
    broken.rgba.pop_back();
    EXPECT_FALSE(TextureLibrary::Add("kit", broken));
    EXPECT_TRUE(Log::ContainsError("Texture \"kit\": the image is empty or its pixels do not match its size"));
    EXPECT_EQ(TextureLibrary::Find("kit")->width, 4);
    Log::EndCapture();
}

}  // namespace
}  // namespace eng::test
