#pragma once

#include "engine/toolkit/Element.h"
#include "engine/toolkit/RoundedBox.h"

namespace Engine::Toolkit {

class ModelView;

/// A rectangle, clear at first, which can also show a scene object.
class Graph : public Element {
public:
    RoundedBox& GetGraphic() const { return *box; }

    void DrawRect(float width, float height, float lineWidth, Color lineColor, Color fillColor);

    /// The object keeps its local pose, now in design units from the graph's middle, and is destroyed with the graph.
    /// The one hosted before is destroyed. Null hosts nothing.
    void Host(Ref<SceneObject> object);
    SceneObject* GetHosted() const;

private:
    void OnAttach() override;

    Ref<RoundedBox> box;
    Ref<ModelView> view;
};

}  // namespace Engine::Toolkit
