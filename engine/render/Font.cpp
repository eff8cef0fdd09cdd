// Baking glyph atlases with stb_truetype and laying text out.
#include "engine/render/Font.h"

#include <stb_truetype.h>
#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/FontCheck.h"

namespace eng {

namespace {

// Latin text with the punctuation a scoreboard or a menu uses.
struct CodeRange {
    char32_t first;
    int count;
};
constexpr CodeRange kRanges[] = {{32, 95}, {160, 224}, {0x2010, 24}, {0x20AC, 1}, {0xFFFD, 1}};
constexpr char32_t kReplacement = 0xFFFD;
// Atlases kept at once; a window being resized asks for many sizes in a row.
constexpr size_t kMaxAtlases = 24;

int GlyphIndex(char32_t cp) {
    int base = 0;
    for (const CodeRange& r : kRanges) {
        if (cp >= r.first && cp < r.first + static_cast<char32_t>(r.count))
            return base + static_cast<int>(cp - r.first);
        base += r.count;
    }
    return -1;
}

constexpr int TotalGlyphs() {
    int n = 0;
    for (const CodeRange& r : kRanges) n += r.count;
    return n;
}

bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
    // Read at its own size: a face is kept for the whole run, and a vector grown a byte at a time
    // would keep up to twice the file.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size <= 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(out.data()), size);
    return static_cast<std::streamoff>(in.gcount()) == size;
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

// Sizes are baked exactly up to 48 px and in steps of 4 px above, so a window dragged to a new
// size does not bake an atlas per frame; the quads are scaled by the small remainder.
int BakeSize(float px) {
    const int p = static_cast<int>(std::lround(px));
    if (p <= 48) return std::max(p, 4);
    return std::min(((p + 2) / 4) * 4, 256);
}

// The packer fills rows from the top, so a large size often leaves the lower half of its atlas
// empty. Halving the height while every glyph and the blank row under it stays inside keeps the
// texture a power of two, so each glyph's texture coordinates, and so every pixel drawn, stay
// exactly as they were.
void CropToUsedRows(const std::vector<stbtt_packedchar>& chars, std::vector<unsigned char>& pixels, int w, int& h) {
    int used = 0;
    for (const stbtt_packedchar& c : chars) used = std::max(used, static_cast<int>(c.y1) + 1);
    while (h > 1 && used <= h / 2) h /= 2;
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
}

// Packs every glyph of kRanges at `px` into one-channel `pixels` of w × h, starting from a guess
// from the glyph count and doubling until everything fits, then dropping unused rows.
bool PackAtlas(const unsigned char* font, int px, std::vector<stbtt_packedchar>& chars,
               std::vector<unsigned char>& pixels, int& w, int& h) {
    const int n = TotalGlyphs();
    chars.assign(static_cast<size_t>(n), stbtt_packedchar{});
    const double area = static_cast<double>(n) * (px + 2) * (px + 2) * 0.55;
    int side = 64;
    while (static_cast<double>(side) * side < area) side *= 2;
    w = side;
    h = side;
    for (;;) {
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        stbtt_pack_context ctx;
        if (!stbtt_PackBegin(&ctx, pixels.data(), w, h, 0, 1, nullptr)) return false;
        // One range per call: the packer lends a range's code points that the font lacks the
        // box of the first one it met, found by its index in that range, and a later range of
        // the same call would read that index in its own, shorter, array.
        bool ok = true;
        int base = 0;
        for (const CodeRange& r : kRanges) {
            stbtt_pack_range range{};
            range.font_size = static_cast<float>(px);
            range.first_unicode_codepoint_in_range = static_cast<int>(r.first);
            range.num_chars = r.count;
            range.chardata_for_range = &chars[static_cast<size_t>(base)];
            base += r.count;
            ok = ok && stbtt_PackFontRanges(&ctx, font, 0, &range, 1) != 0;
        }
        stbtt_PackEnd(&ctx);
        if (ok) {
            CropToUsedRows(chars, pixels, w, h);
            return true;
        }
        if (h >= 4096) return false;
        if (h == w) h *= 2;
        else w *= 2;
    }
}

}  // namespace

bool BakeAtlasInMemory(std::span<const unsigned char> font, int pixelSize, std::vector<unsigned char>& pixels,
                       int& width, int& height) {
    if (FontFault(font)) return false;
    std::vector<stbtt_packedchar> chars;
    return PackAtlas(font.data(), BakeSize(static_cast<float>(pixelSize)), chars, pixels, width, height);
}

std::vector<char32_t> DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const size_t at = i + static_cast<size_t>(k);
            if (at >= s.size() || (static_cast<unsigned char>(s[at]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[at]) & 0x3F);
        }
        if (!ok) {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

struct FontCache::Impl {
    struct Face {
        std::vector<unsigned char> data;
        stbtt_fontinfo info{};
        bool loaded = false;
    };
    struct Atlas {
        GLuint texture = 0;
        int width = 0, height = 0;
        float ascent = 0, descent = 0, lineGap = 0, scale = 0;
        std::vector<stbtt_packedchar> chars;
        uint64_t lastUse = 0;
    };

    Face faces[2];                                 // regular, bold
    std::map<std::pair<int, int>, Atlas> atlases;  // (bold, px)
    uint64_t useCounter = 0;

    Face& FaceFor(bool bold) { return bold && faces[1].loaded ? faces[1] : faces[0]; }

    Atlas* Get(bool bold, int px) {
        const std::pair<int, int> key{bold && faces[1].loaded ? 1 : 0, px};
        auto it = atlases.find(key);
        if (it != atlases.end()) {
            it->second.lastUse = ++useCounter;
            return &it->second;
        }
        if (atlases.size() >= kMaxAtlases) {
            auto oldest = std::min_element(atlases.begin(), atlases.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
            glDeleteTextures(1, &oldest->second.texture);
            atlases.erase(oldest);
        }
        Atlas a;
        if (!Bake(FaceFor(bold), px, a)) return nullptr;
        a.lastUse = ++useCounter;
        return &atlases.emplace(key, std::move(a)).first->second;
    }

    static bool Bake(Face& face, int px, Atlas& a) {
        int w = 0, h = 0;
        std::vector<unsigned char> pixels;
        if (!PackAtlas(face.data.data(), px, a.chars, pixels, w, h)) return false;
        int ascent = 0, descent = 0, lineGap = 0;
        stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &lineGap);
        a.scale = stbtt_ScaleForPixelHeight(&face.info, static_cast<float>(px));
        a.ascent = static_cast<float>(ascent) * a.scale;
        a.descent = static_cast<float>(descent) * a.scale;
        a.lineGap = static_cast<float>(lineGap) * a.scale;
        a.width = w;
        a.height = h;
        glGenTextures(1, &a.texture);
        glBindTexture(GL_TEXTURE_2D, a.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        return true;
    }
};

FontCache::FontCache() : impl_(std::make_unique<Impl>()) {}
FontCache::~FontCache() = default;

std::string FontCache::FontDir() {
    if (const char* dir = std::getenv("KICKABOUT_FONT_DIR"); dir && *dir) return dir;
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
                            "/usr/local/share/fonts", "/usr/share/fonts/truetype"})
        if (FileExists(std::string(dir) + "/DejaVuSans.ttf")) return dir;
    return "/usr/share/fonts/truetype/dejavu";
}

bool FontCache::Load(std::string& error) {
    const std::string dir = FontDir();
    const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        Impl::Face& f = impl_->faces[i];
        const std::string path = dir + "/" + files[i];
        f.loaded = false;
        if (!ReadFile(path, f.data)) {
            if (i == 0) {
                error =
                    "cannot read the font " + path + " (set KICKABOUT_FONT_DIR to a folder holding " + files[0] + ")";
                return false;
            }
            continue;
        }
        // The baker trusts the file completely, so a damaged one is refused before it sees it.
        std::optional<std::string> fault = FontFault(f.data);
        if (!fault && stbtt_InitFont(&f.info, f.data.data(), 0) == 0) fault = "the font's tables cannot be read";
        if (fault) {
            f.data.clear();
            const std::string line = "the font " + path + " is damaged (" + *fault + ")";
            if (i == 0) {
                error = line;
                return false;
            }
            // As for a missing bold face, bold text then uses the regular one.
            Log::Error("Renderer: " + line + "; bold text uses the regular face");
            continue;
        }
        f.loaded = true;
    }
    return true;
}

bool FontCache::IsLoaded() const { return impl_->faces[0].loaded; }

void FontCache::ReleaseGl() {
    for (auto& [key, a] : impl_->atlases) glDeleteTextures(1, &a.texture);
    impl_->atlases.clear();
}

void FontCache::Layout(std::string_view text, float pixelSize, bool bold, const Rect& rect, TextAlign align, bool wrap,
                       TextLayout& out) {
    out.quads.clear();
    out.texture = 0;
    out.size = {};
    if (!IsLoaded() || text.empty() || !(pixelSize > 0.5f)) return;
    const int bakePx = BakeSize(pixelSize);
    Impl::Atlas* atlas = impl_->Get(bold, bakePx);
    if (!atlas) return;
    out.texture = atlas->texture;
    const stbtt_fontinfo& info = impl_->FaceFor(bold).info;
    // Everything below is in the atlas's pixels, then scaled to the size asked for.
    const float k = pixelSize / static_cast<float>(bakePx);
    const float maxWidth = wrap ? rect.width / k : 1e30f;

    const std::vector<char32_t> cps = DecodeUtf8(text);
    auto glyph = [&](char32_t cp) {
        int g = GlyphIndex(cp);
        return g >= 0 ? g : GlyphIndex(kReplacement);
    };
    auto advance = [&](char32_t cp) { return atlas->chars[static_cast<size_t>(glyph(cp))].xadvance; };
    auto kern = [&](char32_t a, char32_t b) {
        return static_cast<float>(stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b))) *
               atlas->scale;
    };

    // Break into lines: explicit breaks, then words that would cross the right edge.
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t lineStart = 0;
    float width = 0;
    size_t lastSpace = std::string::npos;
    float widthAtSpace = 0;
    for (size_t i = 0; i <= cps.size(); ++i) {
        if (i == cps.size() || cps[i] == U'\n') {
            lines.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0;
            lastSpace = std::string::npos;
            continue;
        }
        const float step = advance(cps[i]) + (i > lineStart ? kern(cps[i - 1], cps[i]) : 0);
        if (cps[i] == U' ') {
            lastSpace = i;
            widthAtSpace = width;
        }
        if (cps[i] != U' ' && width + step > maxWidth && i > lineStart) {
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                lines.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
            } else {
                lines.push_back({lineStart, i, width});
                lineStart = i;
            }
            // Re-measure what moved to the new line.
            width = 0;
            for (size_t j = lineStart; j < i; ++j)
                width += advance(cps[j]) + (j > lineStart ? kern(cps[j - 1], cps[j]) : 0);
            lastSpace = std::string::npos;
            width += advance(cps[i]) + (i > lineStart ? kern(cps[i - 1], cps[i]) : 0);
            continue;
        }
        width += step;
    }

    const float lineHeight = atlas->ascent - atlas->descent + atlas->lineGap;
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight - atlas->lineGap;
    float blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width);
    out.size = {blockWidth * k, blockHeight * k};

    const int col = static_cast<int>(align) % 3;  // left, centre, right
    const int row = static_cast<int>(align) / 3;  // upper, middle, lower
    float top = rect.y;
    if (row == 1) top = rect.y + (rect.height - blockHeight * k) * 0.5f;
    if (row == 2) top = rect.y + rect.height - blockHeight * k;

    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        float left = rect.x;
        if (col == 1) left = rect.x + (rect.width - l.width * k) * 0.5f;
        if (col == 2) left = rect.x + rect.width - l.width * k;
        // Whole pixels keep the glyphs as sharp as they were baked.
        const float ox = std::round(left);
        const float oy = std::round(top + (static_cast<float>(li) * lineHeight + atlas->ascent) * k);
        float x = 0, y = 0;
        for (size_t i = l.begin; i < l.end; ++i) {
            if (i > l.begin) x += kern(cps[i - 1], cps[i]);
            stbtt_aligned_quad q;
            stbtt_GetPackedQuad(atlas->chars.data(), atlas->width, atlas->height, glyph(cps[i]), &x, &y, &q, 1);
            if (q.x1 <= q.x0) continue;  // a space
            out.quads.push_back({ox + q.x0 * k, oy + q.y0 * k, ox + q.x1 * k, oy + q.y1 * k, q.s0, q.t0, q.s1, q.t1});
        }
    }
}

}  // namespace eng
