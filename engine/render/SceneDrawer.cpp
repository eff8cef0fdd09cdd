// One camera's view: flat-shaded meshes under a directional light, instanced crowds, flat and
// blob shadows on the ground, see-through meshes last.
#include "engine/render/SceneDrawer.h"

#include "engine/render/GlApi.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlResources.h"
#include "engine/render/GpuCache.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/StreamBuffer.h"

namespace eng {

namespace {

// One source for every lit program, built in variants by what they draw: INSTANCED (crowds),
// TEXTURED, SMOOTH (lit per pixel from interpolated normals) and SHADOW (pressed flat onto the
// ground, one colour). Flat faces are lit at their vertices: each carries its face's normal (see
// GpuCache), so the light is one value across the face, and the pixels only blend and texture.
// Deciding per variant rather than by uniform branches keeps the pixel shader to what it needs,
// which is most of a frame's cost on a software GL.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aWeight;
#ifdef INSTANCED
layout(location = 5) in vec4 iPosYaw;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec2 iScalePhase;
uniform float uTime;
uniform float uMotion;
uniform float uMotionSpeed;
#endif
uniform mat4 uModel;
uniform mat4 uViewProj;
#ifdef SHADOW
// Every vertex slides along the light onto the ground plane.
uniform vec3 uShadowDir;
uniform float uGround;
#else
uniform mat3 uNormalMat;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
out vec4 vColor;
#endif
#ifdef TEXTURED
uniform vec2 uUvOffset;
uniform vec2 uUvScale;
out vec2 vUv;
#endif
#ifdef SMOOTH
out vec3 vNormal;
#endif
void main() {
    vec3 p = aPos;
    vec3 n = aNormal;
    vec4 col = aColor;
#ifdef INSTANCED
    // The motion cycle: a hop for the whole figure once the motion is lively, hands that rise
    // and wave with it, and a slight sway at any motion.
    float cycle = uTime * uMotionSpeed + iScalePhase.y;
    float swing = sin(cycle * 6.2831853);
    float lively = clamp(uMotion * 2.0 - 1.0, 0.0, 1.0);
    float arms = clamp(uMotion * 2.0, 0.0, 1.0);
    float sway = 0.05 * min(uMotion * 5.0, 1.0) * sin(cycle * 3.1415927);
    p.y += lively * 0.3 * max(swing, 0.0);
    p.y += aWeight * arms * (0.9 + 0.3 * sin(cycle * 12.5663706));
    p.x += aPos.y * sway;
    // The sway shears the figure sideways, which tilts its faces' normals the other way.
    n.y -= sway * n.x;
    float yaw = radians(iPosYaw.w);
    float c = cos(yaw), s = sin(yaw);
    p *= iScalePhase.x;
    p = vec3(c * p.x + s * p.z, p.y, -s * p.x + c * p.z) + iPosYaw.xyz;
    n = vec3(c * n.x + s * n.z, n.y, -s * n.x + c * n.z);
    col *= iColor;
#endif
    vec4 world = uModel * vec4(p, 1.0);
#ifdef SHADOW
    world.xyz -= uShadowDir * ((world.y - uGround) / uShadowDir.y);
    world.y = uGround;
#else
    col *= uColor;
#ifdef SMOOTH
    vNormal = uNormalMat * n;
#else
    if (uLit == 1) {
        // The face's own normal, turned to the viewer.
        vec3 f = normalize(uNormalMat * n);
        if (dot(f, uEye - world.xyz) < 0.0) f = -f;
        col.rgb *= uAmbient + uLightColor * max(dot(f, -uLightDir), 0.0);
    }
#endif
    vColor = col;
#endif
#ifdef TEXTURED
    vUv = aUv * uUvScale + uUvOffset;
#endif
    gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(
out vec4 fragColor;
#ifdef SHADOW
uniform vec4 uColor;
void main() { fragColor = uColor; }
#else
in vec4 vColor;
#ifdef TEXTURED
uniform sampler2D uTex;
in vec2 vUv;
#endif
#ifdef SMOOTH
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
in vec3 vNormal;
#endif
void main() {
    vec4 c = vColor;
#ifdef TEXTURED
    c *= texture(uTex, vUv);
#endif
#ifdef SMOOTH
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        c.rgb *= uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0);
    }
#endif
    fragColor = c;
}
#endif
)";

// Soft discs on the ground, one instance each: centre x, ground y, centre z, radius; opacity.
const char* kBlobVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iBlob;
layout(location = 2) in float iAlpha;
uniform mat4 uViewProj;
out vec2 vCorner;
out float vAlpha;
void main() {
    vCorner = aCorner;
    vAlpha = iAlpha;
    vec3 world = vec3(iBlob.x + aCorner.x * iBlob.w, iBlob.y, iBlob.z + aCorner.y * iBlob.w);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

const char* kBlobFragment = R"(
in vec2 vCorner;
in float vAlpha;
out vec4 fragColor;
void main() {
    float d = length(vCorner);
    float a = vAlpha * (1.0 - smoothstep(0.35, 1.0, d));
    if (a <= 0.003) discard;
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// The lit program's variants, as bits of an index.
enum Variant : int { Instanced = 1, Textured = 2, Smooth = 4, VariantCount = 8 };

struct LitUniforms {
    int model, normalMat, viewProj, uvOffset, uvScale, shadowDir, ground;
    int tex, color, lightDir, lightColor, ambient, eye, lit;
    int time, motion, motionSpeed;
    void Find(const GlProgram& p) {
        model = p.Uniform("uModel");
        normalMat = p.Uniform("uNormalMat");
        viewProj = p.Uniform("uViewProj");
        uvOffset = p.Uniform("uUvOffset");
        uvScale = p.Uniform("uUvScale");
        shadowDir = p.Uniform("uShadowDir");
        ground = p.Uniform("uGround");
        tex = p.Uniform("uTex");
        color = p.Uniform("uColor");
        lightDir = p.Uniform("uLightDir");
        lightColor = p.Uniform("uLightColor");
        ambient = p.Uniform("uAmbient");
        eye = p.Uniform("uEye");
        lit = p.Uniform("uLit");
        time = p.Uniform("uTime");
        motion = p.Uniform("uMotion");
        motionSpeed = p.Uniform("uMotionSpeed");
    }
};

// One variant, built the first time something is drawn with it (start-up pays only for the
// variants the first screen uses), and the view whose uniforms it holds.
struct LitProgram {
    std::string name, defines;
    GlProgram program;
    LitUniforms u{};
    uint64_t viewSet = 0;
    bool failed = false;
    // The material uniforms this program last took, within the view `materialSet` names.
    uint64_t materialSet = 0;
    Color color;
    Vec2 uvOffset, uvScale;
    int lit = -1;

    // False, with the reason, when the variant does not build; it is then tried no more.
    bool Build(std::string& error) {
        if (program.Id() || failed) return !failed;
        failed = !program.Build(name, defines, kLitVertex, kLitFragment, error);
        if (!failed) u.Find(program);
        return !failed;
    }
};

constexpr int kInstanceFloats = 10;  // position, yaw; colour; scale, phase
constexpr int kBlobFloats = 5;
// Shadows lie this far above the ground they fall on, with a depth offset, so they neither
// fight the ground for depth nor float visibly.
constexpr float kShadowLift = 0.01f;
constexpr float kShadowAlpha = 0.35f;
constexpr uint64_t kUnusedFrames = 300;

struct Plane {
    Vec3 n;
    float d;
};

// The six planes of the view volume, from the combined matrix (inside: dot(n, p) + d >= 0).
void FrustumPlanes(const Mat4& m, Plane out[6]) {
    for (int i = 0; i < 3; ++i)
        for (int sign = -1; sign <= 1; sign += 2) {
            Vec3 n{m.At(3, 0) + static_cast<float>(sign) * m.At(i, 0),
                   m.At(3, 1) + static_cast<float>(sign) * m.At(i, 1),
                   m.At(3, 2) + static_cast<float>(sign) * m.At(i, 2)};
            float d = m.At(3, 3) + static_cast<float>(sign) * m.At(i, 3);
            const float len = n.Length();
            if (len > 0) {
                n = n / len;
                d /= len;
            }
            out[i * 2 + (sign > 0 ? 1 : 0)] = {n, d};
        }
}

bool SphereVisible(const Plane planes[6], const Vec3& c, float r) {
    for (int i = 0; i < 6; ++i)
        if (Dot(planes[i].n, c) + planes[i].d < -r) return false;
    return true;
}

// The normal matrix (rotation times inverse scale), column-major 3 x 3.
void NormalMatrix(const Quat& q, const Vec3& s, float out[9]) {
    auto inv = [](float v) { return std::fabs(v) > 1e-8f ? 1.0f / v : 0.0f; };
    const Vec3 cols[3] = {q * Vec3{inv(s.x), 0, 0}, q * Vec3{0, inv(s.y), 0}, q * Vec3{0, 0, inv(s.z)}};
    for (int c = 0; c < 3; ++c) {
        out[c * 3 + 0] = cols[c].x;
        out[c * 3 + 1] = cols[c].y;
        out[c * 3 + 2] = cols[c].z;
    }
}

struct DrawItem {
    const GpuCache::MeshEntry* mesh;
    Mat4 model;
    float normalMat[9];
    Color color;
    const Material* material;
    bool smooth;
    bool castsShadow;
    bool meshVisible;
    Vec3 worldCentre;
    float worldRadius;
    float distance;
};

// What every phase of one camera's drawing reads: where it looks from, what it can see, and the
// light the scene is lit and shadowed by.
struct View {
    Mat4 viewProj;
    Vec3 eye;
    Vec3 forward;
    Plane planes[6];
    Vec3 lightDir;
    Color lightColor;
    Color ambient;
    Vec3 shadowDir;
};

// Sets the camera's part of the target as the viewport and clears it: colour too, unless the
// camera draws over the one before it.
void ClearViewport(const Camera& camera, const Rect& px) {
    const GLint vx = static_cast<GLint>(px.x), vy = static_cast<GLint>(px.y);
    const GLsizei vw = static_cast<GLsizei>(px.width), vh = static_cast<GLsizei>(px.height);
    glViewport(vx, vy, vw, vh);
    glScissor(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClearStencil(0);
    if (camera.clearDepthOnly) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        // The picture is opaque whatever the clear colour's alpha.
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

View ViewOf(const Camera& camera, const Rect& px, const World& world) {
    View v;
    const Transform& ct = camera.GetTransform();
    v.eye = ct.Position();
    v.forward = ct.Forward();
    v.viewProj = camera.ProjectionMatrix(px.width / px.height) * camera.ViewMatrix();
    FrustumPlanes(v.viewProj, v.planes);

    // The first enabled light, or a soft default falling steeply from above.
    v.lightDir = Vec3{0.35f, -0.8f, 0.45f}.Normalized();
    v.lightColor = {0.75f, 0.75f, 0.72f, 1};
    v.ambient = {0.45f, 0.45f, 0.5f, 1};
    for (const Light* l : world.FindAllComponents<Light>()) {
        if (!l->enabled) continue;
        v.lightDir = l->GetTransform().Forward().Normalized();
        v.lightColor = {l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1};
        v.ambient = l->ambient;
        break;
    }
    // Shadows fall along the light, but never flatter than this, or they would stretch away.
    v.shadowDir = v.lightDir;
    if (v.shadowDir.y > -0.3f) v.shadowDir = Vec3{v.shadowDir.x, -0.3f, v.shadowDir.z}.Normalized();
    return v;
}

// What the drawing leaves as it found it for the interface drawn after it.
void RestoreState() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
    glBindSampler(0, 0);
}

}  // namespace

struct SceneDrawer::Impl {
    LitProgram variants[VariantCount];
    LitProgram shadow;
    GlProgram blob;
    int blobViewProj = -1;
    // Counts the views drawn, so that each program is given a view's uniforms once.
    uint64_t viewSerial = 0;
    const LitProgram* current = nullptr;
    // The texture on unit 0 and the culling as this pass last set them; anything else that draws
    // in between forgets them.
    unsigned boundTexture = 0;
    int culling = -1;
    unsigned blobVao = 0, blobQuad = 0;
    // Every camera's discs of a frame, one after the other.
    StreamBuffer blobInstances;
    unsigned repeatSampler = 0;

    struct InstanceEntry {
        unsigned vao = 0, buffer = 0;
        unsigned meshVbo = 0;
        uint64_t version = 0;
        int count = 0;
        uint64_t lastFrame = 0;
    };
    std::unordered_map<const InstancedMesh*, InstanceEntry> instances;
    uint64_t frame = 0;

    std::vector<DrawItem> opaque, background, transparent;
    std::vector<float> blobData;

    // Makes `p` current, with the view's uniforms if it has not had them yet. A variant that
    // does not build is reported once and draws nothing.
    const LitUniforms& Use(LitProgram& p, const View& v) {
        if (std::string error; !p.program.Id() && !p.failed && !p.Build(error))
            Log::Error("Renderer: " + error + "; what it draws is left out");
        if (current != &p) {
            p.program.Use();
            current = &p;
        }
        if (p.viewSet != viewSerial) {
            p.viewSet = viewSerial;
            const LitUniforms& u = p.u;
            glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, v.viewProj.m);
            glUniform3f(u.eye, v.eye.x, v.eye.y, v.eye.z);
            glUniform3f(u.lightDir, v.lightDir.x, v.lightDir.y, v.lightDir.z);
            glUniform3f(u.lightColor, v.lightColor.r, v.lightColor.g, v.lightColor.b);
            glUniform3f(u.ambient, v.ambient.r, v.ambient.g, v.ambient.b);
            glUniform1i(u.tex, 0);
            glUniform3f(u.shadowDir, v.shadowDir.x, v.shadowDir.y, v.shadowDir.z);
            glUniform1f(u.ground, kShadowLift);
        }
        return p.u;
    }

    // Binds the material's texture and culling, picks the program variant that draws it and
    // gives it the material's uniforms.
    const LitUniforms& UseMaterial(int variant, const Material* m, const Color& tint, const View& v, GpuCache& cache,
                                   RenderStats& stats) {
        static const Material plain;
        const Material& mat = m ? *m : plain;
        const unsigned tex = cache.GetTexture(mat.texture, stats);
        if (tex) {
            if (tex != boundTexture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, tex);
                boundTexture = tex;
            }
            variant |= Textured;
        }
        LitProgram& p = variants[variant];
        const LitUniforms& u = Use(p, v);
        const bool known = p.materialSet == viewSerial;
        p.materialSet = viewSerial;
        const Color c{mat.color.r * tint.r, mat.color.g * tint.g, mat.color.b * tint.b, mat.color.a * tint.a};
        if (!known || !(c == p.color)) {
            glUniform4f(u.color, c.r, c.g, c.b, c.a);
            p.color = c;
        }
        if (tex && (!known || !(mat.textureOffset == p.uvOffset) || !(mat.textureScale == p.uvScale))) {
            glUniform2f(u.uvOffset, mat.textureOffset.x, mat.textureOffset.y);
            glUniform2f(u.uvScale, mat.textureScale.x, mat.textureScale.y);
            p.uvOffset = mat.textureOffset;
            p.uvScale = mat.textureScale;
        }
        const int lit = mat.unlit ? 0 : 1;
        if (!known || lit != p.lit) {
            glUniform1i(u.lit, lit);
            p.lit = lit;
        }
        const int cull = mat.doubleSided ? 0 : 1;
        if (cull != culling) {
            if (cull) glEnable(GL_CULL_FACE);
            else glDisable(GL_CULL_FACE);
            culling = cull;
        }
        return u;
    }

    // The items in view, each under its own material.
    void DrawLit(const std::vector<DrawItem>& items, const View& v, GpuCache& cache, RenderStats& stats) {
        for (const DrawItem& it : items) {
            if (!it.meshVisible) continue;
            const LitUniforms& u = UseMaterial(it.smooth ? Smooth : 0, it.material, it.color, v, cache, stats);
            DrawMesh(u, it, stats);
        }
    }

    void DrawMesh(const LitUniforms& u, const DrawItem& it, RenderStats& stats) {
        glUniformMatrix4fv(u.model, 1, GL_FALSE, it.model.m);
        glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, it.normalMat);
        glBindVertexArray(it.mesh->vao);
        glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += it.mesh->indexCount / 3;
    }

    const InstanceEntry* Instances(const InstancedMesh& im, const GpuCache::MeshEntry& mesh, RenderStats& stats) {
        InstanceEntry& e = instances[&im];
        e.lastFrame = frame;
        const bool rebuildVao = !e.vao || e.meshVbo != mesh.vbo;
        if (!e.vao) {
            glGenVertexArrays(1, &e.vao);
            glGenBuffers(1, &e.buffer);
        }
        if (rebuildVao) {
            // The mesh's own attributes, then the per-instance ones advancing once per copy.
            glBindVertexArray(e.vao);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
            const GLsizei stride = GpuCache::kVertexFloats * sizeof(float);
            const int sizes[] = {3, 3, 2, 4, 1};
            size_t offset = 0;
            for (GLuint a = 0; a < 5; ++a) {
                glEnableVertexAttribArray(a);
                glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<const void*>(offset * sizeof(float)));
                offset += static_cast<size_t>(sizes[a]);
            }
            glBindBuffer(GL_ARRAY_BUFFER, e.buffer);
            const GLsizei istride = kInstanceFloats * sizeof(float);
            const int isizes[] = {4, 4, 2};
            offset = 0;
            for (GLuint a = 0; a < 3; ++a) {
                glEnableVertexAttribArray(5 + a);
                glVertexAttribPointer(5 + a, isizes[a], GL_FLOAT, GL_FALSE, istride,
                                      reinterpret_cast<const void*>(offset * sizeof(float)));
                glVertexAttribDivisor(5 + a, 1);
                offset += static_cast<size_t>(isizes[a]);
            }
            glBindVertexArray(0);
            e.meshVbo = mesh.vbo;
        }
        if (e.version != im.Version() || rebuildVao) {
            std::vector<float> data;
            data.reserve(im.instances.size() * kInstanceFloats);
            for (const InstancedMesh::Instance& i : im.instances)
                data.insert(data.end(), {i.position.x, i.position.y, i.position.z, i.yawDeg, i.color.r, i.color.g,
                                         i.color.b, i.color.a, i.scale, i.phase});
            glBindBuffer(GL_ARRAY_BUFFER, e.buffer);
            // A crowd refilled with as many figures keeps its storage.
            const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(float));
            if (!rebuildVao && e.count == static_cast<int>(im.instances.size()))
                glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
            else glBufferData(GL_ARRAY_BUFFER, bytes, data.data(), GL_STATIC_DRAW);
            e.count = static_cast<int>(im.instances.size());
            e.version = im.Version();
            ++stats.uploads;
        }
        return &e;
    }

    // Sorts what the camera sees into opaque and see-through meshes. A mesh out of view stays
    // when its shadow may be in view.
    void GatherVisible(const World& world, const View& v, GpuCache& cache, RenderStats& stats) {
        opaque.clear();
        background.clear();
        transparent.clear();
        for (const MeshRenderer* r : world.FindAllComponents<MeshRenderer>()) {
            if (!r->enabled) continue;
            const MeshFilter* f = r->GetComponent<MeshFilter>();
            const Mesh* mesh = f ? f->Get() : nullptr;
            if (!mesh) continue;
            const GpuCache::MeshEntry* g = cache.GetMesh(*mesh, stats);
            if (!g) continue;
            const Transform& t = r->GetTransform();
            const Vec3 scale = t.LossyScale();
            DrawItem it{};
            it.mesh = g;
            it.model = Mat4::TRS(t.Position(), t.Rotation(), scale);
            const float maxScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            it.worldCentre = it.model.MultiplyPoint3x4(g->centre);
            it.worldRadius = g->radius * maxScale;
            it.material = r->material.empty() ? nullptr : MaterialLibrary::Find(r->material);
            it.color = r->color;
            it.smooth = mesh->smooth && !mesh->normals.empty();
            // Only what stands on or above the ground throws a flat shadow: the ground itself and
            // what lies in it (lines, stands reaching below) would darken themselves.
            it.castsShadow = r->castsShadow && it.worldCentre.y - it.worldRadius > -0.05f;
            it.meshVisible = SphereVisible(v.planes, it.worldCentre, it.worldRadius);
            if (it.castsShadow) {
                // A sphere holding the object and its shadow: its shadow may be in view when it is not.
                const Vec3 onGround = it.worldCentre + v.shadowDir * (it.worldCentre.y / -v.shadowDir.y);
                const float reach = it.worldRadius / -v.shadowDir.y + Distance(it.worldCentre, onGround) * 0.5f;
                it.castsShadow = SphereVisible(v.planes, (it.worldCentre + onGround) * 0.5f, reach);
            }
            if (!it.meshVisible && !it.castsShadow) continue;
            NormalMatrix(t.Rotation(), scale, it.normalMat);
            it.distance = Dot(it.worldCentre - v.eye, v.forward);
            const float alpha = (it.material ? it.material->color.a : 1) * it.color.a;
            if ((it.material && it.material->transparent) || alpha < 0.999f) transparent.push_back(it);
            else if (it.material && it.material->background) background.push_back(it);
            else opaque.push_back(it);
        }
    }

    // Depth-tested, back faces culled, nothing blended: the crowds, the opaque meshes and the
    // background all draw in this state.
    void BeginOpaque() {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glFrontFace(GL_CW);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        glDisable(GL_STENCIL_TEST);
        glBindSampler(0, repeatSampler);
    }

    // One instanced draw per crowd in view. A crowd out of view costs nothing: most of the time
    // the camera looks down at the play and the stands lie outside the picture, and their
    // figures are most of the frame's vertices.
    void DrawCrowds(const World& world, const View& v, float time, GpuCache& cache, RenderStats& stats) {
        // How far the motion lifts a figure (its hop) and its hands above where they stand.
        constexpr float kMotionReach = 1.6f;
        for (const InstancedMesh* im : world.FindAllComponents<InstancedMesh>()) {
            if (!im->enabled || im->instances.empty()) continue;
            const std::shared_ptr<Mesh> mesh = MeshLibrary::Find(im->mesh);
            if (!mesh) continue;
            const GpuCache::MeshEntry* g = cache.GetMesh(*mesh, stats);
            if (!g) continue;
            const Transform& t = im->GetTransform();
            const Vec3 scale = t.LossyScale();
            const Mat4 model = Mat4::TRS(t.Position(), t.Rotation(), scale);
            Vec3 lo = im->instances.front().position, hi = lo;
            float largest = 0;
            for (const InstancedMesh::Instance& inst : im->instances) {
                lo = {std::min(lo.x, inst.position.x), std::min(lo.y, inst.position.y),
                      std::min(lo.z, inst.position.z)};
                hi = {std::max(hi.x, inst.position.x), std::max(hi.y, inst.position.y),
                      std::max(hi.z, inst.position.z)};
                largest = std::max(largest, std::fabs(inst.scale));
            }
            const float maxScale = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            const float figureReach = (g->centre.Length() + g->radius + kMotionReach) * largest;
            const float radius = (Distance(lo, hi) / 2 + figureReach) * maxScale;
            if (!SphereVisible(v.planes, model.MultiplyPoint3x4((lo + hi) / 2), radius)) {
                // Its uploaded copy stays for when the camera turns back to it.
                if (auto kept = instances.find(im); kept != instances.end()) kept->second.lastFrame = frame;
                continue;
            }
            const InstanceEntry* e = Instances(*im, *g, stats);
            float normalMat[9];
            NormalMatrix(t.Rotation(), scale, normalMat);
            const Material* mat = im->material.empty() ? nullptr : MaterialLibrary::Find(im->material);
            const int variant = Instanced | (mesh->smooth && !mesh->normals.empty() ? Smooth : 0);
            const LitUniforms& u = UseMaterial(variant, mat, Color{}, v, cache, stats);
            glUniformMatrix4fv(u.model, 1, GL_FALSE, model.m);
            glUniformMatrix3fv(u.normalMat, 1, GL_FALSE, normalMat);
            glUniform1f(u.time, time);
            glUniform1f(u.motion, im->motion);
            glUniform1f(u.motionSpeed, im->motionSpeed);
            glBindVertexArray(e->vao);
            glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, e->count);
            ++stats.drawCalls;
            stats.triangles += static_cast<int64_t>(g->indexCount / 3) * e->count;
        }
    }

    // Each ground pixel is darkened once however many shadows overlap there (the stencil marks
    // it), so a shadow's own folds and two players' shadows never double up. Blending stays on and
    // depth writes off for the see-through meshes after.
    void DrawShadows(const World& world, const View& v, RenderStats& stats) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1, -2);
        glDisable(GL_CULL_FACE);
        culling = 0;

        DrawFlatShadows(v, stats);
        DrawBlobShadows(world, v, stats);

        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_STENCIL_TEST);
    }

    // Every opaque caster pressed flat onto the ground along the light.
    void DrawFlatShadows(const View& v, RenderStats& stats) {
        bool any = false;
        for (const std::vector<DrawItem>* list : {&opaque, &background})
            for (const DrawItem& it : *list) {
                if (!it.castsShadow) continue;
                if (!any) {
                    glUniform4f(Use(shadow, v).color, 0, 0, 0, kShadowAlpha);
                    any = true;
                }
                glUniformMatrix4fv(shadow.u.model, 1, GL_FALSE, it.model.m);
                glBindVertexArray(it.mesh->vao);
                glDrawElements(GL_TRIANGLES, it.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
                ++stats.drawCalls;
                stats.triangles += it.mesh->indexCount / 3;
            }
    }

    // The soft discs under objects that ask for one, all in one instanced draw.
    void DrawBlobShadows(const World& world, const View& v, RenderStats& stats) {
        blobData.clear();
        for (const BlobShadow* b : world.FindAllComponents<BlobShadow>()) {
            if (!b->enabled || b->radius <= 0) continue;
            const Vec3 p = b->GetTransform().Position();
            const float h = std::max(p.y - b->groundHeight, 0.0f);
            // Fades and widens a little as the object rises.
            const float alpha = math::Clamp01(b->opacity / (1 + h * 0.4f));
            const float radius = b->radius * (1 + h * 0.1f);
            if (!SphereVisible(v.planes, {p.x, b->groundHeight, p.z}, radius)) continue;
            blobData.insert(blobData.end(), {p.x, b->groundHeight + kShadowLift, p.z, radius, alpha});
        }
        if (blobData.empty()) return;
        blob.Use();
        current = nullptr;
        glUniformMatrix4fv(blobViewProj, 1, GL_FALSE, v.viewProj.m);
        glBindVertexArray(blobVao);
        const size_t offset = blobInstances.Write(blobData.data(), blobData.size() * sizeof(float));
        PointBlobInstances(offset);
        const auto count = static_cast<GLsizei>(blobData.size() / kBlobFloats);
        glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
        ++stats.drawCalls;
        stats.triangles += 2 * count;
    }

    // The per-disc attributes of the bound blob vertex array, from `offset` of the stream on.
    void PointBlobInstances(size_t offset) {
        glBindBuffer(GL_ARRAY_BUFFER, blobInstances.Id());
        const GLsizei stride = kBlobFloats * sizeof(float);
        glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset + 4 * sizeof(float)));
    }

    // See-through meshes, farthest first, over everything else.
    void DrawSeeThrough(const View& v, GpuCache& cache, RenderStats& stats) {
        if (transparent.empty()) return;
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
        DrawLit(transparent, v, cache, stats);
    }
};

SceneDrawer::SceneDrawer() : impl_(std::make_unique<Impl>()) {}
SceneDrawer::~SceneDrawer() { Release(); }

bool SceneDrawer::Initialise(std::string& error) {
    Impl& m = *impl_;
    for (int variant = 0; variant < VariantCount; ++variant) {
        std::string name = "lit", defines;
        for (auto [bit, word] : {std::pair{Instanced, "INSTANCED"}, {Textured, "TEXTURED"}, {Smooth, "SMOOTH"}})
            if (variant & bit) {
                name += std::string(" ") + word;
                defines += std::string("#define ") + word + " 1\n";
            }
        m.variants[variant].name = name;
        m.variants[variant].defines = defines;
    }
    m.shadow.name = "flat shadow";
    m.shadow.defines = "#define SHADOW 1\n";
    // The plain variant stands for them all: if it builds, the GL takes the shader.
    if (!m.variants[0].Build(error)) return false;
    if (!m.blob.Build("blob shadow", "", kBlobVertex, kBlobFragment, error)) return false;
    m.blobViewProj = m.blob.Uniform("uViewProj");

    const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &m.blobVao);
    glGenBuffers(1, &m.blobQuad);
    m.blobInstances.Create();
    glBindVertexArray(m.blobVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.blobQuad);
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribDivisor(2, 1);
    m.PointBlobInstances(0);
    glBindVertexArray(0);

    // Textures on models repeat (a scrolling offset wraps round) and stay smooth when small. Each
    // pixel reads the nearest mip-map level, not a blend of two: the grass, seats and kits look
    // the same, and a software GL samples them a third faster.
    glGenSamplers(1, &m.repeatSampler);
    glSamplerParameteri(m.repeatSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(m.repeatSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(m.repeatSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(m.repeatSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return true;
}

void SceneDrawer::Release() {
    Impl& m = *impl_;
    for (auto& [k, e] : m.instances) {
        glDeleteVertexArrays(1, &e.vao);
        glDeleteBuffers(1, &e.buffer);
    }
    m.instances.clear();
    if (m.blobVao) {
        glDeleteVertexArrays(1, &m.blobVao);
        glDeleteBuffers(1, &m.blobQuad);
        m.blobInstances.Release();
    }
    if (m.repeatSampler) glDeleteSamplers(1, &m.repeatSampler);
    m.blobVao = m.blobQuad = m.repeatSampler = 0;
    auto reset = [](LitProgram& p) {
        p.program.Reset();
        p.failed = false;
        p.viewSet = 0;
    };
    for (LitProgram& p : m.variants) reset(p);
    reset(m.shadow);
    m.blob.Reset();
}

void SceneDrawer::BeginFrame(uint64_t frame) {
    Impl& m = *impl_;
    m.frame = frame;
    m.blobInstances.BeginFrame();
    for (auto it = m.instances.begin(); it != m.instances.end();) {
        if (frame - it->second.lastFrame > kUnusedFrames) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.buffer);
            it = m.instances.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneDrawer::Draw(const Camera& camera, const World& world, int width, int height, float time, GpuCache& cache,
                       RenderStats& stats) {
    Impl& m = *impl_;
    const Rect px = camera.PixelRect(width, height);
    if (px.width < 1 || px.height < 1) return;
    ClearViewport(camera, px);
    ++stats.cameras;
    const View view = ViewOf(camera, px, world);
    // Every program takes this view's uniforms again when it is first used for it.
    ++m.viewSerial;
    m.current = nullptr;
    m.boundTexture = 0;
    m.culling = -1;
    m.GatherVisible(world, view, cache, stats);
    m.BeginOpaque();
    // The crowds first: their figures hide much of the stands' textured seats behind them. Some
    // opaque items are gathered only for their shadow; DrawLit leaves those out.
    m.DrawCrowds(world, view, time, cache, stats);
    m.DrawLit(m.opaque, view, cache, stats);
    m.DrawLit(m.background, view, cache, stats);
    m.DrawShadows(world, view, stats);
    m.DrawSeeThrough(view, cache, stats);
    RestoreState();
}

}  // namespace eng
