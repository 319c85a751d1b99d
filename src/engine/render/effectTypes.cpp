/*
 * Describes particles, scene text, post-processing, outlines and a few other components to
 * `Types`, by the names under which their members are reached. `DescribeRenderEffectTypes` runs
 * four private steps in turn. Enums and part classes are described ahead of the components that
 * use them, and base classes ahead of derived ones. Flags on a field say who deals with it, while
 * a property with just a getter can't be assigned. The particle step also registers a built-in
 * asset, so the calls do more than describe types.
 */
#include "engine/assets/Font.h"
#include "engine/assets/Importer.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/LogViewer.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelOutline.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/StyledTextMesh.h"
#include "engine/render/Terrain.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VideoPlayer.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// Joins the two flags for fields that both content and scripts use. Fields with plain `Authored`
// lack the script flag.
constexpr auto Open = Authored | Scripted;

// The enums and small classes that make up a particle system. They are described before
// `DescribeParticles` names the fields that use them.
void DescribeParticleParts(Types& types) {
    using enum ParticleEmitter::Shape;
    // Within this function `Mesh`, `MeshRenderer` and `SkinnedMeshRenderer` mean these enumerators
    // and hide the classes of the same names. The strings are separate from the enumerators, so
    // renaming one in C++ leaves the described name as it was.
    types.Enum<ParticleEmitter::Shape>("Engine.EmitterShape", {{"Sphere", Sphere},
                                                               {"Hemisphere", Hemisphere},
                                                               {"Cone", Cone},
                                                               {"Box", Box},
                                                               {"Mesh", Mesh},
                                                               {"Circle", Circle},
                                                               {"CircleEdge", CircleEdge},
                                                               {"MeshRenderer", MeshRenderer},
                                                               {"SkinnedMeshRenderer", SkinnedMeshRenderer}});
    // These fields carry only `Authored`, unlike most of the particle system's own, which are
    // `Open`.
    types.Class<ParticleEmitter>("Engine.ParticleEmitter")
        .Unlisted()
        .Field<&ParticleEmitter::shape>("shape", Authored)
        .Field<&ParticleEmitter::radius>("radius", Authored)
        .Field<&ParticleEmitter::angle>("angle", Authored)
        .Field<&ParticleEmitter::scale>("scale", Authored)
        .Field<&ParticleEmitter::mesh>("mesh", Authored)
        .Field<&ParticleEmitter::normalOffset>("normalOffset", Authored);

    using enum TextureSheet::Mode;
    // The enumerators of this enum share the function's scope with those of the emitter's shape. A
    // name found in both would not compile.
    types.Enum<TextureSheet::Mode>("Engine.TextureSheetMode", {{"WholeSheet", WholeSheet}, {"SingleRow", SingleRow}});
    types.Class<TextureSheet>("Engine.TextureSheet")
        .Unlisted()
        .Field<&TextureSheet::enabled>("enabled", Authored)
        .Field<&TextureSheet::tilesX>("tilesX", Authored)
        .Field<&TextureSheet::tilesY>("tilesY", Authored)
        .Field<&TextureSheet::mode>("mode", Authored)
        .Field<&TextureSheet::rowIndex>("rowIndex", Authored)
        .Field<&TextureSheet::cycleCount>("cycleCount", Authored);

    using Space = ParticleSystem::Space;
    using Scaling = ParticleSystem::Scaling;
    // Both enums have a `Local`, so `using enum` for the two would clash in one scope. The aliases
    // keep them short but qualified.
    types.Enum<Space>("Engine.ParticleSpace", {{"Local", Space::Local}, {"World", Space::World}});
    types.Enum<Scaling>("Engine.ParticleScaling",
                        {{"Hierarchy", Scaling::Hierarchy}, {"Local", Scaling::Local}, {"Shape", Scaling::Shape}});
}

// The values after a method's name serve for trailing arguments that a caller leaves out: a
// pointer to a method doesn't carry its C++ defaults. `Play` has one such value and `Simulate` has
// two. `particleCount` is worked out from the list at each reading and has no setter.
void DescribeParticles(Types& types) {
    types.Component<ParticleSystem>("Engine.ParticleSystem")
        .Field<&ParticleSystem::duration>("duration", Open)
        .Field<&ParticleSystem::loop>("loop", Open)
        .Field<&ParticleSystem::playOnEnable>("playOnEnable", Open)
        .Field<&ParticleSystem::playbackSpeed>("playbackSpeed", Open)
        .Field<&ParticleSystem::maxParticles>("maxParticles", Open)
        .Field<&ParticleSystem::rate>("rate", Open)
        .Field<&ParticleSystem::burst>("burst", Open)
        .Field<&ParticleSystem::startLifetime>("startLifetime", Open)
        .Field<&ParticleSystem::startSpeed>("startSpeed", Open)
        .Field<&ParticleSystem::startSize>("startSize", Open)
        .Field<&ParticleSystem::startRotation>("startRotation", Open)
        .Field<&ParticleSystem::startColors>("startColors", Open)
        .Field<&ParticleSystem::variation>("variation", Open)
        .Field<&ParticleSystem::gravity>("gravity", Open)
        .Field<&ParticleSystem::spin>("spin", Open)
        .Field<&ParticleSystem::sizeOverLifetime>("sizeOverLifetime", Authored)
        .Field<&ParticleSystem::alphaOverLifetime>("alphaOverLifetime", Authored)
        .Field<&ParticleSystem::simulationSpace>("simulationSpace", Open)
        .Field<&ParticleSystem::scalingMode>("scalingMode", Open)
        .Field<&ParticleSystem::emitter>("emitter", Authored)
        .Field<&ParticleSystem::textureSheet>("textureSheet", Authored)
        .Property<&ParticleSystem::IsPlaying>("isPlaying")
        .Property<&ParticleSystem::IsPaused>("isPaused")
        .Property<[](ParticleSystem& system) { return system.Particles().size(); }>("particleCount")
        .Method<&ParticleSystem::Play>("Play", true)
        .Method<&ParticleSystem::Pause>("Pause", true)
        .Method<&ParticleSystem::Stop>("Stop", true)
        .Method<&ParticleSystem::Simulate>("Simulate", true, true)
        .Method<&ParticleSystem::Emit>("Emit")
        .Method<&ParticleSystem::Clear>("Clear");

    // `Renderer` as the base brings in materials, colour and sorting, so just the stretching
    // fields are added here. `DescribeRenderers` has described that base by then, as
    // `DescribeRenderTypes` calls it earlier.
    types.Component<ParticleRenderer, Renderer>("Engine.ParticleRenderer")
        .Field<&ParticleRenderer::stretched>("stretched", Open)
        .Field<&ParticleRenderer::lengthScale>("lengthScale", Open)
        .Field<&ParticleRenderer::velocityScale>("velocityScale", Open);
    // Hands over the function without calling it, so no dot is made at this point.
    Importers::AddBuiltIn("dot", &ParticleRenderer::MakeDot);
}

// The shared fields are described once, on the base, and both kinds of text take them from there.
void DescribeTexts(Types& types) {
    types.Component<TextRenderer, Renderer>("Engine.TextRenderer")
        .Field<&TextRenderer::text>("text", Open)
        .Field<&TextRenderer::font>("font", Open)
        .Field<&TextRenderer::size>("size", Open)
        .Field<&TextRenderer::fontSize>("fontSize", Open)
        .Field<&TextRenderer::pivot>("pivot", Open)
        .Field<&TextRenderer::bold>("bold", Open);
    // Adds no member, but gives the plain kind a name of its own.
    types.Component<TextMesh, TextRenderer>("Engine.TextMesh");
    // The colour alone shows nothing: `AddBacking` returns at once while the width is 0, which is
    // its default.
    types.Component<StyledTextMesh, TextRenderer>("Engine.StyledTextMesh")
        .Field<&StyledTextMesh::outlineColor>("outlineColor", Open)
        .Field<&StyledTextMesh::outlineWidth>("outlineWidth", Open);
}

// Holds the types that add no shape of their own to the scene. `CullingGroup` is described as a
// plain `Object`, the others mostly as components.
void DescribeWhatDrawsNothing(Types& types) {
    types.Class<CullingGroup, Object>("Engine.CullingGroup")
        .Field<&CullingGroup::targetCamera>("targetCamera")
        .Field<&CullingGroup::sphereCount>("sphereCount")
        .Method<&CullingGroup::IsVisible>("IsVisible");

    using enum PostEffect::Kind;
    // Shares the function's scope with the outline modes below, so the two enums can't have an
    // enumerator in common.
    types.Enum<PostEffect::Kind>("Engine.PostEffectKind", {{"AmbientOcclusion", AmbientOcclusion},
                                                           {"Bloom", Bloom},
                                                           {"ColorGrading", ColorGrading},
                                                           {"DepthOfField", DepthOfField},
                                                           {"MotionBlur", MotionBlur},
                                                           {"Vignette", Vignette}});
    // The effects come from content, and `ReadOnly` keeps them from being assigned otherwise. The
    // volume's list below has the same pair of flags.
    types.Class<PostEffect>("Engine.PostEffect")
        .Field<&PostEffect::kind>("kind", Authored | ReadOnly)
        .Field<&PostEffect::active>("active", Authored | ReadOnly);
    // No member is described, so its presence on an object is what can be used.
    types.Component<PostProcessLayer>("Engine.PostProcessLayer");
    types.Component<PostProcessVolume>("Engine.PostProcessVolume")
        .Field<&PostProcessVolume::effects>("effects", Authored | ReadOnly);

    using enum ModelOutline::Mode;
    // Described before `ModelOutline`, whose `mode` field takes one of these names.
    types.Enum<ModelOutline::Mode>("Engine.ModelOutlineMode", {{"OutlineAll", OutlineAll},
                                                               {"OutlineVisible", OutlineVisible},
                                                               {"OutlineHidden", OutlineHidden},
                                                               {"OutlineAndSilhouette", OutlineAndSilhouette},
                                                               {"SilhouetteOnly", SilhouetteOnly}});
    types.Component<ModelOutline>("Engine.ModelOutline")
        .Field<&ModelOutline::mode>("mode", Open)
        .Field<&ModelOutline::color>("color", Open)
        .Field<&ModelOutline::width>("width", Open);

    types.Component<Terrain>("Engine.Terrain");
    // `isShown` has no setter; it is `Show` and `Hide` that are offered for changing it.
    types.Component<LogViewer>("Engine.LogViewer")
        .Property<&LogViewer::IsShown>("isShown")
        .Method<&LogViewer::Show>("Show")
        .Method<&LogViewer::Hide>("Hide");

    // `isPlaying` and `time` can only be read, so playback is steered by the methods: `Pause`
    // keeps the time and `Stop` sets it back to 0. Content should give `length`, which starts at
    // 0. The event is `ReadOnly`, as handlers are to be added to the player's own event and not
    // put in its place.
    types.Component<VideoPlayer>("Engine.VideoPlayer")
        .Field<&VideoPlayer::length>("length", Open)
        .Field<&VideoPlayer::loop>("loop", Open)
        .Field<&VideoPlayer::playOnEnable>("playOnEnable", Open)
        .Field<&VideoPlayer::onEndReached>("onEndReached", ReadOnly)
        .Property<&VideoPlayer::IsPlaying>("isPlaying")
        .Property<&VideoPlayer::GetTime>("time")
        .Method<&VideoPlayer::Play>("Play")
        .Method<&VideoPlayer::Pause>("Pause")
        .Method<&VideoPlayer::Stop>("Stop");
}

}  // namespace

// The particle parts must stay ahead of the particles. The renderers' base has to be described
// before this is called.
void DescribeRenderEffectTypes(Types& types) {
    DescribeParticleParts(types);
    DescribeParticles(types);
    DescribeTexts(types);
    DescribeWhatDrawsNothing(types);
}

}  // namespace Engine
