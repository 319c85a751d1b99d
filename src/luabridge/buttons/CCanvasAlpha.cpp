/*
 * Polls two public fields each frame and pushes a changed value to the renderers or the image,
 * keeping copies of what was last applied.
 */
#include "luabridge/buttons/CCanvasAlpha.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasRenderer.h"

using namespace Engine;

void CCanvasAlpha::OnCreate() { _background = GetObject().GetComponent<Image>(); }

void CCanvasAlpha::OnStart() {
    ApplyAlpha();
    ApplyBlocking();
}

void CCanvasAlpha::OnFrame() {
    // Widgets added while alpha stays the same get it at the next change or enabling.
    if (_alpha != alpha) ApplyAlpha();
    if (_blocksRaycasts != blocksRaycasts) ApplyBlocking();
}

void CCanvasAlpha::ApplyAlpha() {
    _alpha = alpha;
    for (CanvasRenderer* renderer : GetObject().GetComponentsInChildren<CanvasRenderer>()) renderer->alpha = alpha;
}

void CCanvasAlpha::ApplyBlocking() {
    _blocksRaycasts = blocksRaycasts;
    if (_background) _background->raycastTarget = blocksRaycasts;
}
