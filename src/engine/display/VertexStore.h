#pragma once

#include <optional>
#include <span>

#include "engine/display/Gl.h"

namespace Engine {

struct Geometry;

/// Vertices and indices on the graphics device.
class VertexStore {
public:
    /// The places of the inputs in shaders/Vertex.glsl.
    enum Input : GLuint { Position, Normal, Uv, Tint, Uv1, Uv2 };

    /// An input of `count` floats.
    struct Channel {
        Input input;
        GLint count;
        std::size_t offset;
    };

    /// Both bind the store. One store keeps to one kind of vertex.
    void Fill(const Geometry& geometry);
    void Fill(std::span<const std::byte> vertexBytes, GLsizei stride, std::span<const Channel> channels,
              std::span<const std::uint32_t> triangles);

    void Bind() { glBindVertexArray(layout); }

    std::optional<std::uint32_t> version;  ///< Of the mesh that it was filled from.

private:
    Gl::VertexArray layout;
    Gl::Buffer vertices, indices;
};

}  // namespace Engine
