/*
 * Draws a rectangle with a RoundedBox and leaves a hosted object to a ModelView. The box exists
 * from OnAttach on, while the view is made by the first call of Host, so GetHosted has to allow
 * for its absence.
 */
#include "engine/toolkit/Graph.h"

#include "engine/scene/SceneObject.h"
#include "engine/toolkit/ModelView.h"

namespace Engine::Toolkit {

void Graph::OnAttach() {
    Element::OnAttach();
    box = GetObject().AddComponent<RoundedBox>();
    box->SetColor(Color::clear);
}

void Graph::DrawRect(float width, float height, float lineWidth, Color lineColor, Color fillColor) {
    SetSize({width, height});
    box->SetLineWidth(lineWidth);
    box->SetLineColor(lineColor);
    box->SetColor(fillColor);
}

void Graph::Host(Ref<SceneObject> object) {
    if (!view) view = AddPart("View").AddComponent<ModelView>();
    view->Show(object);
}

SceneObject* Graph::GetHosted() const { return view ? view->GetShown() : nullptr; }

}  // namespace Engine::Toolkit
