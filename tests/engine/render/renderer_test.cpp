// Pictures of tiny scenes, drawn offscreen with the real renderer and checked pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/ui/Interface.h"
#include "tests/engine/render/RenderFixture.h"

namespace eng::test {
namespace {

class RenderPicture : public RenderOffscreen {
protected:
    void SetUp() override {
        RenderOffscreen::SetUp();
        MaterialLibrary::Get("Grass").color = {0.1f, 0.8f, 0.1f, 1};
        MaterialLibrary::Get("Red").color = {0.9f, 0.05f, 0.05f, 1};
    }
};

TEST_F(RenderPicture, GroundAndABoxLandWhereTheCameraSeesThem) {
    AddCamera({0, 6, -10}, {0, 0, 0});
    AddMesh("ground", "plane", {0, 0, 0}, "Grass").transform.SetLocalScale({4, 1, 4});
    AddMesh("box", "box", {3, 0.5f, 0}, "Red");
    const Image img = Frame();

    EXPECT_TRUE(Greenish(At(img, {W / 2.0f, H / 2.0f}))) << "the ground fills the middle";
    const Vec2 box = PixelOf({3, 0.5f, 0});
    // +x is on the camera's right: the picture is not mirrored.
    EXPECT_GT(box.x, W / 2.0f);
    EXPECT_TRUE(Reddish(At(img, box)));
    EXPECT_FALSE(Reddish(At(img, PixelOf({-3, 0.5f, 0}))));

    // Flat shading: the box's top and its front face, both lit, differ in brightness.
    const Color top = At(img, PixelOf({3, 0.999f, 0.1f}));
    const Color front = At(img, PixelOf({3, 0.3f, -0.501f}));
    EXPECT_TRUE(Reddish(top) && Reddish(front));
    EXPECT_GT(std::fabs(top.r - front.r), 0.05f);
}

// A ridge roof whose two slopes share the ridge's corners, drawn as a mesh and as a crowd of one:
// each slope is one flat shade, the one facing the light brighter, however its corners are shared.
TEST_F(RenderPicture, FacesSharingCornersEachShadeFlat) {
    Mesh roof;
    roof.vertices = {{-1, 1, 0}, {1, 1, 0}, {-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    roof.indices = {2, 0, 1, 2, 1, 3, 5, 1, 0, 5, 0, 4};
    // Dark enough that the lit slope stays below full red.
    roof.colors.assign(roof.vertices.size(), {0.5f, 0.03f, 0.03f, 1});
    MeshLibrary::Add("roof", roof);
    AddCamera({0, 9, -1}, {0, 0.5f, 0});
    GameObject& sun = engine.GetWorld().CreateObject("sun");
    sun.transform.LookAt({0, -1, 1});
    sun.AddComponent<Light>();
    AddMesh("roof", "roof", {-1.5f, 0, 0}, "");
    auto& crowd = engine.GetWorld().CreateObject("crowd").AddComponent<InstancedMesh>();
    crowd.mesh = "roof";
    crowd.motion = 0;
    crowd.instances.push_back({{1.5f, 0, 0}});
    crowd.MarkDirty();
    const Image img = Frame();

    for (float x : {-1.5f, 1.5f}) {
        SCOPED_TRACE(x < 0 ? "mesh" : "crowd");
        // Toward the light, at both ends and by the ridge; then the slope turned away from it.
        const Color lit[] = {At(img, PixelOf({x - 0.7f, 0.2f, -0.8f})), At(img, PixelOf({x + 0.7f, 0.2f, -0.8f})),
                             At(img, PixelOf({x, 0.9f, -0.1f}))};
        const Color away[] = {At(img, PixelOf({x - 0.7f, 0.2f, 0.8f})), At(img, PixelOf({x, 0.9f, 0.1f}))};
        for (const Color& c : lit) EXPECT_NEAR(c.r, lit[0].r, 1.5f / 255);
        for (const Color& c : away) EXPECT_NEAR(c.r, away[0].r, 1.5f / 255);
        EXPECT_TRUE(Reddish(lit[0]));
        EXPECT_LT(lit[0].r, 0.95f);
        EXPECT_GT(away[0].r, 0.1f);
        EXPECT_GT(lit[0].r, away[0].r + 0.2f);
    }
}

// A background drawn after the rest still shows only where nothing stands in front of it.
TEST_F(RenderPicture, ABackgroundShowsOnlyWhereNothingCoversIt) {
    Material& sky = MaterialLibrary::Get("Backdrop");
    sky.color = {0.1f, 0.2f, 0.9f, 1};
    sky.unlit = sky.doubleSided = sky.background = true;
    AddCamera({0, 0, -6}, {0, 0, 0});
    AddMesh("backdrop", "quad", {0, 0, 4}, "Backdrop").transform.SetLocalScale({40, 40, 1});
    AddMesh("box", "box", {0, 0, 0}, "Red");
    const Image img = Frame();
    EXPECT_TRUE(Reddish(At(img, PixelOf({0, 0, -0.5f}))));
    EXPECT_TRUE(Bluish(At(img, PixelOf({2.5f, 1.5f, 4}))));
}

TEST_F(RenderPicture, ShadowsDarkenTheGroundUnderObjects) {
    AddCamera({0, 8, -8}, {0, 0, 0});
    AddMesh("ground", "plane", {0, 0, 0}, "Grass").transform.SetLocalScale({4, 1, 4});
    GameObject& ball = engine.GetWorld().CreateObject("ball");
    ball.transform.SetPosition({-3, 1, 0});
    ball.AddComponent<BlobShadow>().radius = 1.5f;
    const Image img = Frame();
    const Color under = At(img, PixelOf({-3, 0, 0}));
    const Color open = At(img, PixelOf({3, 0, 3}));
    EXPECT_TRUE(Greenish(under));
    EXPECT_LT(under.g, open.g * 0.85f);
}

TEST_F(RenderPicture, ChangingAMeshsVerticesChangesThePicture) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    GameObject& net = AddMesh("net", "quad", {0, 0, 0}, "Red");
    Mesh* mesh = net.GetComponent<MeshFilter>()->MutableMesh();
    ASSERT_NE(mesh, nullptr);
    const Vec2 left = PixelOf({-1.5f, 0, 0}), centre = PixelOf({0, 0, 0});
    Image img = Frame();
    EXPECT_TRUE(Reddish(At(img, centre)));
    EXPECT_FALSE(Reddish(At(img, left)));

    for (Vec3& v : mesh->vertices) v.x -= 1.5f;
    mesh->MarkDirty();
    img = Frame();
    EXPECT_TRUE(Reddish(At(img, left)));
    EXPECT_FALSE(Reddish(At(img, centre)));
    // The library's quad is untouched: only this object's copy moved.
    EXPECT_FLOAT_EQ(MeshLibrary::Find("quad")->vertices[0].x, -0.5f);
}

TEST_F(RenderPicture, ASharedMaterialsTextureChangesEveryObjectUsingIt) {
    AddCamera({0, 0, -6}, {0, 0, 0});
    AddMesh("a", "box", {-1.5f, 0, 0}, "Team1Kit");
    AddMesh("b", "box", {1.5f, 0, 0}, "Team1Kit");
    TextureLibrary::Add("blue kit", Image(8, 8, {0.1f, 0.2f, 1, 1}));
    TextureLibrary::Add("red kit", Image(8, 8, {1, 0.1f, 0.1f, 1}));
    MaterialLibrary::Get("Team1Kit").texture = "blue kit";
    Image img = Frame();
    EXPECT_TRUE(Bluish(At(img, PixelOf({-1.5f, 0, -0.5f}))));
    EXPECT_TRUE(Bluish(At(img, PixelOf({1.5f, 0, -0.5f}))));
    MaterialLibrary::Get("Team1Kit").texture = "red kit";
    img = Frame();
    EXPECT_TRUE(Reddish(At(img, PixelOf({-1.5f, 0, -0.5f}))));
    EXPECT_TRUE(Reddish(At(img, PixelOf({1.5f, 0, -0.5f}))));
}

TEST_F(RenderPicture, ACrowdOfInstancesTakesOneDrawCall) {
    AddCamera({0, 10, -20}, {0, 0, 0});
    GameObject& stand = engine.GetWorld().CreateObject("crowd");
    auto& crowd = stand.AddComponent<InstancedMesh>();
    crowd.motion = 1;
    for (int i = 0; i < 400; ++i)
        crowd.instances.push_back({{static_cast<float>(i % 40) * 0.6f - 12, 0, static_cast<float>(i / 40) * 0.8f},
                                   180,
                                   1,
                                   {0.1f, 0.2f, 1, 1},
                                   static_cast<float>(i % 7) / 7});
    crowd.MarkDirty();
    const Image img = Frame();
    const RenderStats s = renderer.Stats();
    EXPECT_EQ(s.drawCalls, 1);
    EXPECT_EQ(s.triangles, 400 * static_cast<int64_t>(MeshBuilder::Figure().TriangleCount()));
    int blue = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) blue += Bluish(img.GetPixel(x, y));
    EXPECT_GT(blue, W * H / 50);
}

TEST_F(RenderPicture, ACrowdOutOfViewIsNotDrawnAndComesBackInView) {
    GameObject& cam = AddCamera({0, 10, -20}, {0, 10, -40});
    GameObject& stand = engine.GetWorld().CreateObject("crowd");
    auto& crowd = stand.AddComponent<InstancedMesh>();
    for (int i = 0; i < 40; ++i) crowd.instances.push_back({{static_cast<float>(i) * 0.6f - 12, 0, 0}});
    crowd.MarkDirty();
    Frame();
    EXPECT_EQ(renderer.Stats().drawCalls, 0);
    EXPECT_EQ(renderer.Stats().triangles, 0);
    // Turned toward it, the crowd draws.
    cam.transform.LookAt({0, 0, 0});
    Frame();
    EXPECT_EQ(renderer.Stats().drawCalls, 1);
    EXPECT_EQ(renderer.Stats().triangles, 40 * static_cast<int64_t>(MeshBuilder::Figure().TriangleCount()));
}

TEST_F(RenderPicture, CamerasDrawInDepthOrderIntoTheirViewports) {
    GameObject& a = AddCamera({0, 0, -5}, {0, 0, 0});
    GameObject& b = AddCamera({0, 0, -5}, {0, 0, 0});
    Camera& front = *b.GetComponent<Camera>();
    Camera& back = *a.GetComponent<Camera>();
    back.clearColor = {1, 0, 0, 1};
    front.clearColor = {0, 0, 1, 1};
    front.depth = 1;
    front.viewport = {0.5f, 0, 0.5f, 1};
    Image img = Frame();
    EXPECT_TRUE(Reddish(At(img, {W * 0.25f, H * 0.5f})));
    EXPECT_TRUE(Bluish(At(img, {W * 0.75f, H * 0.5f})));

    // Depth, not creation order, decides; an overlay camera keeps what is under it.
    front.depth = -1;
    img = Frame();
    EXPECT_TRUE(Reddish(At(img, {W * 0.75f, H * 0.5f})));
    front.depth = 1;
    front.clearDepthOnly = true;
    img = Frame();
    EXPECT_TRUE(Reddish(At(img, {W * 0.75f, H * 0.5f})));
}

// Draws a tall rectangle turned a quarter about its centre, from the interface pass.
class QuarterTurn : public Behaviour {
protected:
    void OnInterface() override {
        Gui::SetColor({0, 1, 0, 1});
        Gui::RotateAroundPivot(90, {320, 180});
        Gui::DrawTexture({300, 100, 40, 160}, "white");
    }
};

TEST_F(RenderPicture, InterfaceElementsScaleFromTheReferenceResolution) {
    TextureLibrary::Add("white", Image(4, 4, {1, 1, 1, 1}));
    // On 640 x 360, half the reference: this covers pixels 50..150 across and 50..100 down.
    GameObject& panel = engine.GetWorld().CreateObject("panel");
    auto& image = panel.AddComponent<UIImage>();
    image.anchor = image.pivot = {0, 0};
    image.offset = {100, 100};
    image.size = {200, 100};
    image.color = {1, 0, 0, 1};
    // An overlay texture centred on its viewport point (0.75, 0.75): pixels 464..496, 74..106.
    GameObject& badge = engine.GetWorld().CreateObject("badge");
    badge.transform.SetPosition({0.75f, 0.75f, 0});
    auto& overlay = badge.AddComponent<OverlayTexture>();
    overlay.texture = "white";
    overlay.size = {64, 64};
    overlay.color = {0, 0, 1, 1};
    engine.GetWorld().CreateObject("gui").AddComponent<QuarterTurn>();

    Image img = Frame();
    EXPECT_TRUE(Reddish(At(img, {52, 52})));
    EXPECT_TRUE(Reddish(At(img, {147, 97})));
    EXPECT_TRUE(Dark(At(img, {153, 75})));
    EXPECT_TRUE(Dark(At(img, {100, 103})));
    EXPECT_TRUE(Bluish(At(img, {480, 90})));
    EXPECT_TRUE(Dark(At(img, {480, 110})));
    // Turned, the 40 x 160 rectangle lies across: 240..400 by 160..200.
    EXPECT_TRUE(Greenish(At(img, {250, 180})));
    EXPECT_TRUE(Dark(At(img, {320, 120})));

    // Moved to y = 2 an overlay is off screen.
    badge.transform.SetPosition({0.75f, 2, 0});
    img = Frame();
    EXPECT_TRUE(Dark(At(img, {480, 90})));
}

// A picture of one-pixel checks: drawn at its own size every check shows; drawn at a third of it
// the checks blend into an even grey rather than a scatter of black and white.
TEST_F(RenderPicture, APictureKeepsItsTexelsAtItsSizeAndBlendsThemWhenDrawnSmaller) {
    Image checks(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) checks.SetPixel(x, y, (x + y) % 2 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    TextureLibrary::Add("checks", checks);
    // At half the reference, 64 reference pixels are the picture's own 32.
    for (auto [x, size] : {std::pair{0.25f, 64.0f}, {0.75f, 20.0f}}) {
        GameObject& o = engine.GetWorld().CreateObject("checks");
        o.transform.SetPosition({x, 0.5f, 0});
        auto& overlay = o.AddComponent<OverlayTexture>();
        overlay.texture = "checks";
        overlay.size = {size, size};
    }
    const Image img = Frame();
    int sharp = 0, grey = 0;
    for (int dy = -4; dy < 4; ++dy)
        for (int dx = -4; dx < 4; ++dx) {
            const float own = img.GetPixel(160 + dx, 180 + dy).g;
            sharp += own < 0.02f || own > 0.98f;
            if (dx >= -2 && dx < 2 && dy >= -2 && dy < 2) {
                const float small = img.GetPixel(480 + dx, 180 + dy).g;
                grey += small > 0.3f && small < 0.7f;
            }
        }
    EXPECT_EQ(sharp, 64);
    EXPECT_EQ(grey, 16);
    EXPECT_NE(img.GetPixel(160, 180).g, img.GetPixel(161, 180).g);
}

// An interface picture painted by a factory is painted once, however many frames draw it: the
// drawer asks the GPU copy for its size, not the library, whose pixels go after the upload.
TEST_F(RenderPicture, AnInterfacePictureIsPaintedOnceForEveryFrameThatDrawsIt) {
    int paints = 0;
    TextureLibrary::AddFactory("badge", [&] {
        ++paints;
        return Image(32, 32, {0, 0, 1, 1});
    });
    GameObject& o = engine.GetWorld().CreateObject("badge");
    o.transform.SetPosition({0.5f, 0.5f, 0});
    auto& overlay = o.AddComponent<OverlayTexture>();
    overlay.texture = "badge";
    overlay.size = {64, 64};
    for (int frame = 0; frame < 3; ++frame) {
        const Image img = Frame();
        EXPECT_GT(img.GetPixel(320, 180).b, 0.98f) << frame;
    }
    EXPECT_EQ(paints, 1);
}

int InkInside(const Image& img, const Rect& r) {
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) ink += !Dark(img.GetPixel(x, y));
    return ink;
}

TEST_F(RenderPicture, TextIsDrawnInsideItsRectangleAndBoldIsHeavier) {
    GameObject& label = engine.GetWorld().CreateObject("label");
    auto& text = label.AddComponent<UIText>();
    text.size = {600, 120};
    text.text = "Kickabout 3–1 ¡Olé!";
    text.fontSize = 60;
    const Rect r = text.ScreenRect(W, H);
    Image img = Frame();
    const int regular = InkInside(img, r);
    EXPECT_GT(regular, static_cast<int>(r.width * r.height) / 20);
    EXPECT_EQ(InkInside(img, {0, 0, static_cast<float>(W), r.y - 1}), 0) << "nothing above the rectangle";

    text.bold = true;
    img = Frame();
    EXPECT_GT(InkInside(img, r), regular * 11 / 10);
}

// Far more batches than the interface's first buffer holds: each keeps its own rectangle and
// colour, in the frame that outgrows the buffer and in the next, which fits at once.
TEST_F(RenderPicture, EveryInterfaceBatchKeepsItsOwnVerticesHoweverManyAFrameHas) {
    // Two textures taking turns, so every rectangle is a batch of its own.
    TextureLibrary::Add("white", Image(4, 4, {1, 1, 1, 1}));
    constexpr int kColumns = 40, kRows = 20;
    // Cells of 16 x 18 pixels on 640 x 360, half the reference.
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kColumns; ++col) {
            auto& cell = engine.GetWorld().CreateObject("cell").AddComponent<UIImage>();
            cell.anchor = cell.pivot = {0, 0};
            cell.offset = {static_cast<float>(col) * 32 + 8, static_cast<float>(row) * 36 + 8};
            cell.size = {16, 20};
            const bool odd = (row + col) % 2 != 0;
            cell.sprite = odd ? "white" : "";
            cell.color = odd ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
        }
    for (int frame = 0; frame < 2; ++frame) {
        const Image img = Frame();
        int wrong = 0;
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kColumns; ++col) {
                const Vec2 centre{static_cast<float>(col) * 16 + 8, static_cast<float>(row) * 18 + 9};
                const Color c = At(img, centre);
                wrong += (row + col) % 2 ? !Bluish(c) : !Reddish(c);
                // Between the cells nothing is drawn.
                wrong += !Dark(At(img, {centre.x + 6, centre.y}));
            }
        EXPECT_EQ(wrong, 0) << "frame " << frame;
    }
}

// At half scale the 3D view is drawn at a quarter of the pixels and stretched over the whole
// picture; the interface on top stays exactly as sharp as at full scale.
TEST_F(RenderPicture, ARenderScaleStretchesTheViewButNotTheInterface) {
    AddCamera({0, 6, -10}, {0, 0, 0});
    AddMesh("ground", "plane", {0, 0, 0}, "Grass").transform.SetLocalScale({4, 1, 4});
    AddMesh("box", "box", {3, 0.5f, 0}, "Red");
    auto& panel = engine.GetWorld().CreateObject("panel").AddComponent<UIImage>();
    panel.anchor = panel.pivot = {0, 0};
    panel.offset = {40, 40};
    panel.size = {300, 100};
    panel.color = {0, 0, 1, 1};
    const Rect ui = panel.ScreenRect(W, H);

    const Image full = Frame();
    RenderScale::Set(0.5f);
    ASSERT_EQ(RenderScale::Percent(), 50);
    const Image half = Frame();
    RenderScale::Set(RenderScale::Max);

    int uiDiffer = 0, viewDiffer = 0;
    double viewDifference = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Color a = full.GetPixel(x, y), b = half.GetPixel(x, y);
            const float d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
            const float px = static_cast<float>(x), py = static_cast<float>(y);
            // The panel's own pixels and a ring just outside them, where a stretched panel would bleed.
            const bool nearUi =
                px >= ui.x - 2 && px < ui.x + ui.width + 2 && py >= ui.y - 2 && py < ui.y + ui.height + 2;
            const bool onUi = px >= ui.x && px < ui.x + ui.width && py >= ui.y && py < ui.y + ui.height;
            if (onUi) uiDiffer += d > 0;
            else if (!nearUi) {
                viewDiffer += d > 0.02f;
                viewDifference += d;
            }
        }
    EXPECT_EQ(uiDiffer, 0) << "the interface is drawn at full resolution";
    EXPECT_GT(viewDiffer, 0) << "the view was drawn smaller";
    EXPECT_LT(viewDifference / (W * H), 0.02) << "and stretched over the whole picture";
    EXPECT_TRUE(Reddish(At(half, PixelOf({3, 0.5f, 0}))));
    EXPECT_TRUE(Greenish(At(half, {W / 2.0f, H / 2.0f})));
}

}  // namespace
}  // namespace eng::test
