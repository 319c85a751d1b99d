/*
 * Describes the core of rendering to `Types` and registers how its assets are made.
 * `DescribeRenderTypes` is the entry: it goes from passes and materials through renderers, cameras
 * and lighting to the effect types, and ends with the importers. The order matters where one type
 * builds on another, as a shader's passes use the enums and the text and particle renderers extend
 * `Renderer`. The described names are used by content and scripts, so changing a string here
 * breaks what refers to it, even though the C++ still compiles.
 */
#include "engine/assets/Importer.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// A namespace-scope `constexpr` is private to its source file, so the effect types have an equal
// one of their own.
constexpr auto Open = Authored | Scripted;

// An empty type that gives the name "Engine.Graphics" something to be described on. Nothing is
// ever stored in it.
struct GraphicsScope {};

/// Materials and property blocks are read and written alike.
template <class T>
Describer<T> DescribeValues(Describer<T> type) {
    // `T` needs all nine of these methods, and none may be overloaded, since `&T::GetFloat` would
    // then be ambiguous. The word `template` is required because the describer's type depends on
    // `T`. The describer is returned so that the caller can go on with what is particular to its
    // type.
    return type.template Method<&T::HasProperty>("HasProperty")
        .template Method<&T::GetFloat>("GetFloat")
        .template Method<&T::GetVector>("GetVector")
        .template Method<&T::GetColor>("GetColor")
        .template Method<&T::GetTexture>("GetTexture")
        .template Method<&T::SetFloat>("SetFloat")
        .template Method<&T::SetVector>("SetVector")
        .template Method<&T::SetColor>("SetColor")
        .template Method<&T::SetTexture>("SetTexture");
}

// `Shader::Load` reads the "passes" of a header as a list of `ShaderPass`, so the names given here
// are the ones a shader file writes.
void DescribePasses(Types& types) {
    using enum BlendFactor;
    // Names stand for the fixed numbers that materials hold. The values skip 9, so
    // `OneMinusSrcAlpha` is 10 although it is the tenth in the list, where counting from 0 would
    // give 9.
    types.Enum<BlendFactor>("Engine.BlendFactor", {{"Zero", Zero},
                                                   {"One", One},
                                                   {"DstColor", DstColor},
                                                   {"SrcColor", SrcColor},
                                                   {"OneMinusDstColor", OneMinusDstColor},
                                                   {"SrcAlpha", SrcAlpha},
                                                   {"OneMinusSrcColor", OneMinusSrcColor},
                                                   {"DstAlpha", DstAlpha},
                                                   {"OneMinusDstAlpha", OneMinusDstAlpha},
                                                   {"OneMinusSrcAlpha", OneMinusSrcAlpha}});
    using enum Comparison;
    // The numbering starts at 1, which leaves 0 without a name. `LessEqual`, a pass's default, is
    // 4.
    types.Enum<Comparison>("Engine.Comparison", {{"Never", Never},
                                                 {"Less", Less},
                                                 {"Equal", Equal},
                                                 {"LessEqual", LessEqual},
                                                 {"Greater", Greater},
                                                 {"NotEqual", NotEqual},
                                                 {"GreaterEqual", GreaterEqual},
                                                 {"Always", Always}});
    // Stays qualified because `Zero` already means the blend factor in this function; another
    // `using enum` would clash with it.
    types.Enum<StencilOperation>("Engine.StencilOperation", {{"Keep", StencilOperation::Keep},
                                                             {"Zero", StencilOperation::Zero},
                                                             {"Replace", StencilOperation::Replace},
                                                             {"Increment", StencilOperation::Increment},
                                                             {"Decrement", StencilOperation::Decrement},
                                                             {"Invert", StencilOperation::Invert}});
    types.Enum<Faces>("Engine.Faces", {{"Front", Faces::Front}, {"Back", Faces::Back}, {"Both", Faces::Both}});

    // Each field has a default in the struct. Together they make an opaque pass: source `One` and
    // destination `Zero` replace the colour, and depth is both tested and written.
    types.Class<ShaderPass>("Engine.ShaderPass")
        .Unlisted()
        .Field<&ShaderPass::lod>("lod", Authored)
        .Field<&ShaderPass::source>("source", Authored)
        .Field<&ShaderPass::destination>("destination", Authored)
        .Field<&ShaderPass::faces>("faces", Authored)
        .Field<&ShaderPass::depthTest>("depthTest", Authored)
        .Field<&ShaderPass::depthWrite>("depthWrite", Authored)
        .Field<&ShaderPass::colorWrite>("colorWrite", Authored)
        .Field<&ShaderPass::stencilTest>("stencilTest", Authored)
        .Field<&ShaderPass::stencilOperation>("stencilOperation", Authored)
        .Field<&ShaderPass::stencil>("stencil", Authored);
}

// Describes what holds shader values: free-standing blocks, the shaders with their globals, and
// materials.
void DescribeMaterials(Types& types) {
    // The empty constructor lets a block be made on its own, for instance to give to a renderer's
    // `properties`.
    DescribeValues(types.Class<PropertyBlock>("Engine.PropertyBlock")).Constructor<>();

    // The globals live in one `PropertyBlock`, so small functions reach into it and offer it as
    // statics of the shader. They are read only where neither renderer nor material has a value.
    // `maximumLod` picks the passes: with levels 100 and 200, setting it to 150 draws those of
    // level 100, and a negative value draws none. `Find` may give null.
    types.Class<Shader, Object>("Engine.Shader")
        .Static<&Shader::Find>("Find")
        .Static<[](std::string_view name) { return Shader::Globals().GetFloat(name); }>("GetGlobalFloat")
        .Static<[](std::string_view name) { return Shader::Globals().GetVector(name); }>("GetGlobalVector")
        .Static<[](std::string_view name, float value) { Shader::Globals().SetFloat(name, value); }>("SetGlobalFloat")
        .Static<[](std::string_view name, Vec4 value) { Shader::Globals().SetVector(name, value); }>("SetGlobalVector")
        .Static<[](std::string_view name, Color value) { Shader::Globals().SetColor(name, value); }>("SetGlobalColor")
        .Field<&Shader::maximumLod>("maximumLod")
        .Property<&Shader::IsSupported>("isSupported");

    using Variant = ShaderVariantCollection::Variant;
    // Described ahead of the collection, whose `variants` field is a list of these.
    types.Class<Variant>("Engine.ShaderVariant")
        .Unlisted()
        .Field<&Variant::shader>("shader", Authored)
        .Field<&Variant::keywords>("keywords", Authored);
    // Content fills `variants` directly and doesn't pass through `Add`, so `WarmUp` itself sorts
    // the keywords and skips entries without a shader.
    types.Class<ShaderVariantCollection, Object>("Engine.ShaderVariantCollection")
        .Field<&ShaderVariantCollection::variants>("variants", Authored)
        .Property<&ShaderVariantCollection::IsWarmedUp>("isWarmedUp")
        .Method<&ShaderVariantCollection::WarmUp>("WarmUp");

    // "color" is the value called `Material::mainColor`, so setting it equals `SetColor` with that
    // name. The constructor takes a shader. The properties lack `Authored`; material files are
    // read by `Material::Load` instead.
    DescribeValues(types.Class<Material, Object>("Engine.Material"))
        .Constructor<Shader*>()
        .Field<&Material::shader>("shader", Open)
        .Field<&Material::mainTextureScale>("mainTextureScale", Open)
        .Field<&Material::mainTextureOffset>("mainTextureOffset", Open)
        .Property<&Material::GetMainTexture, &Material::SetMainTexture>("mainTexture")
        .Property<[](Material& self) { return self.GetColor(Material::mainColor); },
                  [](Material& self, Color color) { self.SetColor(Material::mainColor, color); }>("color")
        .Property<&Material::GetRenderQueue, &Material::SetRenderQueue>("renderQueue")
        .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled")
        .Method<&Material::SetKeyword>("SetKeyword");
}

// Reading "material" or "materials" can put copies in the slots, so a script that only wants to
// look should use "sharedMaterial". The setters are the same in each case. `Renderer` has pure
// virtual methods and can't be created itself; it is described as the base from which the others
// take these members.
void DescribeRenderers(Types& types) {
    types.Class<Mesh, Object>("Engine.Mesh")
        .Field<&Mesh::bounds>("bounds")
        .Property<[](Mesh& mesh) { return mesh.GetGeometry().vertices.size(); }>("vertexCount");

    // Content and copies deal in what is shared; a script that reads "material" or "mesh" gets the renderer's own.
    types.Component<Renderer>("Engine.Renderer")
        .Property<&Renderer::GetSharedMaterial, &Renderer::SetMaterial>("material", Authored)
        .Property<&Renderer::GetSharedMaterials, &Renderer::SetMaterials>("materials", Authored)
        .Property<&Renderer::GetMaterial, &Renderer::SetMaterial>("material")
        .Property<&Renderer::GetMaterials, &Renderer::SetMaterials>("materials")
        .Property<&Renderer::GetSharedMaterial, &Renderer::SetMaterial>("sharedMaterial")
        .Property<&Renderer::GetBounds>("bounds")
        .Property<&Renderer::IsVisible>("isVisible")
        .Field<&Renderer::properties>("properties")
        .Field<&Renderer::color>("color", Open)
        .Field<&Renderer::sortingOrder>("sortingOrder", Open)
        .Field<&Renderer::castsShadows>("castsShadows", Open)
        .Field<&Renderer::receivesShadows>("receivesShadows", Open);

    // "mesh" follows the pattern of "material": the `Authored` entry reads the shared mesh, the
    // plain one goes through `GetMesh`, and all three set by `SetMesh`.
    types.Component<ModelRenderer, Renderer>("Engine.ModelRenderer")
        .Property<&ModelRenderer::GetSharedMesh, &ModelRenderer::SetMesh>("mesh", Authored)
        .Property<&ModelRenderer::GetMesh, &ModelRenderer::SetMesh>("mesh")
        .Property<&ModelRenderer::GetSharedMesh, &ModelRenderer::SetMesh>("sharedMesh");
    // Adds no member to `ModelRenderer`; the description gives it its name and its base.
    types.Component<MeshRenderer, ModelRenderer>("Engine.MeshRenderer");
    // Entry i of `bones` goes with bone i of the mesh, so the order matters. The list may be
    // shorter or have null entries, and the vertices of those bones stay at rest.
    types.Component<SkinnedMeshRenderer, ModelRenderer>("Engine.SkinnedMeshRenderer")
        .Field<&SkinnedMeshRenderer::bones>("bones", Open);

    // Both flips mirror the quad about the pivot, and take effect when the shape is next asked
    // for.
    types.Component<SpriteRenderer, Renderer>("Engine.SpriteRenderer")
        .Field<&SpriteRenderer::sprite>("sprite", Open)
        .Field<&SpriteRenderer::flipX>("flipX", Open)
        .Field<&SpriteRenderer::flipY>("flipY", Open);

    // Width and colour are each given as a pair, for the start and the end. Material, sorting and
    // shadows come from `Renderer`.
    types.Component<LineRenderer, Renderer>("Engine.LineRenderer")
        .Field<&LineRenderer::positions>("positions", Open)
        .Field<&LineRenderer::useWorldSpace>("useWorldSpace", Open)
        .Field<&LineRenderer::startWidth>("startWidth", Open)
        .Field<&LineRenderer::endWidth>("endWidth", Open)
        .Field<&LineRenderer::startColor>("startColor", Open)
        .Field<&LineRenderer::endColor>("endColor", Open);
}

// Covers what cameras draw into, the copying between textures, and the cameras themselves.
void DescribeCameras(Types& types) {
    // `RgbaHalf` can be named although `Supports` refuses it; such a texture is drawn as `Rgba32`.
    types.Enum<RenderTextureFormat>("Engine.RenderTextureFormat", {{"Default", RenderTextureFormat::Default},
                                                                   {"Rgba32", RenderTextureFormat::Rgba32},
                                                                   {"Rgb565", RenderTextureFormat::Rgb565},
                                                                   {"RgbaHalf", RenderTextureFormat::RgbaHalf}});
    // The 0 is the depth bits when only width and height are given, as in C++. The format isn't
    // among the arguments, so textures made this way have the `Default` one.
    types.Class<RenderTexture, Texture>("Engine.RenderTexture").Constructor<int, int, int>(0);
    // The last two arguments may be left out, and are then null and all passes.
    types.Class<GraphicsScope>("Engine.Graphics").Static<&Graphics::Copy>("Copy", nullptr, Graphics::allPasses);
    types.Component<ImageEffect>("Engine.ImageEffect");

    // Described before `Camera`, whose `clearMode` is one of these.
    types.Enum<ClearMode>("Engine.ClearMode", {{"Sky", ClearMode::Sky},
                                               {"Color", ClearMode::Color},
                                               {"Depth", ClearMode::Depth},
                                               {"Nothing", ClearMode::Nothing}});
    // `ScreenPointToRay` appears twice under one name, so it can be called with a flat point or
    // with a `Vec3`, whose z is dropped. "aspect" goes through a getter and a setter, while the
    // pixel sizes can only be read. "main" belongs to the class and needs no camera to call it on.
    types.Component<Camera>("Engine.Camera")
        .StaticProperty<&Camera::Main>("main")
        .Field<&Camera::orthographic>("orthographic", Open)
        .Field<&Camera::fieldOfView>("fieldOfView", Open)
        .Field<&Camera::orthographicSize>("orthographicSize", Open)
        .Field<&Camera::nearClipPlane>("nearClipPlane", Open)
        .Field<&Camera::farClipPlane>("farClipPlane", Open)
        .Field<&Camera::depth>("depth", Open)
        .Field<&Camera::clearMode>("clearMode", Open)
        .Field<&Camera::backgroundColor>("backgroundColor", Open)
        .Field<&Camera::cullingMask>("cullingMask", Open)
        .Field<&Camera::eventMask>("eventMask", Open)
        .Field<&Camera::layerCullDistances>("layerCullDistances", Open)
        .Field<&Camera::targetTexture>("targetTexture", Open)
        .Field<&Camera::useOcclusionCulling>("useOcclusionCulling", Open)
        .Field<&Camera::rendersDepthTexture>("rendersDepthTexture", Open)
        .Property<&Camera::GetAspect, &Camera::SetAspect>("aspect")
        .Property<&Camera::GetPixelWidth>("pixelWidth")
        .Property<&Camera::GetPixelHeight>("pixelHeight")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
        .Method<&Camera::ViewportToWorldPoint>("ViewportToWorldPoint")
        .Method<&Camera::ScreenPointToRay>("ScreenPointToRay")
        .Method<[](Camera& camera, Vec3 point) { return camera.ScreenPointToRay(ToVec2(point)); }>("ScreenPointToRay")
        .Method<&Camera::Render>("Render");
}

// Lights are components on objects, while the settings are one set for the current scene view,
// reached through a static property.
void DescribeLighting(Types& types) {
    types.Component<Light>("Engine.Light")
        .Field<&Light::color>("color", Open)
        .Field<&Light::intensity>("intensity", Open)
        .Field<&Light::cullingMask>("cullingMask", Open)
        .Field<&Light::castsShadows>("castsShadows", Open);

    types.Enum<FogMode>("Engine.FogMode", {{"Linear", FogMode::Linear}, {"Exponential", FogMode::Exponential}});
    // "current" returns a pointer, so that writing to a field changes the settings in use and not
    // a copy of them. These fields carry no flag, unlike the `Open` ones of `Light`.
    types.Class<RenderSettings>("Engine.RenderSettings")
        .StaticProperty<[] { return &RenderSettings::Current(); }>("current")
        .Field<&RenderSettings::zenithColor>("zenithColor")
        .Field<&RenderSettings::horizonColor>("horizonColor")
        .Field<&RenderSettings::ambientSky>("ambientSky")
        .Field<&RenderSettings::ambientGround>("ambientGround")
        .Field<&RenderSettings::fog>("fog")
        .Field<&RenderSettings::fogMode>("fogMode")
        .Field<&RenderSettings::fogColor>("fogColor")
        .Field<&RenderSettings::fogStartDistance>("fogStartDistance")
        .Field<&RenderSettings::fogEndDistance>("fogEndDistance")
        .Field<&RenderSettings::fogDensity>("fogDensity")
        .Field<&RenderSettings::shadowDistance>("shadowDistance")
        .Field<&RenderSettings::graphicsTier>("graphicsTier");
}

// Ties file endings to the types that they load, then adds the assets that exist without files.
void AddAssets() {
    Importers::Add(".mesh.json", [](Import& import) { import.Make<Mesh>().Load(import.Json()); });
    Importers::Add(".material.json", [](Import& import) { import.Make<Material>().Load(import.Json()); });
    // Takes the raw text where the two above take JSON, because only the leading comment of a
    // shader is JSON. The path is for error messages, and the resolver goes to the parser of the
    // header.
    Importers::Add(".glsl",
                   [](Import& import) { import.Make<Shader>().Load(import.bytes, import.path, &import.resolver); });
    // The collection has no `Load` of its own; it is filled by way of its description, so
    // `DescribeMaterials` must have run.
    Importers::AddDescribed<ShaderVariantCollection>(".variants.json");

    // Shaders, meshes and the "dot" are all registered with `AddBuiltIn`, so their names need to
    // differ from one another.
    Shader::AddBuiltIns();
    using namespace Primitives;
    // The first entry is a full `std::pair`, from which the type of the list is deduced; the
    // others convert to it, so the eight functions must have one signature. `make` is captured by
    // value because the list lasts only as long as the loop. A mesh is built when its factory is
    // called, not here.
    for (const auto& [name, make] : {std::pair{"cube", &Cube},
                                     {"sphere", &Sphere},
                                     {"cylinder", &Cylinder},
                                     {"capsule", &Capsule},
                                     {"cone", &Cone},
                                     {"prism", &Prism},
                                     {"plane", &Plane},
                                     {"quad", &Quad}})
        Importers::AddBuiltIn(name, [make]() -> Object& { return Create<Mesh>(make()); });
}

}  // namespace

// Declared by hand, so its signature must be kept equal to that of the definition beside the
// effect types.
void DescribeRenderEffectTypes(Types& types);

// Call it before content that uses these names is loaded. Renderers come ahead of the effect
// types, which extend them, and `AddAssets` is last because it relies on the descriptions.
void DescribeRenderTypes(Types& types) {
    DescribePasses(types);
    DescribeMaterials(types);
    DescribeRenderers(types);
    DescribeCameras(types);
    DescribeLighting(types);
    DescribeRenderEffectTypes(types);
    AddAssets();
}

}  // namespace Engine
