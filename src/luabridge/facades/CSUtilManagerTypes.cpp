/*
 * Describes CSUtilManager to the script type system, so that scripts can call its operations by
 * name on a manager object. DescribeUtilManager registers the class first and then lets one
 * function per family of operations add its methods to it. Static functions are wrapped by
 * onManager to gain a manager argument, while operations that use the manager's own fields are
 * registered directly as members. Values after a method's name stand in for its last parameters
 * when a script leaves them out.
 */
#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "engine/widgets/Canvas.h"
#include "luabridge/buttons/ButtonExtension.h"
#include "luabridge/facades/CSUtilManager.h"
#include "platform/bridge/platActionID.h"

using namespace Engine;

namespace {

using Self = CSUtilManager;

// The unnamed pointer parameter serves to deduce the result and argument types; the function that
// gets called is the template argument. For a static function taking an int, the result is a
// pointer to a function taking the manager and an int. The pointer type matches static functions
// but not members, so a non-static operation cannot be passed through here.
template <auto function, class Result, class... Args>
constexpr auto TakingManager(Result (*)(Args...)) {
    // The lambda captures nothing, since the function is known at compile time, so the plus sign
    // can turn it into a plain function pointer usable as a template argument. Forwarding moves
    // arguments taken by value and leaves references as they are.
    return +[](Self&, Args... args) -> Result { return function(std::forward<Args>(args)...); };
}

/// Scripts call every operation on the manager, the static ones too.
template <auto function>
constexpr auto onManager = TakingManager<function>(function);

// The quoted names are what scripts call and are independent of the C++ names. Renaming a function
// here leaves scripts working as long as its string stays the same.
void DescribeBuild(Describer<Self> type) {
    type.Method<onManager<&Self::isEditor>>("isEditor")
        .Method<onManager<&Self::isAndroidSys>>("isAndroidSys")
        .Method<onManager<&Self::isiOSSys>>("isiOSSys")
        .Method<onManager<&Self::OptimizeInit>>("OptimizeInit")
        .Method<onManager<&Self::BeginSample>>("BeginSample")
        .Method<onManager<&Self::EndSample>>("EndSample")
        .Method<onManager<&Self::CopyStr>>("CopyStr")
        .Method<onManager<&Self::PauseEditor>>("PauseEditor");
}

// AddTask hands the routine itself back to the script, whereas the other two queue it on the
// CoroutineManager and return nothing.
void DescribeTasks(Describer<Self> type) {
    type.Method<onManager<&Self::AddTask>>("AddTask")
        .Method<onManager<&Self::AddCoroutineTask>>("AddCoroutineTask")
        .Method<onManager<&Self::AddLuaCoroutineTask>>("AddLuaCoroutineTask");
}

// RandomPointWithReach and MainCamera are helpers for the C++ side and are left out, so scripts
// reach the navigation search through RandomPoint and its fixed shortest reach.
void DescribePicking(Describer<Self> type) {
    type.Method<onManager<&Self::RandomPoint>>("RandomPoint")
        .Method<onManager<&Self::GetRandomSpherePos>>("GetRandomSpherePos")
        .Method<onManager<&Self::GetCameraPointerSelectGObj>>("GetCameraPointerSelectGObj")
        .Method<onManager<&Self::GetHighCameraPointerSelectGObj>>("GetHighCameraPointerSelectGObj")
        .Method<onManager<&Self::CheckIsPointerOverGameObject>>("CheckIsPointerOverGameObject")
        .Method<onManager<&Self::CheckIsPointerOverGameObject2>>("CheckIsPointerOverGameObject2")
        .Method<onManager<&Self::IsPointerOverUIObject>>("IsPointerOverUIObject")
        .Method<onManager<&Self::GetInputTouchCount>>("GetInputTouchCount")
        .Method<onManager<&Self::GetInputTouchPhase>>("GetInputTouchPhase")
        .Method<onManager<&Self::GetTimeFrameCount>>("GetTimeFrameCount")
        .Method<onManager<&Self::GetYear>>("GetYear")
        .Method<onManager<&Self::GetDayOfYear>>("GetDayOfYear");
}

// The four frame rate operations and the particle and animator switches are registered without
// onManager, because they read or write fields of the manager. The default LOD of 300 for
// TestVelmorScene equals the one SetGraphics applies at the middle level. Leaving out the flag of
// ChangeMRShadowsState turns shadows off.
void DescribeGraphics(Describer<Self> type) {
    type.Method<onManager<&Self::SetGraphics>>("SetGraphics")
        .Method<onManager<&Self::IsHighGraphicsQuality>>("IsHighGraphicsQuality")
        .Method<onManager<&Self::GetCurGraphicsQuality>>("GetCurGraphicsQuality")
        .Method<onManager<&Self::TestVelmorScene>>("TestVelmorScene", 300)
        .Method<&Self::BeginCheckFPS>("BeginCheckFPS")
        .Method<&Self::EndCheckFPS>("EndCheckFPS")
        .Method<&Self::GetCurFPS>("GetCurFPS")
        .Method<&Self::GetGraphicsFPSTier>("GetGraphicsFPSTier")
        .Method<onManager<&Self::SetPlannerShadow>>("SetPlannerShadow")
        .Method<onManager<&Self::SetAppTargetFrameRate>>("SetAppTargetFrameRate", 30)
        .Method<onManager<&Self::ResetLayerCullDistances>>("ResetLayerCullDistances")
        .Method<onManager<&Self::ClearCameraColorBuffer>>("ClearCameraColorBuffer")
        .Method<onManager<&Self::ChangePostProcessState>>("ChangePostProcessState")
        .Method<onManager<&Self::ChangePostProcessState2>>("ChangePostProcessState2")
        .Method<onManager<&Self::ChangePostProcessVolumeState>>("ChangePostProcessVolumeState")
        .Method<onManager<&Self::ChangePostProcessVolumeState2>>("ChangePostProcessVolumeState2")
        .Method<onManager<&Self::ChangeCameraMotionBlur>>("ChangeCameraMotionBlur")
        .Method<&Self::ChangeParticleSysState>("ChangeParticleSysState")
        .Method<&Self::ChangeAnimatorState>("ChangeAnimatorState")
        .Method<onManager<&Self::ChangeMRShadowsState>>("ChangeMRShadowsState", false)
        .Method<onManager<&Self::ChangeIOCcamState>>("ChangeIOCcamState")
        .Method<onManager<&Self::SwitchIoccamState>>("SwitchIoccamState", false)
        .Method<onManager<&Self::RemoveIOClodCom>>("RemoveIOClodCom");
}

// GetPingProbe is overloaded, so its bare address would be ambiguous; Pick names the signature
// wanted. Both overloads share one script name and differ in whether an address is given.
// CheckUpdateRes has a default for each of its parameters, and its completion copes with the
// missing table and function that result.
void DescribePlatform(Describer<Self> type) {
    type.Method<onManager<&Self::DoPlatAction>>("DoPlatAction")
        .Method<onManager<&Self::DoPlatActionStr>>("DoPlatActionStr")
        .Method<onManager<&Self::GetSupportLoginTypes>>("GetSupportLoginTypes")
        .Method<onManager<&Self::isOpenGM>>("isOpenGM")
        .Method<onManager<&Self::CheckUpdateRes>>("CheckUpdateRes", nullptr, nullptr, false)
        .Method<onManager<Pick<void(Script::Function)>(&Self::GetPingProbe)>>("GetPingProbe")
        .Method<onManager<Pick<void(Script::Function, Self::OptionalText)>(&Self::GetPingProbe)>>("GetPingProbe")
        .Method<onManager<&Self::CreateReporter>>("CreateReporter");
}

// The two completion operations are members, as they share the manager's completions list; the
// others are static. The two defaults of ForceCrossFade fill its layer and its normalizedTime, so
// a script may give just the object and the state name.
void DescribeAnimation(Describer<Self> type) {
    type.Method<onManager<&Self::SetSkeletonGraphicTimeScale>>("SetSkeletonGraphicTimeScale")
        .Method<onManager<&Self::InitializeSkeletonGraphic>>("InitializeSkeletonGraphic")
        .Method<onManager<&Self::InitSkeletonGraphic>>("InitSkeletonGraphic")
        .Method<onManager<&Self::SetSkeletonSkin>>("SetSkeletonSkin")
        .Method<&Self::AddSkeletonGraphicCompleteFunc>("AddSkeletonGraphicCompleteFunc")
        .Method<&Self::DeleteSkeletonGraphicCompleteFunc>("DeleteSkeletonGraphicCompleteFunc")
        .Method<onManager<&Self::GetAnimationLenBy>>("GetAnimationLenBy")
        .Method<onManager<&Self::HadLoopingAnim>>("HadLoopingAnim")
        .Method<onManager<&Self::IsAnimatorLoopingNow>>("IsAnimatorLoopingNow")
        .Method<onManager<&Self::ForceCrossFade>>("ForceCrossFade", 0, Animator::noStartTime)
        .Method<onManager<&Self::GetAnimatorAnimLeftTime>>("GetAnimatorAnimLeftTime");
}

// These are all static functions and take the object or transform to work on as their first
// argument. The strings repeat the C++ spelling exactly, as in ChangeMeshRenerderState, and a
// corrected spelling would break scripts that use the present one.
void DescribeObjects(Describer<Self> type) {
    type.Method<onManager<&Self::AddParticleRealCom>>("AddParticleRealCom")
        .Method<onManager<&Self::AddRenderCtrlCom>>("AddRenderCtrlCom")
        .Method<onManager<&Self::AddBoxCollider>>("AddBoxCollider")
        .Method<onManager<&Self::AddOutlineCustom>>("AddOutlineCustom")
        .Method<onManager<&Self::ResetOutlineCustom>>("ResetOutlineCustom")
        .Method<onManager<&Self::ChangeMeshRenerderState>>("ChangeMeshRenerderState")
        .Method<onManager<&Self::SetTextMeshProText>>("SetTextMeshProText")
        .Method<onManager<&Self::SetTextMeshText>>("SetTextMeshText")
        .Method<onManager<&Self::CheckHadParticleSystemComponent>>("CheckHadParticleSystemComponent")
        .Method<onManager<&Self::SetObjDontDestroy>>("SetObjDontDestroy")
        .Method<onManager<&Self::ResetStopFireParticleSys>>("ResetStopFireParticleSys")
        .Method<onManager<&Self::WorldBoxResetMaterials>>("WorldBoxResetMaterials")
        .Method<onManager<&Self::ClearTransformMaterials>>("ClearTransformMaterials")
        .Method<onManager<&Self::SetTransAndChildsWithTag>>("SetTransAndChildsWithTag")
        .Method<onManager<&Self::GObjChangeLayer>>("GObjChangeLayer");
}

// The three defaults of AddExtensionButtonDownEvent cover all but the button: without a table and
// function a press still plays the scaling, which is on unless the script passes false.
void DescribeWidgets(Describer<Self> type) {
    type.Method<onManager<&Self::SetButtonInteractableValue>>("SetButtonInteractableValue")
        .Method<onManager<&Self::ForceSetGridLayout>>("ForceSetGridLayout")
        .Method<onManager<&Self::SetGridLayoutGroupConstraintCount>>("SetGridLayoutGroupConstraintCount")
        .Method<onManager<&Self::AddUICanvas>>("AddUICanvas")
        .Method<onManager<&Self::SetCanvasChannels>>("SetCanvasChannels")
        .Method<onManager<&Self::AddGraphicRaycaster>>("AddGraphicRaycaster")
        .Method<onManager<&Self::AddOptions>>("AddOptions")
        .Method<onManager<&Self::CopyBtnClickFunc>>("CopyBtnClickFunc")
        .Method<onManager<&Self::AddExtensionButtonDownEvent>>("AddExtensionButtonDownEvent", nullptr, nullptr, true);
}

}  // namespace

// The class has to be registered before Extend can add methods to it. BaseManager is named as its
// base.
void DescribeUtilManager(Types& types) {
    types.Class<Self, Velmor::Manager::BaseManager>("CSUtilManager");
    // A braced list of functions needs one common type, so each family takes a Describer and
    // returns nothing. A new family has to be listed here as well, or its methods stay unknown to
    // scripts.
    for (const auto family : {DescribeBuild, DescribeTasks, DescribePicking, DescribeGraphics, DescribePlatform,
                              DescribeAnimation, DescribeObjects, DescribeWidgets})
        family(types.Extend<Self>());
}
