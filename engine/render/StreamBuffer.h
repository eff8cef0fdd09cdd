// A vertex buffer refilled many times a frame (interface batches, blob shadows). Each write lands
// after the one before it, so a draw already issued keeps its data; the storage is renewed once
// per frame, at the frame's first write, and grows by doubling when a frame needs more. The
// driver so sees one buffer of one size frame after frame instead of a fresh allocation per draw.
#pragma once

#include <cstddef>

namespace eng {

class StreamBuffer {
public:
    // Bytes of storage the first write allocates (grown from there as the frames need).
    static constexpr size_t kInitialBytes = 64 * 1024;

    StreamBuffer() = default;
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Makes the GL buffer (the context must be current); its name stays the same for its life,
    // so a vertex array may point at it once.
    void Create();
    void Release();
    unsigned Id() const { return id_; }

    // The next write starts a new frame's storage.
    void BeginFrame() { frameStarted_ = false; }
    // Copies `bytes` into the buffer, bound to GL_ARRAY_BUFFER, and returns the byte offset the
    // copy starts at: the sum of the sizes written before it this storage, so writes of whole
    // vertices keep every offset a whole vertex.
    size_t Write(const void* data, size_t bytes);

    size_t Capacity() const { return capacity_; }
    // Storage allocations since Create: one per frame once the capacity has settled.
    int Allocations() const { return allocations_; }

private:
    void Allocate();

    unsigned id_ = 0;
    size_t capacity_ = 0;
    size_t used_ = 0;
    bool frameStarted_ = false;
    int allocations_ = 0;
};

}  // namespace eng
