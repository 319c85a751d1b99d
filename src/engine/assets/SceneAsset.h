#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// The content of a scene file.
class SceneAsset : public Object {
public:
    static constexpr const char* suffix = ".scene.json";

    explicit SceneAsset(SceneObject& holder) : holder(holder) {}

    /// Adds a copy of its objects to those that are there. All are in place before the first hook runs.
    void Open() const;

private:
    void Dismantle() override { Destroy(holder); }

    Ref<SceneObject> holder;  ///< A template whose children are the scene's roots.
};

}  // namespace Engine
