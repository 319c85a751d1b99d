/*
 * Shows a scene object as a picture, by having a camera of its own render it into a texture that
 * this image draws. OnAttach builds the stand and the camera, Show swaps the object on the stand,
 * and OnLateFrame fits the texture and the camera to the rectangle.
 */
#include "engine/toolkit/ModelView.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace Engine::Toolkit {

void ModelView::OnAttach() {
    static int made = 0;
    RawImage::OnAttach();
    raycastTarget = false;
    SetColor(Color::clear);
    stand = SceneObject::Create("Stand", &GetTransform()).GetTransform();
    // Runs from 1 to `depths` and then starts over, so that many views in a row stand at different
    // depths.
    made = made % depths + 1;
    stand->SetLocalPosition({0, 0, depthOfField * static_cast<float>(made)});

    camera = SceneObject::Create("Camera", stand).AddComponent<Camera>();
    // At a world scale of 1 the picture reaches half of depthOfField before and behind the stand,
    // which keeps out the views at other depths.
    camera->GetTransform().SetLocalPosition({0, 0, -depthOfField / 2});
    camera->orthographic = true;
    camera->farClipPlane = depthOfField;
    camera->clearMode = ClearMode::Color;
    camera->backgroundColor = Color::clear;
    camera->SetEnabled(false);
}

void ModelView::Show(SceneObject* object) {
    if (object == shown) return;
    // An object that holds this view would become its own ancestor.
    if (object && stand->IsUnder(object->GetTransform()))
        throw Error("{} cannot be put inside itself", object->GetName());
    if (object) object->GetTransform().SetParent(stand, false);
    // GetShown still refers to the old object here, and gives null if that has been moved off the
    // stand, so an object taken elsewhere is not destroyed.
    Destroy(GetShown());
    shown = object;
}

SceneObject* ModelView::GetShown() const {
    return shown && shown->GetTransform().GetParent() == stand ? shown.Get() : nullptr;
}

void ModelView::OnLateFrame() {
    constexpr int depthBits = 24;
    constexpr float largestSide = 2048;
    const Canvas* canvas = GetCanvas();
    const Vec2 size = GetRectTransform().GetRect().Size();
    const bool shows = canvas && GetShown() && size.x > 0 && size.y > 0;
    SetColor(shows ? Color::white : Color::clear);
    camera->SetEnabled(shows);
    if (!shows) return;

    // A side of 300 at a scale factor of 1.5 takes 450 pixels, and one of 3000 is held to 2048.
    // The lower limit keeps a tiny side from giving a texture of no pixels.
    const auto pixels = [&](float side) { return ToInt(Clamp(side * canvas->GetScaleFactor(), 1.0f, largestSide)); };
    // The texture is made again only when its size in pixels changes.
    if (!texture || texture->GetWidth() != pixels(size.x) || texture->GetHeight() != pixels(size.y)) {
        Destroy(texture);
        camera->targetTexture = Create<RenderTexture>(pixels(size.x), pixels(size.y), depthBits);
        texture = camera->targetTexture;
    }
    // The orthographic size is half the height seen, in world units, so a design unit of the
    // object is as long as one of the interface.
    camera->orthographicSize = size.y / 2 * std::abs(GetTransform().GetWorldScale().y);
}

void ModelView::Dismantle() {
    // The view made the texture itself, so it has to destroy it too.
    Destroy(texture);
    RawImage::Dismantle();
}

}  // namespace Engine::Toolkit
