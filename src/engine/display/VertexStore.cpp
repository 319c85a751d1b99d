/*
 * Puts vertices and indices into buffers and records in a vertex array how shaders read them, so
 * that Bind alone readies a later draw.
 */
#include "engine/display/VertexStore.h"

#include "engine/render/Geometry.h"

namespace Engine {

void VertexStore::Fill(const Geometry& geometry) {
    static constexpr Channel channels[] = {{Position, 3, offsetof(MeshVertex, position)},
                                           {Normal, 3, offsetof(MeshVertex, normal)},
                                           {Uv, 2, offsetof(MeshVertex, uv)},
                                           {Tint, 4, offsetof(MeshVertex, color)}};
    Fill(std::as_bytes(std::span(geometry.vertices)), sizeof(MeshVertex), channels, geometry.indices);
}

void VertexStore::Fill(std::span<const std::byte> vertexBytes, GLsizei stride, std::span<const Channel> channels,
                       std::span<const std::uint32_t> triangles) {
    // The vertex array comes first, because it records the index buffer and the inputs that are
    // set while it is bound.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertexBytes), vertexBytes.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(triangles)), triangles.data(), GL_STATIC_DRAW);
    for (const Channel& channel : channels) {
        glEnableVertexAttribArray(channel.input);
        // This also ties the input to the buffer now bound to GL_ARRAY_BUFFER, so `vertices` must
        // still be bound here.
        glVertexAttribPointer(channel.input, channel.count, GL_FLOAT, GL_FALSE, stride, Gl::Offset(channel.offset));
    }
}

}  // namespace Engine
