#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Operation.h"
#include "engine/types/Object.h"

namespace Engine {

using AssetList = std::vector<Ref<Object>>;

/// A load that finishes at the start of a later frame. A fault gives an exception line and no assets; so does a
/// `Damaged` that the work raises, with a warning in place of the exception line.
class AssetRequest : public Operation {
public:
    using Work = std::function<AssetList()>;

    /// Runs `work` in the next frame.
    static std::shared_ptr<AssetRequest> Start(Work work);

    /// Runs `prepare` on the thread pool, and then the work that it answers on the main thread.
    static std::shared_ptr<AssetRequest> StartOffThread(std::function<Work()> prepare);

    /// Does the work now, for a caller that cannot wait for a frame. Not for a request that began off the thread.
    void Complete();

    const AssetList& GetAssets() const { return assets; }

    /// Whether what was read is damaged, or of another kind, so that reading it again would give nothing either.
    /// False when it could not be read at all: it is missing, or the process lacked memory or file handles.
    bool IsDamaged() const { return damaged; }

    /// The first asset. Null while there is none, and when it is no `T`.
    template <class T = Object>
    T* GetAsset() const {
        return assets.empty() ? nullptr : dynamic_cast<T*>(assets.front().Get());
    }

private:
    Work work;
    AssetList assets;
    bool damaged = false;
};

}  // namespace Engine
