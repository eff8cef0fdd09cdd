// The system's DejaVuSans.ttf, damaged as the input says: cut short, and bytes overwritten inside
// chosen tables. The font check must refuse it, or the glyph baker must read it safely: bake the
// atlas, measure, and kern pairs of any code points, as the renderer does, without GL.
//
// Input: byte 0 odd means "cut the file", at the length bytes 1..3 give (modulo the size). Then
// patches of four bytes each: a table (by its place in the directory, modulo the table count),
// an offset into it (two bytes, modulo its length) and the byte to write there. Whatever is left
// after the last whole patch is read as code points (two bytes each) to kern in pairs.
#include <stb_truetype.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/FontCheck.h"

namespace {

struct TableSpan {
    size_t begin;
    size_t size;
};

struct Original {
    std::vector<unsigned char> bytes;
    std::vector<TableSpan> tables;
};

uint32_t Be32(const std::vector<unsigned char>& d, size_t at) {
    return static_cast<uint32_t>(d[at]) << 24 | static_cast<uint32_t>(d[at + 1]) << 16 |
           static_cast<uint32_t>(d[at + 2]) << 8 | d[at + 3];
}

const Original& Font() {
    static const Original* font = [] {
        auto* o = new Original;
        const std::string path = eng::FontCache::FontDir() + "/DejaVuSans.ttf";
        std::ifstream in(path, std::ios::binary);
        o->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (o->bytes.size() < 12 || eng::FontFault(o->bytes)) {
            std::fprintf(stderr, "kickabout fuzz: %s is missing or not a good font to start from\n", path.c_str());
            std::abort();
        }
        const size_t count = static_cast<size_t>(o->bytes[4]) << 8 | o->bytes[5];
        for (size_t i = 0; i < count; ++i)
            o->tables.push_back({Be32(o->bytes, 12 + 16 * i + 8), Be32(o->bytes, 12 + 16 * i + 12)});
        // The directory itself is a target too.
        o->tables.push_back({0, 12 + 16 * count});
        return o;
    }();
    return *font;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Original& original = Font();
    std::vector<unsigned char> font = original.bytes;
    size_t at = 0;
    if (size >= 4 && (data[0] & 1)) {
        const size_t cut =
            (static_cast<size_t>(data[1]) << 16 | static_cast<size_t>(data[2]) << 8 | data[3]) % font.size();
        font.resize(cut);
    }
    at = size >= 4 ? 4 : size;
    for (; at + 4 <= size; at += 4) {
        // A patch with table byte 0xFF ends the patches; the rest is code points.
        if (data[at] == 0xFF) {
            at += 1;
            break;
        }
        const TableSpan& t = original.tables[data[at] % original.tables.size()];
        if (t.size == 0) continue;
        const size_t offset = t.begin + ((static_cast<size_t>(data[at + 1]) << 8 | data[at + 2]) % t.size);
        if (offset < font.size()) font[offset] = data[at + 3];
    }

    if (eng::FontFault(font)) return 0;
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font.data(), 0)) return 0;

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // Sizes the interface uses, small enough to bake quickly.
    const float pixels = 8.0f + static_cast<float>(size % 41);
    (void)stbtt_ScaleForPixelHeight(&info, pixels);

    // The atlas as the renderer bakes it, minus the upload.
    std::vector<unsigned char> atlas;
    int width = 0, height = 0;
    (void)eng::BakeAtlasInMemory(font, static_cast<int>(pixels), atlas, width, height);

    int previous = 'A';
    for (; at + 2 <= size; at += 2) {
        // Any code point the text decoder can give, up to 21 bits.
        const int cp = (data[at] << 8 | data[at + 1]) * ((data[at] & 0x80) ? 31 : 1);
        (void)stbtt_GetCodepointKernAdvance(&info, previous, cp);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
        previous = cp;
    }
    return 0;
}
