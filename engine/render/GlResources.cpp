// Shader building, the offscreen framebuffer and pixel read-back.
#include "engine/render/GlResources.h"

#include "engine/render/GlApi.h"

#include <cstring>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// Builds shader programs by putting a version prefix and the caller's defines ahead of each
// stage's source, so one shader body serves both kinds of GL. It also makes a framebuffer out of
// renderbuffers and copies the bound framebuffer's pixels into an Image. Everything acts on the
// current context. The two classes own their GL ids, with 0 meaning nothing is held, so an object
// that still holds ids needs its context current when it is destroyed.
const char* GlslPrefix() {
    if (GlIsDesktop()) return "#version 330 core\n";
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision mediump sampler2D;\n";
}

namespace {

// Returns 0 on failure, with the shader already deleted. `error` then names only the stage; Build
// puts the program's name in front.
GLuint Compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one byte, even when GL reports no log. GL's length counts the closing null, so
        // the message is taken through c_str() to stop there.
        std::string log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.c_str();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlProgram::~GlProgram() { Reset(); }

// The old program is replaced only once the new one has linked, so a failed rebuild leaves the
// previous one usable. After a successful rebuild, uniform locations must be looked up again.
bool GlProgram::Build(const std::string& name, const std::string& defines, const char* vertex, const char* fragment,
                      std::string& error) {
    // GLSL wants #version before anything else, so the defines come second. The source is appended
    // with nothing between, so the last define needs its own line end unless the source starts
    // with one.
    const std::string head = std::string(GlslPrefix()) + defines;
    GLuint vs = Compile(GL_VERTEX_SHADER, head + vertex, error);
    if (!vs) {
        error = "shader \"" + name + "\", " + error;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, head + fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        error = "shader \"" + name + "\", " + error;
        return false;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; GL frees it along with the program, so neither
    // path below has to clean up the stages.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p, GL_INFO_LOG_LENGTH, &len);
        std::string log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetProgramInfoLog(p, len, nullptr, log.data());
        error = "shader \"" + name + "\" does not link: " + log.c_str();
        glDeleteProgram(p);
        return false;
    }
    if (id_) glDeleteProgram(id_);
    id_ = p;
    return true;
}

void GlProgram::Reset() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
}

void GlProgram::Use() const { glUseProgram(id_); }
int GlProgram::Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

RenderTarget::~RenderTarget() { Destroy(); }

// Any earlier target is destroyed first, so after a failure this object holds nothing. On success
// the new framebuffer is left bound.
bool RenderTarget::Create(int width, int height, std::string& error) {
    Destroy();
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        error = "an offscreen picture of " + std::to_string(width) + "x" + std::to_string(height) +
                " is outside what the GL allows (1 to " + std::to_string(maxSize) + ")";
        return false;
    }
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the offscreen framebuffer is incomplete";
        Destroy();
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

// Create generates the three ids together, so `fbo_` stands for them all. An empty target leaves
// the current binding alone.
void RenderTarget::Destroy() {
    if (fbo_) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
        BindDefaultFramebuffer();
    }
    fbo_ = color_ = depth_ = 0;
    width_ = height_ = 0;
}

// An empty target has id 0, which binds the default framebuffer. The viewport is not touched.
void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, fbo_); }

void BindDefaultFramebuffer() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// A bad size leaves `out` as it was; a failed read has already replaced it.
bool ReadFramebuffer(int width, int height, Image& out) {
    if (width <= 0 || height <= 0) return false;
    out = Image(width, height);
    // Errors left by earlier calls would be taken for this read's.
    while (glGetError() != GL_NO_ERROR) {
    }
    // An alignment of 8 would pad odd widths: 3 pixels are 12 bytes but would take 16, overrunning
    // the tightly packed image.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // A picture is opaque, whatever alpha the blending left behind.
    for (size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;
    // GL's rows run from the bottom; images run from the top.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends inwards. With height 5, rows 0 and 4 then 1 and 3 trade places,
    // and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = &out.rgba[static_cast<size_t>(y) * row];
        uint8_t* b = &out.rgba[static_cast<size_t>(height - 1 - y) * row];
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return true;
}

}  // namespace eng
