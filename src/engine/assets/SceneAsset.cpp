/*
 * Opens a scene by copying its template tree and placing the copied children.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/scene/TreeBuilder.h"

namespace Engine {

void SceneAsset::Open() const {
    CopyMap copies;
    TreeBuilder::PlaceChildren(TreeBuilder::Copy(*holder, copies), GetName());
}

}  // namespace Engine
