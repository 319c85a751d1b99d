/*
 * Gives scripts control over rendering cost and effects: quality levels, frame rate measurement,
 * camera settings, post-processing, shadows, and the particle systems and animators of the scene.
 * A script can measure the rate with BeginCheckFPS and then EndCheckFPS, ask GetGraphicsFPSTier
 * for a level and pass that to SetGraphics. The measurement and the lists of found particle
 * systems and animators live in the manager; the rest acts directly on engine objects or global
 * settings.
 */
#include <cmath>

#include "camera/culling/IOCcam.h"
#include "camera/culling/IOClod.h"
#include "camera/probes/PlannerShadowSet.h"
#include "content/shaders/ShaderManager.h"
#include "core/config/AppConst.h"
#include "engine/animation/Animator.h"
#include "engine/base/Clock.h"
#include "engine/base/Preferences.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessing.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "luabridge/facades/CSUtilManager.h"

using namespace Engine;

namespace {

constexpr const char* opaqueShader = "Velmor/Scene";
constexpr const char* transparentShader = "Velmor/Scene-Alpha";

// As scripts count them.
constexpr int lowLevel = 1, middleLevel = 2, highLevel = 3;
constexpr int highestTier = 2;
constexpr int lowestSmoothRate = 23;

struct GraphicsSetting {
    int tier;
    int lod;
    const char* logLine;
};

// A level other than 2 or 3 falls through to the low setting. Its LOD is 100 when the
// TerribleMachine preference is 1 and otherwise 300, the same as the middle level, which then
// differs by its tier of 1 instead of 0.
GraphicsSetting SettingFor(int level) {
    if (level == highLevel) return {highestTier, 350, "设置高配LOD"};
    if (level == middleLevel) return {1, 300, "设置中配LOD"};
    return {0, Preferences::GetInt("TerribleMachine") == 1 ? 100 : 300, "设置低配LOD"};
}

void RenderDepthTexture() {
    const SceneObject* object = SceneObject::FindWithTag(Camera::mainTag);
    if (auto* camera = object ? object->GetComponent<Camera>() : nullptr) camera->rendersDepthTexture = true;
}

template <class T>
void FindInScene(std::vector<Ref<T>>& cache) {
    const std::vector<T*> found = Scene::FindComponents<T>();
    cache.assign(found.begin(), found.end());
}

template <class T>
void SetShadows(const SceneObject& root, bool on) {
    for (T* renderer : root.GetComponentsInChildren<T>()) renderer->castsShadows = renderer->receivesShadows = on;
}

}  // namespace

// The argument is a script level counted from 1, while the stored graphicsTier counts from 0:
// SetGraphics(3) makes GetCurGraphicsQuality return 2. Both shaders are fetched before anything is
// changed, so if either is missing the previous setting stays whole.
void CSUtilManager::SetGraphics(int tier) {
    Shader* const shaders[] = {shaderMgr()->GetShader(opaqueShader), shaderMgr()->GetShader(transparentShader)};
    if (!shaders[0] || !shaders[1]) return;

    const GraphicsSetting setting = SettingFor(tier);
    for (Shader* shader : shaders) {
        Log::Info("修改shader的LOD:" + shader->GetName());
        shader->maximumLod = setting.lod;
    }
    if (tier != highLevel) RenderDepthTexture();
    RenderSettings::Current().graphicsTier = setting.tier;
    Log::Info(setting.logLine);
}

bool CSUtilManager::IsHighGraphicsQuality() { return GetCurGraphicsQuality() == highestTier; }

int CSUtilManager::GetCurGraphicsQuality() { return RenderSettings::Current().graphicsTier; }

void CSUtilManager::TestVelmorScene(int num) {
    Require(shaderMgr()->GetShader(opaqueShader), opaqueShader).maximumLod = num;
}

// Marks the start of a measurement. EndCheckFPS takes its differences from these two values, so
// this has to run first.
void CSUtilManager::BeginCheckFPS() {
    frameCount = Clock::FrameCount();
    frameTime = static_cast<float>(Clock::RealTime());
}

void CSUtilManager::EndCheckFPS() {
    const float seconds = static_cast<float>(Clock::RealTime()) - frameTime;
    const auto frames = static_cast<float>(Clock::FrameCount() - frameCount);
    // 90 frames in 3 seconds give "30". If no time has passed, the division is skipped and the
    // text "NaN" is stored instead of a number.
    fps = seconds > 0 ? std::to_string(std::llround(frames / seconds)) : "NaN";
}

int CSUtilManager::GetCurFPS() const { return Text::Parse<int>(fps); }

int CSUtilManager::GetGraphicsFPSTier() const {
    Log::Info("fps=" + fps);
    // The answer is the low or the high script level, never the middle one. The rate was rounded
    // before: 45 frames in 2 seconds are 22.5, stored as 23, and so count as high.
    return GetCurFPS() < lowestSmoothRate ? lowLevel : highLevel;
}

void CSUtilManager::SetPlannerShadow(bool isShow) {
    isShow ? PlannerShadowSet::ShowPlannerShadow() : PlannerShadowSet::HidePlannerShadow();
}

void CSUtilManager::SetAppTargetFrameRate(int rate) { Clock::SetTargetFrameRate(rate); }

void CSUtilManager::ResetLayerCullDistances(int num) {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->useOcclusionCulling = true;
    // The list needs one entry per layer. The first layer gets the given distance and the others
    // are reset to 0, which discards distances set earlier.
    camera->layerCullDistances.assign(Layers::count, 0);
    camera->layerCullDistances.front() = static_cast<float>(num);
}

void CSUtilManager::ClearCameraColorBuffer() { Graphics::Clear(true, true, Color::black); }

void CSUtilManager::ChangePostProcessState(bool isOpenState) { ChangePostProcessState2(MainCamera(), isOpenState); }

void CSUtilManager::ChangePostProcessState2(Camera& camera, bool isOpenState) {
    if (auto* layer = camera.GetObject().GetComponent<PostProcessLayer>()) layer->SetEnabled(isOpenState);
}

void CSUtilManager::ChangePostProcessVolumeState(bool isOpenState) {
    ChangePostProcessVolumeState2(MainCamera(), isOpenState);
}

void CSUtilManager::ChangePostProcessVolumeState2(Camera& camera, bool isOpenState) {
    if (auto* volume = camera.GetObject().GetComponent<PostProcessVolume>()) volume->SetEnabled(isOpenState);
}

void CSUtilManager::ChangeCameraMotionBlur(bool isOpenState) {
    if (auto* volume = MainCamera().GetObject().GetComponent<PostProcessVolume>())
        for (PostEffect& effect : volume->effects)
            effect.active = isOpenState && effect.kind == PostEffect::Kind::MotionBlur;
}

void CSUtilManager::ChangeParticleSysState(bool isShow) {
    // Hiding searches the scene anew, while showing reuses the list gathered by the last hiding,
    // so that the same systems are switched back on. An empty list forces a search either way.
    if (particleSysObjects.empty() || !isShow) FindInScene(particleSysObjects);
    // Over a copy: an object's hooks may call this again.
    for (ParticleSystem* system : std::vector(particleSysObjects))
        if (system) system->GetObject().SetActive(isShow);
}

void CSUtilManager::ChangeAnimatorState(bool isShow) {
    // The search runs while the list is empty; after that the same animators are switched on and
    // off.
    if (animatorsObjects.empty()) FindInScene(animatorsObjects);
    // A reference whose animator is gone is skipped, and so is an animator that shares its object
    // with a camera.
    for (Animator* animator : animatorsObjects)
        if (animator && !animator->GetObject().GetComponent<Camera>()) animator->SetEnabled(isShow);
}

void CSUtilManager::ChangeMRShadowsState(Transform& transform, bool bOpenShadow) {
    SetShadows<MeshRenderer>(transform.GetObject(), bOpenShadow);
    SetShadows<SkinnedMeshRenderer>(transform.GetObject(), bOpenShadow);
}

void CSUtilManager::ChangeIOCcamState(SceneObject& object, bool isEnable) {
    object.RequireComponent<IOCcam>().SetEnabled(isEnable);
}

void CSUtilManager::SwitchIoccamState(bool state) { AppConst::iocCamSwitch = state; }

void CSUtilManager::RemoveIOClodCom(SceneObject& object) { Destroy(object.GetComponent<IOClod>()); }
