/*
 * Provides the scene, the camera manager and the touch helpers shared by the camera tests, along
 * with matchers for positions. Building a Town spawns the scene, loads the kitchen's camera data
 * and initializes the manager, but leaves the camera without a controller. A test calls SwitchOn,
 * or SetCameraMsg itself, before touches can move anything. Touches are then injected frame by
 * frame and the result is read from the camera's transform.
 */
#pragma once

#include "camera/control/CameraManager.h"
#include "core/config/AppConst.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "simulation/kitchen/KitchenManager.h"
#include "support/game/GameTest.h"

namespace Engine {

// Googletest finds this printer by argument-dependent lookup, so it has to stand in the namespace
// of Vec3.
inline void PrintTo(Vec3 v, std::ostream* out) { *out << ToString(v); }

}  // namespace Engine

// Compares the straight-line distance and not each axis, and a distance equal to the tolerance
// still passes.
MATCHER_P2(IsWithin, tolerance, expected, "") { return Engine::Distance(arg, Engine::Vec3(expected)) <= tolerance; }

inline auto IsAt(float x, float y, float z, float tolerance = 1e-3f) {
    return IsWithin(tolerance, Engine::Vec3{x, y, z});
}

/// Level ground at height 0 and a camera 20 above it, which looks north and 45 degrees down at the origin. It may
/// move within 10 units east and west, and from 30 units south to 10.
class Town : public Support::GameTest {
public:
    static constexpr Engine::Vec2 middle{540, 960};

    // The layers are named before BuildScene, whose JSON refers to them by name. Taps on buildings
    // end up in the Lua string clicks, each id followed by a space, as in "41 Mail ".
    Town() {
        for (int layer = 8; const char* name : {"Ground", "MapBound", "BuildFunction", "MailBuilding"})
            Engine::Layers::SetName(layer++, name);
        BuildScene();
        BaseBehaviour::kitchenManager()->LoadKitchenCfg(1, R"({"CameraCfg": {
            "ZoomCfg": {"NearestY": 14, "FarestY": 24},
            "BaseCfg": {"2": {"Pos": [1, 15, 3], "EulerAngles": [30, 350, 0]}}}})");
        manager.Initialize();
        Lua(R"(
            camera, Vec3, clicks = BaseBehaviour.cameraMgr, Engine.Vec3.New, ""
            function Main.ClickFunctionBuild(id) clicks = clicks .. id .. " " end
        )");
    }

    // May be called again after the old scene was destroyed; it then replaces the reference in
    // scene. The camera hangs below "Rig", so moving the rig sets world and local positions apart.
    void BuildScene() {
        const std::string borders = R"("children": [)" + Border("[10, 0, -20]", 0) + "," +
                                    Border("[-10, 0, -20]", 180) + "," + Border("[0, 0, -10]", 270) + "," +
                                    Border("[0, 0, -30]", 90) + "]";
        scene = Spawn(R"({"name": "MapNode", "children": [
            {"name": "kitchen", "children": [{"name": "bound", )" +
                      borders + R"(}, {"name": "Bound", )" + borders + R"(}]},
            {"name": "CenterPoint"},
            {"layer": "Ground", "components": [{"type": "BoxCollider", "center": [0, -0.5, 0], "size": [900, 1, 900]}]},
            {"name": "Rig", "children": [{"name": "Eye", "tag": "MainCamera", "position": [0, 20, -20],
                                          "rotation": [45, 0, 0], "components": [{"type": "Camera"}]}]},
            {"name": "Bakery", "layer": "BuildFunction", "position": [-5, 0, 5], "scale": [1.6, 1.6, 1.6],
             "components": [{"type": "BoxCollider"}, {"type": "BaseBuilding", "buildingCfgID": 41}]},
            {"name": "Mail", "layer": "MailBuilding", "position": [5, 0, 5], "components": [{"type": "BoxCollider"}]}
        ]})");
    }

    // The flag has to be set first, because SetCameraMsg picks the controller by it: true for the
    // one that needs "CenterPoint", false for the classic one.
    void SwitchOn(bool centerPoint) {
        AppConst::bNewVersion = centerPoint;
        manager.SetCameraMsg();
        manager.SetCameraCanMove(true);
    }

    // The path must exist, as the result is dereferenced unchecked.
    Engine::Transform& Find(std::string_view path) { return *scene->GetTransform().Find(path); }
    Engine::Transform& Eye() { return Find("Rig/Eye"); }
    Engine::Vec3 Position() { return Eye().GetPosition(); }
    Engine::Vec2 OnScreen(Engine::Vec3 point) { return ToVec2(Engine::Camera::Main()->WorldToScreenPoint(point)); }

    /// Each lasts a frame; a move has a second one, in which the camera follows.
    void Down(Engine::Vec2 at, int finger = 0) { Engine::Inject::TouchDown(at, finger), Step(); }
    void Move(Engine::Vec2 to, int finger = 0) { Engine::Inject::TouchMove(to, finger), Step(2); }
    void Up(int finger = 0) { Engine::Inject::TouchUp(finger), Step(); }
    // Lasts 200 frames, enough for glides, spring-backs and tweens to end.
    void Settle() { StepSeconds(4); }

    CameraManager& manager = *BaseBehaviour::cameraMgr();
    Engine::Ref<Engine::SceneObject> scene;

private:
    // The box reaches from the given position towards its local +x, so its inner face runs through
    // that position and the yaw turns it outwards: 0 is east, 90 south, 180 west and 270 north.
    // The z scale of 20 makes it as long as the side of the permitted square.
    static std::string Border(const std::string& position, int yaw) {
        return R"({"active": false, "layer": "MapBound", "scale": [1, 1, 20], "position": )" + position +
               R"(, "rotation": [0, )" + std::to_string(yaw) + R"(, 0],
                  "components": [{"type": "BoxCollider", "center": [0.5, 0, 0], "size": [1, 200, 1]}]})";
    }
};
