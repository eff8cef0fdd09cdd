// A damaged font file is refused with one line before the glyph baker reads it, and no text is
// drawn, as for a missing font. The damaged copies are made here from the system's DejaVuSans.ttf.
// Text reaches the baker decoded from UTF-8, broken bytes replaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "tests/engine/platform/TempDir.h"

namespace eng::test {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Get32(const Bytes& b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}
uint16_t Get16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] << 8 | b[at + 1]); }
void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<unsigned char>(v >> (24 - 8 * i));
}
void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<unsigned char>(v >> 8);
    b[at + 1] = static_cast<unsigned char>(v);
}

// The directory record of table `tag` (its offset is at +8, its length at +12).
size_t Record(const Bytes& b, const char* tag) {
    for (size_t i = 0, n = Get16(b, 4); i < n; ++i)
        if (std::memcmp(&b[12 + 16 * i], tag, 4) == 0) return 12 + 16 * i;
    ADD_FAILURE() << "the font has no table " << tag;
    return 0;
}
size_t Table(const Bytes& b, const char* tag) { return Get32(b, Record(b, tag) + 8); }

// Where glyph `g`'s outline starts in the file (DejaVuSans keeps long glyph offsets).
size_t GlyphAt(const Bytes& b, uint32_t g) { return Table(b, "glyf") + Get32(b, Table(b, "loca") + 4 * g); }
uint32_t GlyphCount(const Bytes& b) { return Get16(b, Table(b, "maxp") + 4); }

// The first glyph with an outline whose contour count is negative (made of others) or positive.
uint32_t FirstGlyph(const Bytes& b, bool composite) {
    for (uint32_t g = 0; g < GlyphCount(b); ++g) {
        const uint32_t from = Get32(b, Table(b, "loca") + 4 * g), to = Get32(b, Table(b, "loca") + 4 * g + 4);
        const auto contours = static_cast<int16_t>(Get16(b, GlyphAt(b, g)));
        if (to > from && (composite ? contours < 0 : contours > 0)) return g;
    }
    ADD_FAILURE() << "no such glyph";
    return 0;
}

struct Damage {
    const char* name;
    std::function<void(Bytes&)> apply;
    // What the refusal says is wrong; glyph numbers are found in the file and stand for #.
    std::function<std::string(const Bytes& original)> fault;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

std::function<std::string(const Bytes&)> Says(std::string text) {
    return [text](const Bytes&) { return text; };
}

const Damage Damages[] = {
    {"CutInsideTheHeader", [](Bytes& b) { b.resize(8); }, Says("the file is too short for a font")},
    {"CutInsideTheDirectory", [](Bytes& b) { b.resize(100); },
     Says("the table directory runs past the end of the file")},
    // Tables are listed by tag; glyf is the first one that reaches past the middle of the file.
    {"CutInHalf", [](Bytes& b) { b.resize(b.size() / 2); }, Says("table \"glyf\" runs past the end of the file")},
    {"LastByteMissing", [](Bytes& b) { b.pop_back(); }, Says("table \"prep\" runs past the end of the file")},
    {"NotAFontAtAll", [](Bytes& b) { std::memcpy(b.data(), "PK\3\4", 4); }, Says("the file is not a TrueType font")},
    {"TableLengthGarbled", [](Bytes& b) { Put32(b, Record(b, "glyf") + 12, 0x7FFFFFFF); },
     Says("table \"glyf\" runs past the end of the file")},
    {"GlyphOffsetPastItsTable",
     [](Bytes& b) { Put32(b, Table(b, "loca") + 4 * 37, Get32(b, Record(b, "glyf") + 12) + 4); },
     Says("glyph 36 lies outside table \"glyf\"")},
    {"CompositeMadeOfItself",
     [](Bytes& b) {
         const uint32_t g = FirstGlyph(b, true);
         Put16(b, GlyphAt(b, g) + 12, static_cast<uint16_t>(g));
     },
     [](const Bytes& b) { return "glyph " + std::to_string(FirstGlyph(b, true)) + " is made of itself"; }},
    {"ContourCountGarbled", [](Bytes& b) { Put16(b, GlyphAt(b, FirstGlyph(b, false)), 0x7FFF); },
     [](const Bytes& b) { return "glyph " + std::to_string(FirstGlyph(b, false)) + " has contours out of order"; }},
    // The baker sizes a glyph's bitmap from its box, and an inverted one gives a negative size.
    {"BoundingBoxInsideOut", [](Bytes& b) { Put16(b, GlyphAt(b, FirstGlyph(b, false)) + 2, 0x7FFF); },
     [](const Bytes& b) {
         return "glyph " + std::to_string(FirstGlyph(b, false)) + " has a bounding box that ends before it starts";
     }},
    {"NoHorizontalMetrics", [](Bytes& b) { Put16(b, Table(b, "hhea") + 34, 0); },
     Says("table \"hhea\" lists no horizontal metrics")},
    {"CharacterMapEmptied", [](Bytes& b) { Put16(b, Table(b, "cmap") + 2, 0); },
     Says("table \"cmap\" has no Unicode mapping")},
    {"KerningPairsOverrun", [](Bytes& b) { Put16(b, Table(b, "kern") + 10, 0xFFFF); },
     Says("table \"kern\" is too short for what it lists")},
    // The metrics run out first: they are checked before the glyph locations.
    {"GlyphCountAboveTheTables", [](Bytes& b) { Put16(b, Table(b, "maxp") + 4, 0xFFFF); },
     Says("table \"hmtx\" is too short for what it lists")},
};

class FontTest : public testing::Test {
protected:
    FontTest()
        : original(ReadAll(FontCache::FontDir() + "/DejaVuSans.ttf")),
          originalBold(ReadAll(FontCache::FontDir() + "/DejaVuSans-Bold.ttf")) {
        // The damaged copies go to a folder of their own, which the font cache then reads.
        ::setenv("KICKABOUT_FONT_DIR", dir.path.c_str(), 1);
    }

    void WriteFace(const char* file, const Bytes& bytes) {
        std::ofstream(dir / file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Layout gives nothing to draw (and needs no GL for it).
    static void ExpectNoText(FontCache& fonts) {
        TextLayout layout;
        fonts.Layout("Kick-off 1:0", 24, false, Rect{0, 0, 400, 100}, TextAlign::MiddleCenter, false, layout);
        EXPECT_TRUE(layout.quads.empty());
        EXPECT_EQ(layout.texture, 0u);
    }

    // Read before the folder is switched to the scratch one.
    Bytes original;
    Bytes originalBold;
    TempDir dir;
};

class DamagedFontTest : public FontTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedFontTest, IsRefusedWithOneLineAndDrawsNoText) {
    ASSERT_GT(original.size(), 12u) << "DejaVuSans.ttf not found (set KICKABOUT_FONT_DIR)";
    Bytes damaged = original;
    GetParam().apply(damaged);
    WriteFace("DejaVuSans.ttf", damaged);
    WriteFace("DejaVuSans-Bold.ttf", originalBold);

    FontCache fonts;
    std::string error;
    EXPECT_FALSE(fonts.Load(error));
    EXPECT_EQ(error,
              "the font " + (dir / "DejaVuSans.ttf").string() + " is damaged (" + GetParam().fault(original) + ")");
    EXPECT_FALSE(fonts.IsLoaded());
    ExpectNoText(fonts);
    // Nor does the baker itself take it.
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    EXPECT_FALSE(BakeAtlasInMemory(damaged, 24, pixels, width, height));
}

INSTANTIATE_TEST_SUITE_P(Copies, DamagedFontTest, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& d) { return std::string(d.param.name); });

TEST_F(FontTest, TheSystemFacesAreAccepted) {
    ASSERT_GT(original.size(), 12u) << "DejaVuSans.ttf not found (set KICKABOUT_FONT_DIR)";
    WriteFace("DejaVuSans.ttf", original);
    WriteFace("DejaVuSans-Bold.ttf", originalBold);
    Log::ClearCaptured();
    Log::BeginCapture();
    FontCache fonts;
    std::string error;
    EXPECT_TRUE(fonts.Load(error)) << error;
    Log::EndCapture();
    EXPECT_TRUE(fonts.IsLoaded());
    EXPECT_TRUE(Log::CapturedErrors().empty());
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(BakeAtlasInMemory(original, 24, pixels, width, height));
    EXPECT_EQ(pixels.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
}

// An atlas sheds the empty rows under its glyphs in halves: it stays a power of two on both sides
// (so every glyph's coordinates, and so every pixel drawn, are as they were) and its last row
// stays blank, as the row under each glyph is when text is filtered.
TEST_F(FontTest, AnAtlasKeepsOnlyTheRowsItsGlyphsUse) {
    ASSERT_GT(original.size(), 12u) << "DejaVuSans.ttf not found (set KICKABOUT_FONT_DIR)";
    struct Size {
        int px, width, height;
    };
    for (const Size& s : {Size{24, 512, 256}, Size{46, 1024, 512}, Size{72, 1024, 1024}}) {
        std::vector<unsigned char> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(BakeAtlasInMemory(original, s.px, pixels, width, height)) << s.px;
        EXPECT_EQ(width, s.width) << s.px;
        EXPECT_EQ(height, s.height) << s.px;
        ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
        const auto lastRow = pixels.end() - width;
        EXPECT_TRUE(std::all_of(lastRow, pixels.end(), [](unsigned char p) { return p == 0; })) << s.px;
    }
}

TEST_F(FontTest, ADamagedBoldFaceFallsBackToTheRegularOneWithOneLine) {
    ASSERT_GT(original.size(), 12u) << "DejaVuSans.ttf not found (set KICKABOUT_FONT_DIR)";
    WriteFace("DejaVuSans.ttf", original);
    WriteFace("DejaVuSans-Bold.ttf", Bytes(original.begin(), original.begin() + 100));

    Log::ClearCaptured();
    Log::BeginCapture();
    FontCache fonts;
    std::string error;
    EXPECT_TRUE(fonts.Load(error)) << error;
    Log::EndCapture();
    EXPECT_TRUE(fonts.IsLoaded());
    EXPECT_EQ(Log::CapturedErrors(),
              std::vector<std::string>{"Renderer: the font " + (dir / "DejaVuSans-Bold.ttf").string() +
                                       " is damaged (the table directory runs past the end of the file); bold text "
                                       "uses the regular face"});
}

struct Utf8Case {
    const char* name;
    const char* text;
    std::vector<char32_t> expected;
};

class RenderUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(RenderUtf8, DecodesCodePointsAndReplacesBrokenBytes) {
    EXPECT_EQ(DecodeUtf8(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, RenderUtf8,
                         ::testing::Values(Utf8Case{"Ascii", "Go!", {U'G', U'o', U'!'}},
                                           Utf8Case{"TwoBytes",
                                                    "Espa\xc3\xb1"
                                                    "a",
                                                    {U'E', U's', U'p', U'a', 0xF1, U'a'}},
                                           Utf8Case{"ThreeBytes",
                                                    "\xe2\x82\xac"
                                                    "5",
                                                    {0x20AC, U'5'}},
                                           Utf8Case{"FourBytes", "\xf0\x9f\x98\x80", {0x1F600}},
                                           Utf8Case{"CutShort", "a\xc3", {U'a', 0xFFFD}},
                                           Utf8Case{"StrayContinuation", "\x80z", {0xFFFD, U'z'}},
                                           Utf8Case{"BrokenSequence", "\xe2(x", {0xFFFD, U'(', U'x'}}),
                         [](const ::testing::TestParamInfo<Utf8Case>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace eng::test
