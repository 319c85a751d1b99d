/*
 * Ties OpenGL names to C++ lifetimes and turns the engine's vectors, colors and maps into glm's
 * types. A Name makes its object when first converted to a GLuint and deletes it when destroyed,
 * so both need a current context. PerAsset files what it holds under the asset's instance id, with
 * a handle beside it by which Sweep tells that the asset is gone.
 */
#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>

#include "engine/math/Affine.h"
#include "engine/math/Color.h"
#include "engine/types/Object.h"

namespace Engine::Gl {

/// Owns one OpenGL object, which is made when it is first named.
template <void (*make)(GLsizei, GLuint*), void (*drop)(GLsizei, const GLuint*)>
class Name {
public:
    Name() = default;
    Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        // The old name goes to `other`, whose destructor deletes it, so nothing leaks here.
        std::swap(name, other.name);
        return *this;
    }
    ~Name() {
        if (name) drop(1, &name);
    }

    operator GLuint() {
        if (!name) make(1, &name);
        return name;
    }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// What the graphics device holds for each asset, until `Sweep` finds the asset gone.
template <class T>
class PerAsset {
public:
    T& operator[](const Object& asset) {
        // Looking up also adds: an unknown asset gets a default T. The reference holds while
        // others are added, until Sweep erases the entry.
        Entry& entry = entries[asset.GetInstanceId()];
        entry.asset = asset.GetHandle();
        return entry.held;
    }

    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return !entry.second.asset.IsAlive(); });
    }

private:
    struct Entry {
        Handle asset;
        T held;
    };

    std::unordered_map<int, Entry> entries;
};

struct Size {
    int width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

inline glm::vec4 Vector(Vec3 v, float w = 0) { return {v.x, v.y, v.z, w}; }
inline glm::vec4 Vector(Color c) { return {c.r, c.g, c.b, c.a}; }
inline glm::mat4 Matrix(const Affine& map) {
    // glm takes columns. The axes have w = 0 and the origin w = 1, so that points are moved and
    // directions are not.
    return {Vector(map.x), Vector(map.y), Vector(map.z), Vector(map.origin, 1)};
}

/// OpenGL takes offsets into buffers as pointers.
inline const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace Engine::Gl
