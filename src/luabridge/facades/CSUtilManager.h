#pragma once

#include "core/framework/BaseManager.h"
#include "engine/math/Vector.h"
#include "script/Value.h"

class ButtonExtension;

namespace Engine {
class Animator;
class ParticleSystem;
class Transform;
struct Color;
struct Touch;
}  // namespace Engine

namespace SDK::Scripts::Plat {
enum class platActionID;
}

/// The scripts' facade of engine, platform and content operations. Each family has a source file of its own.
/// An operation raises when its object lacks the component that it works on, unless it says otherwise.
class CSUtilManager : public Velmor::Manager::BaseManager {
public:
    using SceneObject = Engine::SceneObject;
    using Transform = Engine::Transform;
    using OptionalText = std::optional<std::string_view>;  ///< None is the empty text.

    // Constants of the build.
    static bool isEditor() { return false; }
    static bool isAndroidSys() { return true; }
    static bool isiOSSys() { return false; }

    // Scripts call these, which have nothing to do in this build.
    static void OptimizeInit(int) {}
    static void BeginSample(OptionalText) {}
    static void EndSample() {}
    static void CopyStr(OptionalText) {}
    static void PauseEditor() {}

    // The main-thread task queue: CSUtilManagerTasks.cpp.

    /// A routine that runs the action and waits once. It is not queued.
    static Engine::Routine AddTask(Engine::Action action);

    /// From any thread: runs the action on the main thread, after those queued before it, at most one a frame.
    static void AddCoroutineTask(Engine::Action action);

    /// Queues the call `fn(table)`.
    static void AddLuaCoroutineTask(Script::Table table, Script::Function fn);

    // Navigation points, picking and input: CSUtilManagerPicking.cpp.

    /// A point of the navigation mesh near `center`; the zero vector, with an error line, when there is none.
    static Engine::Vec3 RandomPoint(Engine::Vec3 center, float distance);

    /// The same, where each try looks at least `shortestReach` far for the mesh.
    static Engine::Vec3 RandomPointWithReach(Engine::Vec3 center, float distance, int shortestReach);

    /// A random point within `len` of `center`, at its height.
    static Engine::Vec3 GetRandomSpherePos(Engine::Vec3 center, float len);

    /// What is under the pointer, seen by the main camera or by its child "HighCamera". Null for nothing.
    static SceneObject* GetCameraPointerSelectGObj();
    static SceneObject* GetHighCameraPointerSelectGObj();

    /// Whether a widget is under any finger; and under the pointer's position.
    static bool CheckIsPointerOverGameObject();
    static bool CheckIsPointerOverGameObject2();
    static bool IsPointerOverUIObject(Engine::Canvas& canvas, Engine::Vec2 screenPosition);

    static int GetInputTouchCount();
    /// The whole touch, not only its phase.
    static Engine::Touch GetInputTouchPhase(int num);
    static int GetTimeFrameCount();
    static int GetYear();
    static int GetDayOfYear();

    // The graphics level, the frame-rate probe and the render switches: CSUtilManagerGraphics.cpp.

    /// 3 is high, 2 middle, anything else low. Does nothing until both scene shaders are loaded.
    static void SetGraphics(int tier);
    static bool IsHighGraphicsQuality();
    /// The engine's tier, from 0 to 2.
    static int GetCurGraphicsQuality();
    static void TestVelmorScene(int num);

    void BeginCheckFPS();
    void EndCheckFPS();
    /// These two raise after a probe that took no time.
    int GetCurFPS() const;
    int GetGraphicsFPSTier() const;

    static void SetPlannerShadow(bool isShow);
    static void SetAppTargetFrameRate(int rate);
    /// Gives layer 0 that cull distance, and every other the far plane.
    static void ResetLayerCullDistances(int num);
    static void ClearCameraColorBuffer();

    // These do nothing where the camera has no post-processing.
    static void ChangePostProcessState(bool isOpenState);
    static void ChangePostProcessState2(Engine::Camera& camera, bool isOpenState);
    static void ChangePostProcessVolumeState(bool isOpenState);
    static void ChangePostProcessVolumeState2(Engine::Camera& camera, bool isOpenState);
    /// Either way, every other effect is switched off.
    static void ChangeCameraMotionBlur(bool isOpenState);

    /// Showing brings back what the last hiding hid.
    void ChangeParticleSysState(bool isShow);
    /// For the animators that were active at the first call that found any, but for those of cameras.
    void ChangeAnimatorState(bool isShow);
    static void ChangeMRShadowsState(Transform& transform, bool bOpenShadow);

    static void ChangeIOCcamState(SceneObject& object, bool isEnable);
    static void SwitchIoccamState(bool state);
    /// If it has one.
    static void RemoveIOClodCom(SceneObject& object);

    // The platform and the content: CSUtilManagerPlatform.cpp.

    /// The host's immediate answer.
    static std::string DoPlatAction(SDK::Scripts::Plat::platActionID iD, OptionalText str);
    static std::string DoPlatActionStr(int iD, OptionalText str);
    /// Joined with "|".
    static std::string GetSupportLoginTypes();
    static bool isOpenGM();

    /// Once the resources count as updated, calls `luafunc(table)` and records the version; given both.
    static void CheckUpdateRes(Script::Table table, Script::Function luafunc, bool isContinue);
    static void GetPingProbe(Script::Function cb, OptionalText ip);
    /// Pings the deployment's "pingAddress".
    static void GetPingProbe(Script::Function cb);
    /// Shows the log viewer of the object "Reporter", if there is such an object.
    static void CreateReporter();

    // Skeletal figures and animators: CSUtilManagerAnimation.cpp.

    static void SetSkeletonGraphicTimeScale(SceneObject& object, float timeScale);
    static void InitializeSkeletonGraphic(SceneObject& object);
    /// Plays the animation, and activates the object.
    static void InitSkeletonGraphic(SceneObject& object, const std::string& anim, bool isLoop);
    static void SetSkeletonSkin(SceneObject& object, const std::string& skin);
    /// Calls `completeFunc(table)` at the end of each animation and loop.
    void AddSkeletonGraphicCompleteFunc(SceneObject& object, Script::Table table, Script::Function completeFunc);
    /// Undoes one such call with the same three; from inside the handler too.
    void DeleteSkeletonGraphicCompleteFunc(SceneObject& object, const Script::Table& table,
                                           const Script::Function& completeFunc);

    /// In seconds; 1, with a warning, for an unknown clip.
    static float GetAnimationLenBy(SceneObject& object, std::string_view animationName);
    static bool HadLoopingAnim(Transform& transform);
    /// False without an animator.
    static bool IsAnimatorLoopingNow(Transform& transform);
    /// Ends the transition that is under way first. Does nothing on an inactive object.
    static void ForceCrossFade(SceneObject& object, std::string_view name, int layer, float normalizedTime);
    /// The seconds left in this pass of the current state; 0.1 without an animator or a clip.
    static float GetAnimatorAnimLeftTime(Transform& transform);

    // Components, renderers, texts, tags and layers: CSUtilManagerObjects.cpp.

    // These add nothing that is there already.
    static void AddParticleRealCom(SceneObject& object);
    static void AddRenderCtrlCom(SceneObject& object);
    static void AddBoxCollider(SceneObject& object);
    static void AddOutlineCustom(SceneObject& object, Engine::Color color, int width);

    // These do nothing where the component is missing.
    static void ResetOutlineCustom(SceneObject& object, Engine::Color color, int width);
    static void ChangeMeshRenerderState(SceneObject& object, bool state);
    static void SetTextMeshProText(SceneObject& object, OptionalText str);
    static void SetTextMeshText(SceneObject& object, OptionalText str);

    static bool CheckHadParticleSystemComponent(SceneObject& object);
    static void SetObjDontDestroy(SceneObject& object);
    /// Lets the particle systems of the object and of its children, but no deeper, play out.
    static void ResetStopFireParticleSys(Transform* transform);
    /// The first takes the second's own material.
    static void WorldBoxResetMaterials(SceneObject& object1, SceneObject& object2);
    static void ClearTransformMaterials(Transform& transform);
    static void SetTransAndChildsWithTag(Transform& transform, std::string_view tag);
    static void GObjChangeLayer(SceneObject& object, std::string_view layer);

    // Widgets and buttons: CSUtilManagerWidgets.cpp.

    static void SetButtonInteractableValue(SceneObject* obj, bool b);
    static void ForceSetGridLayout(SceneObject& obj);
    /// If it has a grid layout.
    static void SetGridLayoutGroupConstraintCount(SceneObject& go, int constraintCount);
    /// Gives the object a canvas that sorts on its own.
    static void AddUICanvas(SceneObject& obj, std::string_view layer, int sortringOrder);
    /// Adds the vertex channels that the text outline needs.
    static void SetCanvasChannels(Engine::Canvas& canvas);
    static void AddGraphicRaycaster(SceneObject& obj);
    /// The dropdown's options become the names of `parent`'s children.
    static void AddOptions(Transform& transform, Transform& parent);
    /// From now on the second's buttons also fire the events of the first's.
    static void CopyBtnClickFunc(Transform& btnTrans1, Transform& btnTrans2);
    /// Each press calls `luafunc(table, object)`. With `bDoScale` it also shrinks the button, and leaves it so.
    static void AddExtensionButtonDownEvent(ButtonExtension& button, Script::Table table, Script::Function luafunc,
                                            bool bDoScale);

private:
    struct Completion;

    /// The engine's, or else the one at "MainCamera/Camera". Raises without either.
    static Engine::Camera& MainCamera();

    int frameCount = 0;
    float frameTime = 0;
    std::string fps = "0";
    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSysObjects;
    std::vector<Engine::Ref<Engine::Animator>> animatorsObjects;
    std::vector<std::weak_ptr<Completion>> completions;  ///< The figures own them.
};
