/*
 * Registers the camera effect components with the engine's describer, pairing C++ members with the
 * string names they are registered under. The one function fills the caller's `types`, with a
 * separate chain of calls for each component. `ChangeUV` is the one effect here that is not marked
 * `Unlisted`, and the one with `Scripted` fields and with methods; the others describe at most
 * `Authored` fields. No effect runs from here: these are declarations, and the work stays in the
 * components' own classes.
 */
#include "camera/effects/Blur.h"
#include "camera/effects/BlurTextureOnce.h"
#include "camera/effects/ChangeMaterial.h"
#include "camera/effects/ChangeUV.h"
#include "camera/effects/FogController.h"
#include "camera/effects/FrameAnimation.h"
#include "camera/effects/ModelFade.h"
#include "camera/effects/SimpleLightController.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"

using namespace Engine;

// The members are template arguments, so renaming one in its class fails to compile here until
// this table follows. The strings are separate: they may stay as they are through such a rename,
// and a typing slip in one goes unnoticed by the compiler.
void DescribeEffectTypes(Types& types) {
    // `go` and `material` are `Authored` alone, while `materials`, `uv` and `uvSize` are
    // `Scripted` as well. Keep that split when adding a field, since the flags are given field by
    // field.
    types.Component<ChangeUV>("ChangeUV")
        .Field<&ChangeUV::go>("go", Authored)
        .Field<&ChangeUV::material>("material", Authored)
        .Field<&ChangeUV::materials>("materials", Authored | Scripted)
        .Field<&ChangeUV::uv>("uv", Authored | Scripted)
        .Field<&ChangeUV::uvSize>("uvSize", Authored | Scripted)
        .Method<&ChangeUV::LoadDiceMaterial>("LoadDiceMaterial")
        .Method<&ChangeUV::ResetMaterials>("ResetMaterials")
        .Method<&ChangeUV::ChangeGoUV>("ChangeGoUV");

    // The second template argument names `ImageEffect` as the described base; the other effects
    // here name none.
    types.Component<Blur, ImageEffect>("Blur")
        .Unlisted()
        .Field<&Blur::iterations>("iterations", Authored)
        .Field<&Blur::blurSpread>("blurSpread", Authored)
        .Field<&Blur::downSample>("downSample", Authored)
        .Field<&Blur::depthBuffer>("depthBuffer", Authored)
        .Field<&Blur::rtFormat>("rtFormat", Authored)
        .Field<&Blur::isOpen>("isOpen", Authored);

    // Both names start with a capital because they repeat the members' own spelling.
    types.Component<BlurTextureOnce>("BlurTextureOnce")
        .Unlisted()
        .Field<&BlurTextureOnce::DownSampleNum>("DownSampleNum", Authored)
        .Field<&BlurTextureOnce::BlurSize>("BlurSize", Authored);

    // Described without fields, so the type is known by name but offers no values to set.
    types.Component<ChangeMaterial>("ChangeMaterial").Unlisted();

    // One time and the two colours are all that is described of the fade.
    types.Component<ModelFade>("ModelFade")
        .Unlisted()
        .Field<&ModelFade::loopTime>("loopTime", Authored)
        .Field<&ModelFade::startColor>("startColor", Authored)
        .Field<&ModelFade::endColor>("endColor", Authored);

    // All six public fields are here; the private static `gTime` is left out, being shared by all
    // instances and not a setting of one. `useFirstLight` is a float in spite of its name, with 1
    // as its default.
    types.Component<SimpleLightController>("SimpleLightController")
        .Unlisted()
        .Field<&SimpleLightController::SecSceneLight>("SecSceneLight", Authored)
        .Field<&SimpleLightController::ShadowColor>("ShadowColor", Authored)
        .Field<&SimpleLightController::useFirstLight>("useFirstLight", Authored)
        .Field<&SimpleLightController::FirstCharacterLight>("FirstCharacterLight", Authored)
        .Field<&SimpleLightController::SecCharacterLight>("SecCharacterLight", Authored)
        .Field<&SimpleLightController::ShadowCharacterColor>("ShadowCharacterColor", Authored);

    // Each strength is a field apart from its colour, as with `sky` and `skyColor` or `scatter`
    // and `scatterColor`, so an edit to one leaves the other alone.
    types.Component<FogController>("FogController")
        .Unlisted()
        .Field<&FogController::fogColor>("fogColor", Authored)
        .Field<&FogController::attention>("attention", Authored)
        .Field<&FogController::offsetH>("offsetH", Authored)
        .Field<&FogController::lit>("lit", Authored)
        .Field<&FogController::skyColor>("skyColor", Authored)
        .Field<&FogController::sky>("sky", Authored)
        .Field<&FogController::scatterColor>("scatterColor", Authored)
        .Field<&FogController::scatter>("scatter", Authored)
        .Field<&FogController::fogStartDistance>("fogStartDistance", Authored)
        .Field<&FogController::fogEndDistance>("fogEndDistance", Authored);

    // `manualScale` is described beside its three axis values, so all four have to be kept in step
    // with the class.
    types.Component<FrameAnimation>("FrameAnimation")
        .Unlisted()
        .Field<&FrameAnimation::rowCount>("rowCount", Authored)
        .Field<&FrameAnimation::colCount>("colCount", Authored)
        .Field<&FrameAnimation::fps>("fps", Authored)
        .Field<&FrameAnimation::manualScale>("manualScale", Authored)
        .Field<&FrameAnimation::manualScaleX>("manualScaleX", Authored)
        .Field<&FrameAnimation::manualScaleY>("manualScaleY", Authored)
        .Field<&FrameAnimation::manualScaleZ>("manualScaleZ", Authored)
        .Field<&FrameAnimation::isLoop>("isLoop", Authored)
        .Field<&FrameAnimation::Is_XZ_Plane>("Is_XZ_Plane", Authored);
}
