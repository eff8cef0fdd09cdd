// Reading a flag description into layers and painting them with four samples a pixel.
#include "game/presentation/art/FlagPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <vector>

#include "game/presentation/art/MeshKit.h"

namespace game {

namespace art {

using eng::Color;

namespace {

// Turns a flag description, layers separated by '|', into a picture. PaintFlag cuts the text and
// hands each part to ParseLayer, which checks it against a table of layer words and fills a Layer.
// Star corners follow once the picture's aspect is known. Each sample point then goes through
// Sample layer by layer in written order, and the last colour returned wins, so later layers cover
// earlier ones. Disc and star centres are fractions of the flag while their radii are in flag
// heights, which keeps them round at any aspect.
enum class Kind {
    H,
    V,
    Stripes,
    Canton,
    Disc,
    Split,
    Crescent,
    Star,
    Plus,
    Cross,
    Nordic,
    Saltire,
    Diamond,
    Band,
    Triangle,
    Bar,
    Checks,
    Poly
};

// One parsed layer. Entries of colors and weights pair up by index, total is the sum of the
// weights, and a, b and c stay 0 where the kind takes fewer numbers.
struct Layer {
    Kind kind = Kind::H;
    std::vector<Color> colors;
    std::vector<float> weights;
    float a = 0, b = 0, c = 0;  // the kind's numbers, in the order written
    float total = 0;
    // A star's ten corners (outer and inner alternately), in heights, worked out once.
    float starX[10] = {}, starY[10] = {};
    // A polygon's corners as fractions of the flag, and the box around them.
    std::vector<float> polyX, polyY;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Reads "#rrggbb" with an optional weight: "#ffffff*2" is white with weight 2, and without a star
// the weight is 1. On false, out and weight may already have been changed.
bool ParseColor(const std::string& token, Color& out, float& weight) {
    weight = 1;
    std::string hex = token;
    const size_t star = token.find('*');
    if (star != std::string::npos) {
        hex = token.substr(0, star);
        char* end = nullptr;
        weight = std::strtof(token.c_str() + star + 1, &end);
        if (!end || *end != '\0' || weight <= 0) return false;
    }
    if (hex.size() != 7 || hex[0] != '#') return false;
    out = Hex(hex.c_str());
    // Pure magenta is accepted only when the text spells it exactly as "#ff00ff"; from any other
    // text it counts as a failed read.
    return !(out.r == 1 && out.g == 0 && out.b == 1 && hex != "#ff00ff");
}

// The whole token must be used up, so "0.5x" fails. An empty token needs its own test, as strtof
// stops at its end at once.
bool ParseNumber(const std::string& token, float& out) {
    char* end = nullptr;
    out = std::strtof(token.c_str(), &end);
    return end && *end == '\0' && !token.empty();
}

// Expects the layer word, then its colours, then its numbers, split at white space. On failure
// error holds only the reason; PaintFlag puts the flag's text in front.
std::optional<Layer> ParseLayer(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::vector<std::string> tok;
    for (std::string t; in >> t;) tok.push_back(t);
    if (tok.empty()) {
        error = "an empty layer";
        return std::nullopt;
    }
    struct Shape {
        const char* word;
        Kind kind;
        int colors;   // -1: one or more
        int numbers;  // -1: x y pairs, three or more
    };
    // Sample reads colors[0] and colors[1] without checking, relying on these counts. A fixed
    // count of numbers can be three at most, since they land in a, b and c.
    static const Shape shapes[] = {
        {"h", Kind::H, -1, 0},
        {"v", Kind::V, -1, 0},
        {"stripes", Kind::Stripes, 2, 1},
        {"canton", Kind::Canton, 1, 2},
        {"disc", Kind::Disc, 1, 3},
        {"split", Kind::Split, 2, 3},
        {"crescent", Kind::Crescent, 1, 3},
        {"star", Kind::Star, 1, 3},
        {"plus", Kind::Plus, 1, 1},
        {"cross", Kind::Cross, 1, 1},
        {"nordic", Kind::Nordic, 1, 1},
        {"saltire", Kind::Saltire, 1, 1},
        {"diamond", Kind::Diamond, 1, 0},
        {"band", Kind::Band, 1, 1},
        {"triangle", Kind::Triangle, 1, 1},
        {"bar", Kind::Bar, 1, 2},
        {"checks", Kind::Checks, 2, 3},
        {"poly", Kind::Poly, 1, -1},
    };
    const Shape* shape = nullptr;
    for (const Shape& s : shapes)
        if (tok[0] == s.word) shape = &s;
    if (!shape) {
        error = "unknown layer \"" + tok[0] + "\"";
        return std::nullopt;
    }
    Layer layer;
    layer.kind = shape->kind;
    // With -1 every token after the word is a colour, so such a layer has no room for numbers.
    const size_t colorCount = shape->colors < 0 ? tok.size() - 1 : static_cast<size_t>(shape->colors);
    const bool pairs = shape->numbers < 0;
    // The min keeps the unsigned subtraction from wrapping: "poly" alone gives 1 - 1 = 0 numbers,
    // which the check below refuses.
    const size_t numberCount =
        pairs ? tok.size() - std::min(tok.size(), 1 + colorCount) : static_cast<size_t>(shape->numbers);
    const bool countsRight = pairs ? tok.size() > 1 + colorCount && numberCount % 2 == 0 && numberCount >= 6
                                   : tok.size() == 1 + colorCount + numberCount;
    // A bare "h" passes the count, 1 = 1 + 0 + 0, so the colour test must catch it; otherwise
    // Sample would call back() on an empty list.
    if (!countsRight || colorCount == 0) {
        auto count = [](int n, const char* one, const char* many) {
            return std::to_string(n) + " " + (n == 1 ? one : many);
        };
        error = "\"" + tok[0] + "\" takes " +
                (shape->colors < 0 ? std::string("one or more colours") : count(shape->colors, "colour", "colours")) +
                " and " +
                (pairs ? std::string("three or more x y corners") : count(shape->numbers, "number", "numbers"));
        return std::nullopt;
    }
    for (size_t i = 0; i < colorCount; ++i) {
        Color c;
        float w = 1;
        if (!ParseColor(tok[1 + i], c, w)) {
            error = "\"" + tok[1 + i] + "\" is not a colour";
            return std::nullopt;
        }
        layer.colors.push_back(c);
        layer.weights.push_back(w);
        layer.total += w;
    }
    std::vector<float> numbers(numberCount);
    for (size_t i = 0; i < numberCount; ++i)
        if (!ParseNumber(tok[1 + colorCount + i], numbers[i])) {
            error = "\"" + tok[1 + colorCount + i] + "\" is not a number";
            return std::nullopt;
        }
    if (pairs) {
        for (size_t i = 0; i < numberCount; i += 2) {
            layer.polyX.push_back(numbers[i]);
            layer.polyY.push_back(numbers[i + 1]);
        }
        // The box lets Sample turn away points outside it before walking the polygon's edges.
        layer.x0 = *std::min_element(layer.polyX.begin(), layer.polyX.end());
        layer.x1 = *std::max_element(layer.polyX.begin(), layer.polyX.end());
        layer.y0 = *std::min_element(layer.polyY.begin(), layer.polyY.end());
        layer.y1 = *std::max_element(layer.polyY.begin(), layer.polyY.end());
    } else {
        float* nums[] = {&layer.a, &layer.b, &layer.c};
        for (size_t i = 0; i < numberCount; ++i) *nums[i] = numbers[i];
    }
    return layer;
}

// Ten corners, alternately on the outer and the inner circle, the first point straight up.
void StarCorners(Layer& l, float aspect) {
    for (int i = 0; i < 10; ++i) {
        const float rr = (i % 2 == 0) ? l.c : l.c * 0.382f;
        // y grows downward, so -pi/2 points up: corner 0 sits c above the centre, and each further
        // corner is 36 degrees on.
        const float ang = -eng::math::Pi / 2 + static_cast<float>(i) * eng::math::Pi / 5;
        l.starX[i] = l.a * aspect + rr * std::cos(ang);
        l.starY[i] = l.b + rr * std::sin(ang);
    }
}

// Even-odd: a point is inside when a ray from it crosses the outline an odd number of times, so
// an outline that crosses itself leaves a hole where it overlaps.
bool InPolygon(float px, float py, const float* xs, const float* ys, size_t n) {
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is tested too. Level
    // edges fail the first comparison, which keeps the division from meeting a zero.
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if ((ys[i] > py) != (ys[j] > py) && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i])
            inside = !inside;
    return inside;
}

// The layer's colour at a point (fx, fy in 0..1 of the flag; aspect = width / height), or none.
std::optional<Color> Sample(const Layer& l, float fx, float fy, float aspect) {
    const float px = fx * aspect, py = fy;  // in heights
    // Picks by running share of the weights: 1, 2 and 1 end at 0.25, 0.75 and 1, so t = 0.5 takes
    // the second colour.
    auto pick = [&](float t) {
        float acc = 0;
        for (size_t i = 0; i < l.colors.size(); ++i) {
            acc += l.weights[i] / l.total;
            if (t < acc) return l.colors[i];
        }
        // Rounding can leave the last running sum just under 1, so a t beyond it takes the last
        // colour.
        return l.colors.back();
    };
    auto inDisc = [&](float cx, float cy, float r) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) < r * r; };
    switch (l.kind) {
        case Kind::H: return pick(fy);
        case Kind::V: return pick(fx);
        case Kind::Stripes: {
            // The count is cut to a whole number, at least 1. With 13 stripes, fy = 0.5 falls in
            // stripe 6, counted from 0, and even stripes take the first colour.
            const int n = std::max(1, static_cast<int>(l.a));
            return l.colors[static_cast<size_t>(std::min(static_cast<int>(fy * static_cast<float>(n)), n - 1) % 2)];
        }
        case Kind::Canton:
            if (fx < l.a && fy < l.b) return l.colors[0];
            return std::nullopt;
        case Kind::Disc:
            if (inDisc(l.a * aspect, l.b, l.c)) return l.colors[0];
            return std::nullopt;
        case Kind::Split:
            if (inDisc(l.a * aspect, l.b, l.c)) return py < l.b ? l.colors[0] : l.colors[1];
            return std::nullopt;
        case Kind::Crescent:
            // A disc of 0.8 the radius, shifted right, is cut out. With c = 0.25 it reaches 0.08 +
            // 0.2 = 0.28 right of the centre, past the outer edge, so the crescent opens to the
            // right.
            if (inDisc(l.a * aspect, l.b, l.c) && !inDisc(l.a * aspect + l.c * 0.32f, l.b, l.c * 0.8f))
                return l.colors[0];
            return std::nullopt;
        case Kind::Star:
            if (py < l.b - l.c || py > l.b + l.c) return std::nullopt;
            if (InPolygon(px, py, l.starX, l.starY, 10)) return l.colors[0];
            return std::nullopt;
        case Kind::Plus: {
            // Both are half sizes: a = 0.6 gives bars 0.6 long and 0.2 thick.
            const float arm = l.a * 0.5f, w = l.a / 6;
            const float dx = std::fabs(px - aspect * 0.5f), dy = std::fabs(py - 0.5f);
            if ((dx < arm && dy < w) || (dx < w && dy < arm)) return l.colors[0];
            return std::nullopt;
        }
        case Kind::Cross:
            if (std::fabs(px - aspect * 0.5f) < l.a * 0.5f || std::fabs(py - 0.5f) < l.a * 0.5f) return l.colors[0];
            return std::nullopt;
        case Kind::Nordic:
            // The upright stands at 0.36 of the width. Its distance is scaled by the aspect, so
            // both bars come out equally thick.
            if (std::fabs(fx - 0.36f) * aspect < l.a * 0.5f || std::fabs(py - 0.5f) < l.a * 0.5f) return l.colors[0];
            return std::nullopt;
        case Kind::Saltire: {
            const float len = std::sqrt(aspect * aspect + 1);
            // Dividing by the diagonal's length turns each line equation into a true distance in
            // heights, so a is the thickness of the arms.
            const float d1 = std::fabs(px * 1 - py * aspect) / len;
            const float d2 = std::fabs(px * 1 + py * aspect - aspect) / len;
            if (d1 < l.a * 0.5f || d2 < l.a * 0.5f) return l.colors[0];
            return std::nullopt;
        }
        case Kind::Diamond:
            // The corners lie at 0.07 and 0.93 of the width and at 0.1 and 0.9 of the height.
            if (std::fabs(fx - 0.5f) / 0.43f + std::fabs(fy - 0.5f) / 0.4f < 1) return l.colors[0];
            return std::nullopt;
        case Kind::Band: {
            // Distance to the line from the bottom-left corner to the top-right one.
            const float len = std::sqrt(aspect * aspect + 1);
            const float d = std::fabs(px + py * aspect - aspect) / len;
            if (d < l.a * 0.5f) return l.colors[0];
            return std::nullopt;
        }
        case Kind::Triangle:
            // Based on the left edge and deepest at mid-height: with a = 0.4, fy = 0.5 reaches 0.4
            // across and fy = 0.25 only 0.2.
            if (fx < l.a * (1 - std::fabs(fy - 0.5f) * 2)) return l.colors[0];
            return std::nullopt;
        case Kind::Bar:
            if (std::fabs(fy - l.a) < l.b * 0.5f && fx > 0.125f && fx < 0.875f) return l.colors[0];
            return std::nullopt;
        case Kind::Checks: {
            const float cx = l.a * aspect, cy = l.b, r = l.c;
            // A shield: a box from r above the centre to 0.3 r below it, closed underneath by a
            // half disc as wide as the box.
            const bool body = std::fabs(px - cx) < r * 0.8f && py > cy - r && py < cy + r * 0.3f;
            const bool tip = inDisc(cx, cy + r * 0.3f, r * 0.8f) && py >= cy + r * 0.3f;
            if (!body && !tip) return std::nullopt;
            // The shield is 1.6 r wide, so this makes five columns, counted from its top-left
            // corner, where the first colour starts.
            const float cell = r * 0.32f;
            const int i = static_cast<int>(std::floor((px - (cx - r * 0.8f)) / cell));
            const int j = static_cast<int>(std::floor((py - (cy - r)) / cell));
            // Keeps the index at 0 or 1 even for a negative sum, as -1 % 2 is -1 in C++.
            return l.colors[static_cast<size_t>(((i + j) % 2 + 2) % 2)];
        }
        case Kind::Poly:
            if (fx < l.x0 || fx > l.x1 || fy < l.y0 || fy > l.y1) return std::nullopt;
            if (InPolygon(fx, fy, l.polyX.data(), l.polyY.data(), l.polyX.size())) return l.colors[0];
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// An image comes back even when the description is faulty: reading stops at the first bad layer
// and those before it are still painted. error may be null and is left untouched on success.
eng::Image PaintFlag(std::string_view description, int width, int height, std::string* error) {
    eng::Image img(width, height, {1, 1, 1, 1});
    std::vector<Layer> layers;
    std::string text(description);
    size_t start = 0;
    // The <= lets an empty description or a trailing '|' yield an empty part, which ParseLayer
    // reports as an error.
    while (start <= text.size()) {
        const size_t bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        std::string why;
        std::optional<Layer> layer = ParseLayer(part, why);
        if (!layer) {
            if (error) *error = "flag \"" + text + "\": " + why;
            break;
        }
        layers.push_back(std::move(*layer));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    for (Layer& l : layers)
        if (l.kind == Kind::Star) StarCorners(l, aspect);
    // Four samples a pixel, so discs, stars and bands keep smooth edges at icon size.
    const float offsets[2] = {0.25f, 0.75f};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color sum{0, 0, 0, 0};
            for (float oy : offsets)
                for (float ox : offsets) {
                    const float fx = (static_cast<float>(x) + ox) / static_cast<float>(width);
                    const float fy = (static_cast<float>(y) + oy) / static_cast<float>(height);
                    Color c{1, 1, 1, 1};
                    // Where no layer gives a colour, the sample stays white.
                    for (const Layer& l : layers)
                        if (auto s = Sample(l, fx, fy, aspect)) c = *s;
                    // Each sample counts a quarter: one red sample among three white ones gives
                    // (1, 0.75, 0.75).
                    sum = {sum.r + c.r * 0.25f, sum.g + c.g * 0.25f, sum.b + c.b * 0.25f, 1};
                }
            img.SetPixel(x, y, sum);
        }
    return img;
}

eng::Image FramedFlag(const eng::Image& flag) {
    eng::Image out = flag;
    const Color frame{0.12f, 0.12f, 0.14f, 1};
    // The thickness follows the height, 2 pixels at 64 and never under 1. The frame covers the
    // flag's outermost pixels, so the size stays the same.
    const int t = std::max(1, flag.height / 32);
    out.FillRect(0, 0, out.width, t, frame);
    out.FillRect(0, out.height - t, out.width, t, frame);
    out.FillRect(0, 0, t, out.height, frame);
    out.FillRect(out.width - t, 0, t, out.height, frame);
    return out;
}

}  // namespace art

}  // namespace game
