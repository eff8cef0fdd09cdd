// Walking a TrueType file the way the glyph baker (stb_truetype) will, with every read checked
// against the table it belongs to. What the baker reads, and so what is checked here:
//   the table directory (the first record of each tag wins, an offset of 0 means absent);
//   head (the glyph location format), maxp (the glyph count), hhea (ascent, descent, the count of
//   full horizontal metrics) and hmtx (every glyph's metrics);
//   loca and glyf: every glyph's outline, its contours, flags and coordinates, and for composite
//   glyphs every component, followed by recursion;
//   cmap: the last Unicode mapping of the list, in one of the formats the baker understands;
//   kern, and GPOS pair adjustments, for kerning.
#include "engine/render/FontCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace eng {

namespace {

// Composite glyphs nest other glyphs and the baker follows them by recursion; fonts nest a few
// levels (an accent on a letter made of parts), the format itself sets no limit.
constexpr int MaxComponentDepth = 8;
// Points one glyph may expand to with all its components: the baker adds them up in an int and
// allocates them at once. A glyph of text needs a few hundred.
constexpr uint64_t MaxGlyphPoints = 1u << 16;
// The baker keeps coordinates in 16 bits; a placed component must land inside them, with room for
// the float rounding of its transform.
constexpr double MaxCoordinate = 32000;

constexpr uint32_t Tag(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<unsigned char>(a)) << 24 |
           static_cast<uint32_t>(static_cast<unsigned char>(b)) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(c)) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(d));
}

struct Fault {
    std::string what;
};

[[noreturn]] void Fail(std::string what) { throw Fault{std::move(what)}; }

// A stretch of the file: the whole file (tag 0), a table or a part of one that runs to the
// table's end, or one glyph's outline. Named only when something is wrong with it.
struct Span {
    uint32_t tag = 0;
    int64_t glyph = -1;
    uint64_t begin = 0;
    uint64_t size = 0;
};

std::string Name(const Span& s) {
    if (s.glyph >= 0) return "glyph " + std::to_string(s.glyph);
    if (s.tag == 0) return "the file";
    std::string name = "table \"";
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((s.tag >> shift) & 0xFF);
        name += c >= 0x20 && c < 0x7F ? c : '?';
    }
    return name + '"';
}

class Reader {
public:
    explicit Reader(std::span<const unsigned char> data) : data_(data) {}

    Span Whole() const { return {0, -1, 0, data_.size()}; }

    void Need(const Span& s, uint64_t at, uint64_t n) const {
        if (at > s.size || n > s.size - at) Fail(Name(s) + " is too short for what it lists");
    }
    uint8_t U8(const Span& s, uint64_t at) const {
        Need(s, at, 1);
        return data_[s.begin + at];
    }
    uint16_t U16(const Span& s, uint64_t at) const {
        Need(s, at, 2);
        return static_cast<uint16_t>(data_[s.begin + at] << 8 | data_[s.begin + at + 1]);
    }
    int16_t S16(const Span& s, uint64_t at) const { return static_cast<int16_t>(U16(s, at)); }
    uint32_t U32(const Span& s, uint64_t at) const { return static_cast<uint32_t>(U16(s, at)) << 16 | U16(s, at + 2); }
    // The part of `parent` from `offset` to its end.
    Span Sub(const Span& parent, uint64_t offset) const {
        if (offset > parent.size) Fail(Name(parent) + " points past its own end");
        return {parent.tag, parent.glyph, parent.begin + offset, parent.size - offset};
    }

private:
    std::span<const unsigned char> data_;
};

class Checker {
public:
    explicit Checker(std::span<const unsigned char> data) : r_(data) {}

    void Run() {
        const Span file = r_.Whole();
        if (file.size < 12) Fail("the file is too short for a font");
        const uint32_t version = r_.U32(file, 0);
        if (version == Tag('O', 'T', 'T', 'O')) Fail("the font has CFF outlines, not TrueType ones");
        if (version == Tag('t', 't', 'c', 'f')) Fail("the file is a font collection, not a single font");
        if (version != 0x00010000 && version != Tag('t', 'r', 'u', 'e')) Fail("the file is not a TrueType font");
        ReadDirectory(file);

        const Span head = Required("head");
        const Span maxp = Required("maxp");
        const Span hhea = Required("hhea");
        const Span hmtx = Required("hmtx");
        const Span loca = Required("loca");
        glyf_ = Required("glyf");
        const Span cmap = Required("cmap");

        longLoca_ = r_.U16(head, 50) == 1;
        if (r_.U16(head, 50) > 1) Fail("table \"head\" names an unknown glyph location format");
        glyphs_ = r_.U16(maxp, 4);
        if (glyphs_ == 0) Fail("the font has no glyphs");
        if (r_.S16(hhea, 4) - r_.S16(hhea, 6) <= 0) Fail("table \"hhea\" has no height between ascent and descent");
        const uint32_t longMetrics = r_.U16(hhea, 34);
        if (longMetrics == 0) Fail("table \"hhea\" lists no horizontal metrics");
        r_.Need(hmtx, 0, 4ull * longMetrics + (glyphs_ > longMetrics ? 2ull * (glyphs_ - longMetrics) : 0));

        loca_ = loca;
        r_.Need(loca_, 0, (longLoca_ ? 4ull : 2ull) * (glyphs_ + 1));
        state_.assign(glyphs_, {});
        for (uint32_t g = 0; g < glyphs_; ++g) Glyph(g, 0);

        CheckCmap(cmap);
        if (const Span* kern = Find("kern")) CheckKern(*kern);
        if (const Span* gpos = Find("GPOS")) CheckGpos(*gpos);
    }

private:
    struct Entry {
        uint32_t tag;
        Span span;
    };
    // Per glyph: how far its components nest below it and how many points it expands to, once
    // known; `busy` while its own components are being walked.
    struct GlyphState {
        bool known = false;
        bool busy = false;
        int height = 0;
        uint64_t points = 0;
        // The largest |coordinate| of its points once its components are placed.
        double reach = 0;
    };

    void ReadDirectory(const Span& file) {
        const uint32_t count = r_.U16(file, 4);
        if (12ull + 16ull * count > file.size) Fail("the table directory runs past the end of the file");
        for (uint32_t i = 0; i < count; ++i) {
            const uint64_t at = 12ull + 16ull * i;
            const uint32_t tag = r_.U32(file, at);
            const uint64_t offset = r_.U32(file, at + 8);
            const uint64_t length = r_.U32(file, at + 12);
            const Span table{tag, -1, offset, length};
            if (offset > file.size || length > file.size - offset) Fail(Name(table) + " runs past the end of the file");
            // The baker takes the first record of a tag, and reads an offset of 0 as no table.
            if (offset != 0 && !FindTag(tag)) tables_.push_back({tag, table});
        }
    }

    const Span* FindTag(uint32_t tag) const {
        for (const Entry& e : tables_)
            if (e.tag == tag) return &e.span;
        return nullptr;
    }
    const Span* Find(const char* tag) const { return FindTag(Tag(tag[0], tag[1], tag[2], tag[3])); }
    Span Required(const char* tag) const {
        const Span* s = Find(tag);
        if (!s) Fail(std::string("the font has no table \"") + tag + "\"");
        return *s;
    }

    static std::string GlyphName(uint32_t g) { return "glyph " + std::to_string(g); }

    // The glyph's bytes in glyf; empty for a glyph without an outline.
    Span GlyphSpan(uint32_t g) const {
        const uint64_t a = longLoca_ ? r_.U32(loca_, 4ull * g) : 2ull * r_.U16(loca_, 2ull * g);
        const uint64_t b = longLoca_ ? r_.U32(loca_, 4ull * g + 4) : 2ull * r_.U16(loca_, 2ull * g + 2);
        if (a > b || b > glyf_.size) Fail(GlyphName(g) + " lies outside table \"glyf\"");
        return {glyf_.tag, g, glyf_.begin + a, b - a};
    }

    // Checks glyph `g`, reached through `depth` composite glyphs.
    const GlyphState& Glyph(uint32_t g, int depth) {
        GlyphState& st = state_[g];
        if (st.busy) Fail(GlyphName(g) + " is made of itself");
        if (st.known) {
            if (depth + st.height > MaxComponentDepth)
                Fail(GlyphName(g) + " nests components more than " + std::to_string(MaxComponentDepth) + " deep");
            return st;
        }
        st.busy = true;
        const Span s = GlyphSpan(g);
        int height = 0;
        uint64_t points = 0;
        double reach = 0;
        if (s.size > 0) {
            // Contour count and bounding box; the baker sizes the glyph's bitmap from the box.
            r_.Need(s, 0, 10);
            const int contours = r_.S16(s, 0);
            if (r_.S16(s, 2) > r_.S16(s, 6) || r_.S16(s, 4) > r_.S16(s, 8))
                Fail(GlyphName(g) + " has a bounding box that ends before it starts");
            if (contours > 0) {
                points = SimpleGlyph(s, static_cast<uint32_t>(contours), reach);
            } else if (contours < 0) {
                if (depth + 1 > MaxComponentDepth)
                    Fail(GlyphName(g) + " nests components more than " + std::to_string(MaxComponentDepth) + " deep");
                uint64_t at = 10;
                for (bool more = true; more;) {
                    const uint16_t flags = r_.U16(s, at);
                    const uint32_t part = r_.U16(s, at + 2);
                    at += 4;
                    // Placing a part by matching points is the one arrangement the baker cannot do.
                    if (!(flags & 0x0002)) Fail(GlyphName(g) + " places a component by matching points");
                    double e = 0, f = 0, a = 1, b = 0, c = 0, d = 1;
                    if (flags & 0x0001) {
                        e = r_.S16(s, at), f = r_.S16(s, at + 2);
                        at += 4;
                    } else {
                        e = static_cast<int8_t>(r_.U8(s, at)), f = static_cast<int8_t>(r_.U8(s, at + 1));
                        at += 2;
                    }
                    auto f2dot14 = [&](uint64_t where) { return r_.S16(s, where) / 16384.0; };
                    if (flags & 0x0008) {
                        a = d = f2dot14(at);
                        at += 2;
                    } else if (flags & 0x0040) {
                        a = f2dot14(at), d = f2dot14(at + 2);
                        at += 4;
                    } else if (flags & 0x0080) {
                        a = f2dot14(at), b = f2dot14(at + 2), c = f2dot14(at + 4), d = f2dot14(at + 6);
                        at += 8;
                    }
                    r_.Need(s, 0, at);
                    if (part >= glyphs_) Fail(GlyphName(g) + " uses a glyph the font does not have");
                    const GlyphState& sub = Glyph(part, depth + 1);
                    // The baker moves the part's points by the matrix, scaled by the length of its
                    // columns, into 16-bit coordinates: a part that would land outside them is refused.
                    const double m = std::sqrt(a * a + b * b), n = std::sqrt(c * c + d * d);
                    const double rx = m * ((std::abs(a) + std::abs(c)) * sub.reach + std::abs(e));
                    const double ry = n * ((std::abs(b) + std::abs(d)) * sub.reach + std::abs(f));
                    if (!(rx <= MaxCoordinate && ry <= MaxCoordinate))
                        Fail(GlyphName(g) + " places a component outside the coordinates a glyph can hold");
                    reach = std::max({reach, rx, ry});
                    height = std::max(height, sub.height + 1);
                    points += sub.points;
                    if (points > MaxGlyphPoints) Fail(GlyphName(g) + " expands to too many points");
                    more = flags & 0x0020;
                }
            }
        }
        GlyphState& done = state_[g];
        done = {true, false, height, points, reach};
        return done;
    }

    // A glyph of its own contours: the points it has, plus the baker's room for closing each.
    uint64_t SimpleGlyph(const Span& s, uint32_t contours, double& reach) {
        int64_t previousEnd = -1;
        int64_t lastStart = 0;
        for (uint32_t c = 0; c < contours; ++c) {
            const int64_t end = r_.U16(s, 10ull + 2ull * c);
            if (end <= previousEnd) Fail(Name(s) + " has contours out of order");
            lastStart = previousEnd + 1;
            previousEnd = end;
        }
        const uint64_t n = static_cast<uint64_t>(previousEnd) + 1;
        uint64_t at = 12ull + 2ull * contours + r_.U16(s, 10ull + 2ull * contours);
        std::vector<uint8_t>& flags = flags_;
        flags.resize(n);
        uint8_t flag = 0;
        uint32_t repeat = 0;
        for (uint64_t i = 0; i < n; ++i) {
            if (repeat == 0) {
                flag = r_.U8(s, at++);
                if (flag & 0x08) repeat = r_.U8(s, at++);
            } else {
                --repeat;
            }
            flags[i] = flag;
        }
        // The coordinates, as the baker adds them up and keeps them: 16 bits each.
        for (int axis = 0; axis < 2; ++axis) {
            const uint8_t shortBit = axis == 0 ? 0x02 : 0x04, sameBit = axis == 0 ? 0x10 : 0x20;
            int32_t v = 0;
            for (uint8_t f : flags) {
                if (f & shortBit) {
                    const int32_t dv = r_.U8(s, at++);
                    v += (f & sameBit) ? dv : -dv;
                } else if (!(f & sameBit)) {
                    v += r_.S16(s, at);
                    at += 2;
                }
                reach = std::max(reach, std::abs(static_cast<double>(static_cast<int16_t>(v))));
            }
        }
        r_.Need(s, 0, at);
        // A contour that starts off the curve borrows the point after it; the last point has none.
        if (static_cast<uint64_t>(lastStart) == n - 1 && !(flags[n - 1] & 0x01))
            Fail(Name(s) + " ends with a contour of one point off the curve");
        return n + 2ull * contours;
    }

    void CheckGlyphIndex(uint64_t g, const char* where) const {
        if (g >= glyphs_) Fail(std::string("table \"cmap\" maps ") + where + " to a glyph the font does not have");
    }

    void CheckCmap(const Span& cmap) {
        const uint32_t count = r_.U16(cmap, 2);
        r_.Need(cmap, 4, 8ull * count);
        // The baker keeps the last Unicode mapping it recognises.
        const Span* chosen = nullptr;
        Span sub;
        for (uint32_t i = 0; i < count; ++i) {
            const uint64_t at = 4ull + 8ull * i;
            const uint16_t platform = r_.U16(cmap, at);
            const uint16_t encoding = r_.U16(cmap, at + 2);
            if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) {
                sub = r_.Sub(cmap, r_.U32(cmap, at + 4));
                chosen = &sub;
            }
        }
        if (!chosen) Fail("table \"cmap\" has no Unicode mapping");
        const uint16_t format = r_.U16(sub, 0);
        switch (format) {
            case 0: {
                const uint32_t bytes = r_.U16(sub, 2);
                for (uint32_t i = 0; i + 6 < bytes; ++i) CheckGlyphIndex(r_.U8(sub, 6ull + i), "a character");
                break;
            }
            case 6: {
                const uint32_t entries = r_.U16(sub, 8);
                for (uint32_t i = 0; i < entries; ++i) CheckGlyphIndex(r_.U16(sub, 10ull + 2ull * i), "a character");
                break;
            }
            case 4: CheckSegments(sub); break;
            case 12:
            case 13: {
                const uint64_t groups = r_.U32(sub, 12);
                r_.Need(sub, 16, 12 * groups);
                for (uint64_t i = 0; i < groups; ++i) {
                    const uint64_t first = r_.U32(sub, 16 + 12 * i);
                    const uint64_t last = r_.U32(sub, 20 + 12 * i);
                    const uint64_t glyph = r_.U32(sub, 24 + 12 * i);
                    if (first > last) Fail("table \"cmap\" has a character range that ends before it starts");
                    CheckGlyphIndex(format == 12 ? glyph + (last - first) : glyph, "a character range");
                }
                break;
            }
            default:
                Fail("table \"cmap\" maps characters in format " + std::to_string(format) + ", which is not supported");
        }
    }

    // Format 4: segments of the Basic Multilingual Plane, found by a binary search whose steps
    // the file itself gives; they must be the ones its segment count implies.
    void CheckSegments(const Span& sub) {
        const uint32_t segCountX2 = r_.U16(sub, 6);
        const uint32_t segments = segCountX2 / 2;
        if (segments == 0 || segCountX2 % 2 != 0) Fail("table \"cmap\" has a malformed segment count");
        uint32_t power = 1;
        int log2 = 0;
        while (power * 2 <= segments) {
            power *= 2;
            ++log2;
        }
        if (r_.U16(sub, 8) != 2 * power || r_.U16(sub, 10) != log2 || r_.U16(sub, 12) != segCountX2 - 2 * power)
            Fail("table \"cmap\" has search steps that do not match its segments");
        r_.Need(sub, 14, 4ull * segCountX2 + 2);
        int64_t previousLast = -1;
        for (uint32_t k = 0; k < segments; ++k) {
            const uint32_t last = r_.U16(sub, 14ull + 2ull * k);
            const uint32_t first = r_.U16(sub, 16ull + segCountX2 + 2ull * k);
            const uint16_t delta = r_.U16(sub, 16ull + 2ull * segCountX2 + 2ull * k);
            const uint64_t rangeAt = 16ull + 3ull * segCountX2 + 2ull * k;
            const uint32_t rangeOffset = r_.U16(sub, rangeAt);
            if (first > last || static_cast<int64_t>(last) <= previousLast)
                Fail("table \"cmap\" has character segments out of order");
            previousLast = last;
            for (uint32_t cp = first; cp <= last; ++cp) {
                // The baker returns the array's entry as it stands, without the delta.
                const uint32_t glyph = rangeOffset == 0 ? ((cp + delta) & 0xFFFF)
                                                        : r_.U16(sub, rangeAt + rangeOffset + 2ull * (cp - first));
                CheckGlyphIndex(glyph, "a character");
            }
        }
    }

    void CheckKern(const Span& kern) {
        if (r_.U16(kern, 2) < 1 || r_.U16(kern, 8) != 1) return;
        r_.Need(kern, 18, 6ull * r_.U16(kern, 10));
    }

    // The highest index a coverage table can give, or -1 when it gives none.
    int64_t CoverageTop(const Span& coverage) const {
        const uint16_t format = r_.U16(coverage, 0);
        const uint32_t count = format == 1 || format == 2 ? r_.U16(coverage, 2) : 0;
        if (format == 1) {
            r_.Need(coverage, 4, 2ull * count);
            return static_cast<int64_t>(count) - 1;
        }
        int64_t top = -1;
        if (format == 2) {
            r_.Need(coverage, 4, 6ull * count);
            for (uint32_t i = 0; i < count; ++i) {
                const int64_t first = r_.U16(coverage, 4ull + 6 * i);
                const int64_t last = r_.U16(coverage, 6ull + 6 * i);
                if (first <= last) top = std::max(top, r_.U16(coverage, 8ull + 6 * i) + last - first);
            }
        }
        return top;
    }

    void CheckClassDef(const Span& def) const {
        const uint16_t format = r_.U16(def, 0);
        if (format == 1) r_.Need(def, 6, 2ull * r_.U16(def, 4));
        if (format == 2) r_.Need(def, 4, 6ull * r_.U16(def, 2));
    }

    // Pair adjustments (lookup type 2) in the two forms the baker reads: pairs listed per first
    // glyph, and a matrix of glyph classes. It reads a pair set's offset before it checks the
    // index against the count of sets, so the coverage may not run past them.
    void CheckGpos(const Span& gpos) {
        if (r_.U16(gpos, 0) != 1 || r_.U16(gpos, 2) != 0) return;
        const Span list = r_.Sub(gpos, r_.U16(gpos, 8));
        const uint32_t lookups = r_.U16(list, 0);
        for (uint32_t i = 0; i < lookups; ++i) {
            const Span lookup = r_.Sub(list, r_.U16(list, 2ull + 2ull * i));
            const uint16_t type = r_.U16(lookup, 0);
            const uint32_t subtables = r_.U16(lookup, 4);
            if (type != 2) continue;
            for (uint32_t k = 0; k < subtables; ++k) {
                const Span sub = r_.Sub(lookup, r_.U16(lookup, 6ull + 2ull * k));
                const uint16_t format = r_.U16(sub, 0);
                const int64_t top = CoverageTop(r_.Sub(sub, r_.U16(sub, 2)));
                if (top < 0 || (format != 1 && format != 2)) continue;
                if (r_.U16(sub, 4) != 4 || r_.U16(sub, 6) != 0) continue;
                if (format == 1) {
                    const uint32_t sets = r_.U16(sub, 8);
                    if (top >= sets) Fail("table \"GPOS\" covers more glyphs than it has pair sets for");
                    for (uint32_t s = 0; s < sets; ++s) {
                        const Span set = r_.Sub(sub, r_.U16(sub, 10ull + 2ull * s));
                        r_.Need(set, 2, 4ull * r_.U16(set, 0));
                    }
                } else {
                    CheckClassDef(r_.Sub(sub, r_.U16(sub, 8)));
                    CheckClassDef(r_.Sub(sub, r_.U16(sub, 10)));
                    r_.Need(sub, 16, 2ull * r_.U16(sub, 12) * r_.U16(sub, 14));
                }
            }
        }
    }

    Reader r_;
    std::vector<Entry> tables_;
    Span glyf_;
    Span loca_;
    bool longLoca_ = false;
    uint32_t glyphs_ = 0;
    std::vector<GlyphState> state_;
    // One glyph's point flags at a time.
    std::vector<uint8_t> flags_;
};

}  // namespace

std::optional<std::string> FontFault(std::span<const unsigned char> font) {
    try {
        Checker(font).Run();
    } catch (const Fault& f) {
        return f.what;
    }
    return std::nullopt;
}

}  // namespace eng
