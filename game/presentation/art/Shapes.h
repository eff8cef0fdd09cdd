// Filled shapes for the interface's pictures made by code (the HUD's radar and backings, the
// match buttons): each shape is an inside test and the box that holds it, and a fill samples it
// 4 x 4 times per pixel so edges stay smooth at every screen size.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/Texture.h"

namespace game {

namespace art {

// Its inside test in pixel coordinates (x right, y down) and the box that holds it, so a fill
// only samples the pixels the shape can cover.
struct Shape {
    std::function<bool(float x, float y)> inside;
    float x0, y0, x1, y1;
};

// `top` laid over `under` where it covers `coverage` (0..1) of the pixel.
eng::Color Over(eng::Color under, eng::Color top, float coverage);

void Fill(eng::Image& image, const Shape& shape, eng::Color colour);
// The colour taken at each pixel's centre: shading, gradients.
void Fill(eng::Image& image, const Shape& shape, const std::function<eng::Color(float x, float y)>& colour);

Shape Box(float x0, float y0, float x1, float y1);
Shape RoundedBox(float x0, float y0, float x1, float y1, float r);
Shape Ring(float cx, float cy, float inner, float outer);
Shape Disc(float cx, float cy, float r);
// Corners in order, either way round; where the outline crosses itself it leaves a hole.
Shape Polygon(std::vector<eng::Vec2> corners);
// A straight stroke from a to b, `width` across, with round ends.
Shape Stroke(eng::Vec2 a, eng::Vec2 b, float width);
// The same shape moved by (dx, dy): drop shadows.
Shape Moved(const Shape& shape, float dx, float dy);

// The outline of a rectangle, `w` thick, inside the given edges.
void Frame(eng::Image& image, float x0, float y0, float x1, float y1, float w, eng::Color c);

}  // namespace art

}  // namespace game
