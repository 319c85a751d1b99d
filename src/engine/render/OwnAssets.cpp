/*
 * Lets renderers share the copies that one of them makes. A process-wide map leads from an asset's
 * id to its lease; shares hold the lease, and when the last share goes, the asset is destroyed.
 * Copy enters the lease in the map, where Hold finds it.
 */
#include "engine/render/OwnAssets.h"

#include <unordered_map>

#include "engine/base/Lasting.h"

namespace Engine {

struct OwnAssets::Lease {
    static auto& ById() { return Lasting<std::unordered_map<int, std::weak_ptr<Lease>>>(); }

    ~Lease() {
        // The map's pointers are weak and do not vanish by themselves; an entry left behind would
        // give Hold a null lease.
        ById().erase(asset.GetInstanceId());
        Destroy(asset);
    }

    Ref<Object> asset;
};

void OwnAssets::Hold(const Object* asset) {
    if (!asset || Find(*asset)) return;
    const auto found = Lease::ById().find(asset->GetInstanceId());
    // An asset without a lease is left alone. This share is not marked as made here, so OwnCopy
    // would still copy the asset.
    if (found != Lease::ById().end()) shares.push_back({found->second.lock()});
}

Object& OwnAssets::OwnCopy(Object& asset) {
    if (const Share* share = Find(asset); share && share->madeHere) return asset;
    return Copy(asset);
}

void OwnAssets::Release(const Object& asset) {
    if (const Share* share = Find(asset)) shares.erase(shares.begin() + (share - shares.data()));
}

Object& OwnAssets::Copy(const Object& asset) {
    Object& copy = asset.Clone();
    copy.SetName(asset.GetName());
    shares.push_back({std::make_shared<Lease>(copy), true});
    Lease::ById().emplace(copy.GetInstanceId(), shares.back().lease);
    return copy;
}

const OwnAssets::Share* OwnAssets::Find(const Object& asset) const {
    for (const Share& share : shares)
        if (share.lease->asset.GetInstanceId() == asset.GetInstanceId()) return &share;
    return nullptr;
}

}  // namespace Engine
