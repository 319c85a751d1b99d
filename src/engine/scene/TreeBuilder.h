#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/types/Authoring.h"

namespace Engine {

/// Builds trees of objects as templates, where no hook runs, and then places them in the scene whole.
class TreeBuilder {
public:
    static SceneObject& NewTemplate(std::string_view name);

    /// A template with the same objects, components and authored fields. References within the tree follow.
    static SceneObject& Copy(const SceneObject& source, CopyMap& copies);

    /// A template from content (docs/content.md). A fault raises, and leaves nothing behind.
    static SceneObject& Load(const ContentNode& node);

    /// Puts a template under `parent`, or among the roots, with its local pose. Its hooks run, if it is active there.
    static void Place(SceneObject& root, Transform* parent);

    /// Makes each child of a template a root of the named scene, and destroys the template.
    static void PlaceChildren(SceneObject& holder, std::string_view sceneName);

    static Component& NewComponent(const Type& type);

private:
    struct Loader;
    using Pairs = std::vector<std::pair<const Component*, Component*>>;

    static SceneObject& CopyObjects(const SceneObject& source, CopyMap& copies, Pairs& components);
};

}  // namespace Engine
