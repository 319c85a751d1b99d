/*
 * Finds children by path, clears them, and sets one layer across a whole subtree.
 */
#include "core/extensions/TransformExtensions.h"

#include "engine/scene/Layers.h"

namespace Velmor::Extensions::TransformExtensions {

using namespace Engine;

SceneObject* GetChild(const Transform& go, std::string_view subnode) {
    const Transform* child = go.Find(subnode);
    return child ? &child->GetObject() : nullptr;
}

SceneObject* GetPeer(const Transform& go, std::string_view subnode) {
    // The search starts at the parent, so the path may also lead back to go itself.
    return GetChild(Require(go.GetParent(), "the parent"), subnode);
}

void ClearChild(const Transform* go) {
    if (!go) return;
    // The test comes before the count goes down: three children give 2, 1, 0, and no children give
    // no pass.
    for (int i = go->GetChildCount(); i-- > 0;) DestroyLater(&go->GetChild(i).GetObject());
}

void SetLayer(const Transform* root, std::string_view layerName) {
    if (root) SetLayer(root->GetObject(), layerName);
}

void SetLayer(SceneObject& root, std::string_view layerName) {
    // The name is resolved once, and the walk then sets and compares only the number.
    const int layer = Layers::Find(layerName);
    root.Walk(true, [&](SceneObject& object) {
        object.SetLayer(layer);
        return object.GetLayer() != layer;  // One refusal says it all.
    });
}

}  // namespace Velmor::Extensions::TransformExtensions
