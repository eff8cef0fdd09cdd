// The texture library: a texture replaced under its name is uploaded again, a broken image is
// refused with one message and the old one kept, and a picture registered as its painting is
// painted once, at its first lookup. And the mip levels: their sizes, and the blend of each pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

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

TEST(RenderTexture, APaintedPictureLetsGoOfItsPixelsUnlessSomeoneReadsThem) {
    int paints = 0;
    TextureLibrary::AddFactory("board", [&] {
        ++paints;
        return Image(4, 2, {1, 1, 0, 1});
    });
    const uint64_t version = TextureLibrary::Version("board");
    EXPECT_NE(version, 0u);
    EXPECT_EQ(paints, 0);
    ASSERT_NE(TextureLibrary::FindEntry("board").image, nullptr);
    TextureLibrary::LetGoOfPixels("board");
    EXPECT_EQ(TextureLibrary::Version("board"), version);
    EXPECT_EQ(paints, 1);
    // Needed again: painted again, the same picture under the same version.
    const TextureLibrary::Entry again = TextureLibrary::FindEntry("board");
    ASSERT_NE(again.image, nullptr);
    EXPECT_EQ(again.version, version);
    EXPECT_EQ(again.image->GetPixel(3, 1).g, 1.0f);
    EXPECT_EQ(paints, 2);
    // Read through Find, the pixels stay for good.
    const Image* read = TextureLibrary::Find("board");
    TextureLibrary::LetGoOfPixels("board");
    EXPECT_EQ(TextureLibrary::Find("board"), read);
    EXPECT_EQ(paints, 2);
    // An added image has nothing to paint it again with: it keeps its pixels.
    TextureLibrary::Add("plain", Image(2, 2));
    const Image* plain = TextureLibrary::FindEntry("plain").image.get();
    TextureLibrary::LetGoOfPixels("plain");
    EXPECT_EQ(TextureLibrary::FindEntry("plain").image.get(), plain);
    EXPECT_EQ(TextureLibrary::Version("missing"), 0u);
}

TEST(RenderTexture, MipChainsHalveEachSideDownToOnePixel) {
    struct Case {
        int width, height, levels;
    } cases[] = {{1, 1, 1}, {2, 1, 2}, {7, 5, 3}, {1, 9, 4}, {480, 270, 9}, {1024, 40, 11}};
    for (const Case& c : cases) {
        EXPECT_EQ(MipLevelCount(c.width, c.height), c.levels) << c.width << "x" << c.height;
        Image level(c.width, c.height, {1, 1, 1, 1});
        for (int i = 1; i < c.levels; ++i) {
            const Image next = NextMipLevel(level);
            ASSERT_TRUE(next.IsValid());
            EXPECT_EQ(next.width, std::max(1, level.width / 2));
            EXPECT_EQ(next.height, std::max(1, level.height / 2));
            level = next;
        }
        EXPECT_EQ(level.width * level.height, 1) << c.width << "x" << c.height;
    }
    EXPECT_FALSE(NextMipLevel(Image()).IsValid());
}

// Each smaller pixel is the larger picture sampled bilinearly at its centre, with weights in
// 256ths, rounded at each blend.
TEST(RenderTexture, AMipPixelBlendsTheTexelsAroundItsCentre) {
    auto row = [](std::initializer_list<uint8_t> values) {
        Image img(static_cast<int>(values.size()), 1);
        size_t i = 0;
        for (uint8_t v : values) {
            for (int c = 0; c < 4; ++c) img.rgba[i * 4 + static_cast<size_t>(c)] = v;
            ++i;
        }
        return img;
    };
    struct Case {
        Image from;
        std::vector<uint8_t> expected;
    } cases[] = {
        // Even: the plain mean of each pair, halves rounded up.
        {row({0, 255, 10, 13}), {128, 12}},
        // Odd: the middle texel alone.
        {row({7, 99, 200}), {99}},
        // Five into two: a quarter and three quarters of the way between texels.
        {row({0, 100, 200, 40, 240}), {75, 90}},
    };
    for (const Case& c : cases) {
        const Image got = NextMipLevel(c.from);
        ASSERT_EQ(static_cast<size_t>(got.width), c.expected.size());
        for (size_t x = 0; x < c.expected.size(); ++x)
            for (size_t ch = 0; ch < 4; ++ch) EXPECT_EQ(got.rgba[x * 4 + ch], c.expected[x]) << "pixel " << x;
    }
    // Two rows blend the way columns do.
    Image square(2, 2);
    square.rgba = {0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0};
    EXPECT_EQ(NextMipLevel(square).rgba, (std::vector<uint8_t>{128, 128, 128, 128}));
}

}  // namespace
}  // namespace eng::test
