// Streaming vertex data into one reused buffer.
#include "engine/render/StreamBuffer.h"

#include "engine/render/GlApi.h"

namespace eng {

StreamBuffer::~StreamBuffer() { Release(); }

void StreamBuffer::Create() {
    if (!id_) glGenBuffers(1, &id_);
    capacity_ = used_ = 0;
    frameStarted_ = false;
    allocations_ = 0;
}

void StreamBuffer::Release() {
    if (id_) glDeleteBuffers(1, &id_);
    id_ = 0;
    capacity_ = used_ = 0;
}

// New storage under the same name (orphaning): draws issued before keep reading the old one,
// which the driver frees once they are done, so nothing waits for the GPU here.
void StreamBuffer::Allocate() {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    used_ = 0;
    ++allocations_;
}

size_t StreamBuffer::Write(const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    if (used_ + bytes > capacity_ || !frameStarted_) {
        // A frame that outgrows the storage gets room for all it has written so far plus this,
        // so the next frame fits in one piece.
        const size_t need = (frameStarted_ ? used_ : 0) + bytes;
        if (capacity_ == 0) capacity_ = kInitialBytes;
        while (capacity_ < need) capacity_ *= 2;
        Allocate();
        frameStarted_ = true;
    }
    const size_t offset = used_;
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    used_ += bytes;
    return offset;
}

}  // namespace eng
