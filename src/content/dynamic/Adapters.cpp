/*
 * Hands a finished job to its caller as a cached name, a live instance or a bundle; where no
 * callback is set, the caching or instantiating still happens.
 */
#include "content/dynamic/Adapters.h"

#include "content/dynamic/AssetMgr.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

void LoaderRes::LoadCom(const LoaderBytesVO::Job& job) const {
    // Cached before the callback runs, so the callback can already rely on it.
    AssetMgr::AddResLoad(job);
    if (callback) callback(job->resName);
}

void Loader::LoadCom(const LoaderBytesVO::Job& job) const {
    SceneObject& instance = Instantiate(Require(job->GetPrefab(), "the template"));
    instance.GetTransform().SetLocalPosition({});
    instance.SetActive(true);
    if (callback) callback(instance);
}

void PackLoader::LoadCom(const LoaderBytesVO::Job& job) const {
    if (callback) callback(job->resName, job->data.As<Bundle>());
}
