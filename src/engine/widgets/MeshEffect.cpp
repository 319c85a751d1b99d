/*
 * Finds the graphic on the effect's own object and, if there is one, marks its vertices dirty.
 */
#include "engine/widgets/MeshEffect.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

Graphic* MeshEffect::GetGraphic() const { return GetObject().GetComponent<Graphic>(); }

void MeshEffect::SetVerticesDirty() const {
    if (Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

}  // namespace Engine
