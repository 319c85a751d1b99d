#pragma once

#include "engine/widgets/Graphic.h"

namespace Engine {

/// Changes the vertices of the graphic on its object, each time they are built. Effects run in their object's order.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexStream& stream) = 0;

    /// Null when the object has none.
    Graphic* GetGraphic() const;

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

    void SetVerticesDirty() const;
};

}  // namespace Engine
