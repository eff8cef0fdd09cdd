// The texture library: a texture replaced under its name is uploaded again, a broken image is
// refused with one message and the old one kept, and a picture registered as its painting is
// painted once, at its first lookup.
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

TEST(RenderTexture, AFactoryPaintsOnceAtTheFirstLookup) {
    int paints = 0;
    TextureLibrary::AddFactory("flag", [&] {
        ++paints;
        return Image(3, 2, {0, 1, 0, 1});
    });
    EXPECT_TRUE(TextureLibrary::Contains("flag"));
    EXPECT_EQ(paints, 0);
    const TextureLibrary::Entry first = TextureLibrary::FindEntry("flag");
    ASSERT_NE(first.image, nullptr);
    EXPECT_EQ(first.image->width, 3);
    EXPECT_EQ(TextureLibrary::Find("flag"), first.image.get());
    EXPECT_EQ(TextureLibrary::FindEntry("flag").version, first.version);
    EXPECT_EQ(paints, 1);

    // Registered again, it is painted afresh and uploaded again.
    TextureLibrary::AddFactory("flag", [&] {
        ++paints;
        return Image(5, 2, {0, 0, 1, 1});
    });
    const TextureLibrary::Entry second = TextureLibrary::FindEntry("flag");
    EXPECT_NE(second.version, first.version);
    EXPECT_EQ(second.image->width, 5);
    EXPECT_EQ(paints, 2);
    // An image added over a pending factory wins, and the factory never runs.
    TextureLibrary::AddFactory("flag", [&] {
        ++paints;
        return Image(1, 1);
    });
    TextureLibrary::Add("flag", Image(7, 1));
    EXPECT_EQ(TextureLibrary::Find("flag")->width, 7);
    EXPECT_EQ(paints, 2);
    TextureLibrary::Remove("flag");
    EXPECT_FALSE(TextureLibrary::Contains("flag"));
}

TEST(RenderTexture, ABrokenPaintingLeavesNoEntryAndIsReportedOnce) {
    Log::BeginCapture(false);
    int paints = 0;
    TextureLibrary::AddFactory("crest", [&] {
        ++paints;
        return Image();
    });
    EXPECT_EQ(TextureLibrary::Find("crest"), nullptr);
    EXPECT_EQ(TextureLibrary::FindEntry("crest").image, nullptr);
    EXPECT_FALSE(TextureLibrary::Contains("crest"));
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(Log::CapturedErrors().size(), 1u);
    EXPECT_TRUE(Log::ContainsError("Texture \"crest\": the image is empty or its pixels do not match its size"));
    Log::EndCapture();
}

TEST(RenderTexture, APaintingMayUseOtherPicturesButNotItself) {
    TextureLibrary::AddFactory("base", [] { return Image(4, 4, {1, 0, 0, 1}); });
    bool sawItself = true;
    TextureLibrary::AddFactory("framed", [&] {
        sawItself = TextureLibrary::Find("framed") != nullptr;
        const Image* base = TextureLibrary::Find("base");
        return base ? Image(base->width + 2, base->height + 2) : Image();
    });
    ASSERT_NE(TextureLibrary::Find("framed"), nullptr);
    EXPECT_EQ(TextureLibrary::Find("framed")->width, 6);
    EXPECT_FALSE(sawItself);
    EXPECT_NE(TextureLibrary::Find("base"), nullptr);
}

}  // namespace
}  // namespace eng::test
