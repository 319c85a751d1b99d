#pragma once

#include "engine/widgets/VertexStream.h"
#include "engine/widgets/Widget.h"

namespace Engine {

class Material;
class Texture;

/// A widget that is drawn, and that touches can hit. Its vertices are built only when somebody asks for them, and
/// again only after a change. On its own it is a rectangle of one colour.
class Graphic : public Widget {
public:
    /// What every graphic without a material of its own shares.
    static Material& DefaultMaterial();

    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }

    /// Never null.
    Material* GetMaterial() const;

    /// Null returns to the default.
    void SetMaterial(Ref<Material> value);

    /// Null for plain white.
    virtual Texture* GetMainTexture() const { return nullptr; }

    /// Up to date, with the mesh effects of its object applied.
    const VertexStream& GetVertices();
    void SetVerticesDirty() { dirty = true; }

    /// Tells it, before it is drawn, how many screen pixels make one unit of its canvas.
    virtual void SetDensity(float /*pixelsPerUnit*/) {}

    /// Whether a touch there counts for this graphic; by default, anywhere in its rectangle.
    virtual bool IsHitAt(Vec2 screenPoint, const Camera* camera);

    bool raycastTarget = true;

protected:
    void OnAttach() override;

    /// Fills an empty stream. It must not change the tree.
    virtual void BuildVertices(VertexStream& stream);

    /// For what changes without a setter of the graphic's: answers true once for each such change.
    virtual bool TakeOutsideChange() { return false; }

    /// Sets a field that the vertices depend on, and answers whether that changed it.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        return dirty = true;
    }

private:
    Color color;
    Ref<Material> material;
    VertexStream vertices;
    Rect builtFor;
    bool dirty = true;
};

}  // namespace Engine
