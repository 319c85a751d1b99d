#pragma once

#include <memory>
#include <vector>

#include "engine/types/Object.h"

namespace Engine {

/// The copies of materials and meshes that a renderer has made for itself. Such a copy may be handed to other
/// renderers, so it is destroyed with the last renderer that has had it.
class OwnAssets {
public:
    /// The asset itself if it is a copy made here; otherwise a new copy of the same name.
    template <class T>
    T* Own(T* asset) {
        return asset ? &static_cast<T&>(OwnCopy(*asset)) : nullptr;
    }

    /// A new copy of the same name, even of a copy.
    Object& Copy(const Object& asset);

    /// Keeps the asset alive if it is another renderer's copy.
    void Hold(const Object* asset);

    void Release(const Object& asset);
    void Release() { shares.clear(); }

private:
    struct Lease;

    struct Share {
        std::shared_ptr<Lease> lease;
        bool madeHere = false;
    };

    Object& OwnCopy(Object& asset);
    const Share* Find(const Object& asset) const;

    std::vector<Share> shares;
};

}  // namespace Engine
