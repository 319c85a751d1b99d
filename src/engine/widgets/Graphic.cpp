/*
 * Keeps the vertices of a widget and rebuilds them when its rectangle, a field they depend on or
 * something outside has changed. The plain form is one quad, which the active mesh effects of the
 * object then alter.
 */
#include "engine/widgets/Graphic.h"

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasRenderer.h"
#include "engine/widgets/MeshEffect.h"

namespace Engine {

Material& Graphic::DefaultMaterial() { return Material::Default(Shader::ui); }

Material* Graphic::GetMaterial() const { return material ? material.Get() : &DefaultMaterial(); }

void Graphic::SetMaterial(Ref<Material> value) { material = value; }

const VertexStream& Graphic::GetVertices() {
    Change(builtFor, GetRectTransform().GetRect());
    // Asked before the dirty flag, so that its one-time answer is used up by this build and does
    // not cause another at the next call.
    if (!TakeOutsideChange() && !dirty) return vertices;

    vertices.Clear();
    Guarded([this] {
        BuildVertices(vertices);
        // Each effect works on what the one before it left, so their order on the object matters.
        for (MeshEffect* effect : GetObject().GetComponents<MeshEffect>())
            if (effect->IsActive()) effect->ModifyMesh(vertices);
    });
    dirty = false;
    return vertices;
}

bool Graphic::IsHitAt(Vec2 screenPoint, const Camera* camera) {
    return GetRectTransform().ContainsScreenPoint(screenPoint, camera);
}

void Graphic::OnAttach() {
    Widget::OnAttach();
    GetObject().GetOrAddComponent<CanvasRenderer>();
}

void Graphic::BuildVertices(VertexStream& stream) {
    stream.AddQuad(GetRectTransform().GetRect(), {0, 0, 1, 1}, ToByteColor(color));
}

}  // namespace Engine
