#pragma once

#include "engine/widgets/RectTransform.h"

namespace Engine {

class Canvas;

/// The base of the components that need a rectangle. Adding one gives its object a `RectTransform`.
class Widget : public Component {
public:
    RectTransform& GetRectTransform() const { return RectTransform::On(GetObject()); }

    /// The nearest active one, on its own object or above; null when there is none.
    Canvas* GetCanvas() const;

    /// Has `LayOut` run on the object's widgets before the frame is drawn.
    static void RequestLayoutOf(SceneObject& object);

    /// Runs the layouts that are due, without waiting for the frame's layout phase.
    static void FlushLayouts();

protected:
    void OnAttach() override { GetRectTransform(); }

    /// Runs while active: after a request, and after the rectangle, the children or their activity have changed.
    /// A widget that does not override it is not asked again.
    virtual void LayOut() { laysOut = false; }
    void RequestLayout();

private:
    bool laysOut = true;
    bool queued = false;
};

/// A widget that knows how large it would like to be.
class LayoutElement {
public:
    virtual float GetPreferredWidth() const = 0;

    /// At its present width.
    virtual float GetPreferredHeight() const = 0;

    virtual Vec2 GetMinimumSize() const { return {}; }

protected:
    ~LayoutElement() = default;
};

}  // namespace Engine
