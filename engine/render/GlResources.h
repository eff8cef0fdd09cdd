// Small GL helpers shared by the renderer and the window: shader programs written once for
// desktop GL 3.3 core and GLES 3.0, an offscreen framebuffer, and reading pixels back. GL objects
// are plain ids here so that no GL header leaks out of the .cpp files.
#pragma once

#include <string>

namespace eng {

struct Image;

// The first lines every shader starts with: "#version 330 core" on desktop GL, "#version 300
// es" with default precisions on GLES. The context must be current.
const char* GlslPrefix();

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles both stages behind GlslPrefix() plus `defines`; on failure `error` holds the log.
    bool Build(const std::string& name, const std::string& defines, const char* vertex, const char* fragment,
               std::string& error);
    void Use() const;
    // Deletes the program.
    void Reset();
    // -1 when the program has no such (active) uniform.
    int Uniform(const char* name) const;
    unsigned Id() const { return id_; }

private:
    unsigned id_ = 0;
};

// A colour + depth/stencil framebuffer of a fixed size, for drawing a picture nobody sees.
class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    bool Create(int width, int height, std::string& error);
    void Destroy();
    void Bind() const;
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

// Binds the default framebuffer again.
void BindDefaultFramebuffer();

// Reads the bound read framebuffer's lower-left w x h pixels into `out`, rows from the top.
bool ReadFramebuffer(int width, int height, Image& out);

}  // namespace eng
