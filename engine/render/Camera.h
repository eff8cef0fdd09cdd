// A camera: draws the world from its object's position and heading into a part of the screen.
// Every enabled camera on an object active in the scene draws, in order of depth (ties in
// creation order), so a higher-depth camera draws over a lower one.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Matrix.h"

namespace eng {

class World;

struct CameraRay {
    Vec3 origin;
    Vec3 direction;  // unit length
};

class Camera : public Component {
public:
    // Its scene fields and operations, by the names scene files use.
    static void Describe(eng::TypeBuilder<Camera> type);
    // Vertical field of view in degrees.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    int depth = 0;
    bool enabled = true;
    Color clearColor{0.19f, 0.30f, 0.47f, 1};
    // Keep the picture of the cameras drawn before and clear only depth (an overlay camera).
    bool clearDepthOnly = false;
    // Normalised screen area, (0, 0) at the bottom-left: x, y of its bottom-left corner, width
    // and height.
    Rect viewport{0, 0, 1, 1};

    // Enabled, alive and on an object active in the scene.
    bool IsDrawing() const;

    // The viewport in pixels on a w x h screen, bottom-left origin, clipped to the screen.
    Rect PixelRect(int w, int h) const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;

    // A world point on the current screen (Screen::Width x Height): x, y in pixels from the
    // bottom-left, z the distance in front of the camera (negative behind it).
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    // The same in viewport units, 0..1 across this camera's area.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // The ray from the camera through a screen point (pixels, bottom-left origin).
    CameraRay ScreenPointToRay(Vec2 screen) const;

    // The drawing camera on the object tagged "MainCamera", else on the object named "Main
    // Camera", else the drawing camera of lowest depth, else null.
    static Camera* Main();
    // Every drawing camera of the world in drawing order.
    static std::vector<Camera*> Drawing(const World& world);

private:
    Rect ScreenArea() const;
};

}  // namespace eng
