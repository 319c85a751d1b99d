/*
 * Applies the sorting order on enabling, through a canvas for a widget or directly to the
 * renderers of a model.
 */
#include "luabridge/screens/UIDepth.h"

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GraphicRaycaster.h"

using namespace Engine;

void UIDepth::OnEnable() {
    if (isUI) {
        Canvas& canvas = GetObject().GetOrAddComponent<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
    } else {
        // Renderers added below later keep their own order until the next enabling.
        for (Renderer* renderer : GetObject().GetComponentsInChildren<Renderer>()) renderer->sortingOrder = order;
    }
    if (hasRaycaster) GetObject().GetOrAddComponent<GraphicRaycaster>();
}
