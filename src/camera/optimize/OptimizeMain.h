#pragma once

#include <map>

#include "engine/scene/Transform.h"
#include "script/Value.h"

namespace Engine {
class Camera;
class Mesh;
}  // namespace Engine

/// The scripts' toolbox for making scenes cheap to draw and easy to touch.
class OptimizeMain {
public:
    using SceneObject = Engine::SceneObject;
    using Transform = Engine::Transform;

    /// Starts the frame-rate and processor probes.
    static void Init();
    static void InitVar() { mesh2ExpandMesh.clear(); }

    /// To enabled renderers; not at all on a terrain.
    static void AddEliminate(SceneObject& gameObject, bool isChildren);

    /// To the pieces of a map's areas, and to its animated props, which are shown as still meshes.
    static void AddRenderCtrl(SceneObject* mapObj);

    /// Enlarges bounds, once for each mesh. Nothing under `AppConst::bNewVersion`.
    static void ExpandMesh(Transform* transform, float expandNum);
    static void ExpandMesh(Engine::Mesh* mesh, float expandNum);

    /// Forwards the pointer events of the object's collider to `fun`. The first adds a box, which it may shrink, when
    /// there is no collider at all; the second when there is no box.
    static void CreateEventMouse(SceneObject& gameObject, Script::Function fun);
    static void CreateEventMouseEx(SceneObject& gameObject, Script::Function fun);
    static void RemoveEventMouse(SceneObject& gameObject);

    static void SetUseCameraTrans(Transform& transform);

    /// Raises until `SetUseCameraTrans` has been given a camera.
    static bool IsInView(Engine::Vec3 position);

    /// Hides the contents of the five kitchen areas on either side of the object's own.
    static void HideOutBuilding(SceneObject& gameObject, float showDistance);

    struct ByInstanceId {
        bool operator()(const Engine::Ref<Engine::Mesh>& a, const Engine::Ref<Engine::Mesh>& b) const {
            return a.GetInstanceId() < b.GetInstanceId();
        }
    };

    static inline int ShadowCastingDistance = 30;
    static inline float FPS = 30;
    static inline std::string CpuUsage;
    static inline Engine::Ref<Transform> useCameraTrans;
    static inline Engine::Ref<Engine::Camera> useCamera;
    static inline std::map<Engine::Ref<Engine::Mesh>, bool, ByInstanceId> mesh2ExpandMesh;
};
