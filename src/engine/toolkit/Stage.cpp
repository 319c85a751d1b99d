/*
 * Builds the stage at first need and keeps it fitted to the screen. One lasting Parts holds the
 * object, camera, canvas, container and root; Built makes them all anew if the root or the camera
 * is gone, so the accessors go through it at each call. Two loop hooks fit the canvas, and the one
 * in the input phase also records the element under the pointer, which GetTouchTarget hands out.
 */
#include "engine/toolkit/Stage.h"

#include "engine/base/Device.h"
#include "engine/base/Lasting.h"
#include "engine/base/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/ModelView.h"
#include "engine/toolkit/Options.h"
#include "engine/toolkit/Root.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/GraphicRaycaster.h"

namespace Engine::Toolkit {
namespace {

constexpr float cameraDepth = 50;

struct Parts {
    Parts() {
        // The target is taken after the input's own system, which its first use adds, and before the pointer's
        // events, which may change what is under it.
        Input::Touches();
        Loop::Add(Phase::Input, [this] {
            // Fitted first, so that the raycast meets the canvas at the present screen size.
            Fit();
            target = canvas ? ElementUnderPointer() : nullptr;
        });
        Loop::Add(Phase::LateHooks, [this] { Fit(); });
    }

    static Element* ElementAt(Vec2 point) {
        const Graphic* hit = EventSystem::Raycast(point, Surface::Toolkit);
        return hit ? Element::Nearest(&hit->GetTransform()) : nullptr;
    }

    static Element* ElementUnderPointer() {
        // The first finger over an element wins; while there are touches the mouse is not asked.
        for (const Touch& touch : Input::Touches())
            if (Element* element = ElementAt(touch.position)) return element;
        const bool mouseCounts = Input::WasPressed(MouseButton::Left) || Input::WheelNotches() != 0 ||
                                 EventSystem::IsPointerOver(Surface::Toolkit);
        return Input::Touches().empty() && mouseCounts ? ElementAt(Input::PointerPosition()) : nullptr;
    }

    /// A design unit is one world unit, which keeps the vertices exact far from the origin.
    void Fit() const {
        if (!canvas || !camera) return;
        const Device& device = Device::Current();
        const Vec2 screen{static_cast<float>(device.screenWidth), static_cast<float>(device.screenHeight)};
        const Vec2 design = Options::designSize;
        canvas->referenceResolution = design;
        // Matches the height on a screen wider in proportion than the design, else the width. With
        // a design of 1080 by 1920, a screen of 1920 by 1080 gives 1, and one of 1080 by 2400
        // gives 0.
        canvas->match = screen.x * design.y > screen.y * design.x ? 1 : 0;
        // Needs the two settings above. A screen height of 2400 at scale 1 gives 1200, half the
        // visible height in design units.
        camera->orthographicSize = screen.y / canvas->GetScaleFactor() / 2;
        canvas->FitToScreen();
    }

    void Build() {
        // A script may have destroyed a part of an earlier stage.
        Destroy(object);
        // The camera stands outside the stage's object, so it has to be destroyed, and kept across
        // scenes, by itself.
        Destroy(camera ? &camera->GetObject() : nullptr);
        object = SceneObject::Create("Stage");
        object->KeepAcrossScenes();
        BuildCamera();

        SceneObject& sheet = SceneObject::Create("Canvas", &object->GetTransform());
        sheet.SetLayer(Layers::ui);
        canvas = sheet.AddComponent<Canvas>();
        canvas->renderMode = RenderMode::ScreenSpace;
        canvas->surface = Surface::Toolkit;
        canvas->worldCamera = camera;
        sheet.AddComponent<GraphicRaycaster>();
        Fit();

        container = Element::Make<Container>("Surface");
        container->SetStretch({1, 1});
        container->GetTransform().SetParent(&sheet.GetTransform(), false);
        root = Element::Make<Root>();
        root->SetStretch({1, 1});
        container->AddChild(*root);
    }

    void BuildCamera() {
        SceneObject& eye = SceneObject::Create("Stage Camera");
        eye.KeepAcrossScenes();
        camera = eye.AddComponent<Camera>();
        camera->orthographic = true;
        camera->depth = cameraDepth;
        camera->clearMode = ClearMode::Depth;
        camera->cullingMask = 0;
        camera->farClipPlane = ModelView::depthOfField * (ModelView::depths + 1);  // For widgets that a graph hosts.
    }

    Ref<SceneObject> object;
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<Container> container;
    Ref<Root> root;
    Ref<Element> target;
};

Parts& Built() {
    Parts& parts = Lasting<Parts>();
    // The root hangs below the stage's object and goes with it; the camera does not, and is tested
    // too.
    if (!parts.root || !parts.camera) parts.Build();
    return parts;
}

}  // namespace

Root& Root::Instance() { return *Built().root; }

SceneObject& Stage::GetObject() { return *Built().object; }

Camera& Stage::GetCamera() { return *Built().camera; }

Container& Stage::GetContainer() { return *Built().container; }

bool Stage::Holds(const Element& element) {
    // Asks Lasting and not Built, so that a mere question builds no stage; without a container the
    // answer is false.
    const Container* container = Lasting<Parts>().container;
    return container && element.GetTransform().IsUnder(container->GetTransform());
}

float Stage::GetY() { return -GetObject().GetTransform().GetLocalPosition().y; }

// Positive values go down: 100 puts the object at -100. It also sets x and z to 0.
void Stage::SetY(float y) { GetObject().GetTransform().SetLocalPosition({0, -y, 0}); }

Element* Stage::GetTouchTarget() { return Lasting<Parts>().target; }

}  // namespace Engine::Toolkit
