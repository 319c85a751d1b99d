#pragma once

#include <map>
#include <memory>

#include "engine/display/Program.h"
#include "engine/display/TextureCache.h"
#include "engine/display/VertexStore.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// What all that is drawn for one view shares. It is laid out as the block in shaders/Common.glsl.
struct ViewUniforms {
    glm::mat4 viewProjection{1};
    glm::mat4 toShadowMap{1};
    Vec3 cameraPosition;
    float time = 0;
    Vec3 sunDirection = Vec3::up;
    float shadowTexel = 0;  ///< The width of one, in the world.
    Color sunColor = Color::black;
    Color ambientSky, ambientGround, fogColor;
    Vec4 fogFactors{1, 0, 0, 0};  ///< At a distance d, what fog leaves is (x - y d) exp(-z d).
};

/// How some triangles are drawn.
struct Stroke {
    static constexpr int allPasses = -1;

    const Material& material;
    Affine toWorld;
    Color tint;
    const Texture* texture = nullptr;  ///< Takes the place of the material's main texture.
    const PropertyBlock* properties = nullptr;
    int pass = allPasses;
    bool shadowed = false;
    bool onTop = false;  ///< Heeds no depth, and is seen from both sides.
};

/// Draws triangles with materials, into whatever is bound.
class Pen {
public:
    Pen();

    void SetView(ViewUniforms view);
    void Clear(bool depth, bool color, Color background);

    /// Makes its geometry what `Draw` takes its triangles from.
    void Select(const Shape& shape);

    /// `count` indices of the bound vertex store, from `first`.
    void Draw(const Stroke& stroke, std::size_t first, std::size_t count);

    /// All of a geometry that is made afresh each time.
    void Draw(const Stroke& stroke, const Geometry& geometry);

    /// Null, after one error line, for a shader that does not compile.
    const Program* Compile(Shader& shader, int pass, const std::vector<std::string>& keywords);

    /// Frees what belongs to assets that are gone.
    void Sweep();

    TextureCache textures;

private:
    using Variants = std::vector<std::map<std::vector<std::string>, std::unique_ptr<Program>>>;  ///< By pass.

    /// The material's, and those that spare a shader the work it has no use for: the processor may be drawing.
    std::vector<std::string> KeywordsFor(const Stroke& stroke) const;

    void SetPlacement(const Program& program, const Stroke& stroke) const;
    void SetProperties(const Program& program, const Stroke& stroke);

    bool foggy = false;
    Gl::Buffer viewBuffer;
    Gl::PerAsset<Variants> programs;
    Gl::PerAsset<VertexStore> meshes;
    VertexStore scratch;
};

}  // namespace Engine
