// What the loader fetches from the content server. Without the file lists, that is nothing.

#include "content/bundles/AssetBundleManager.h"

namespace Velmor::Manager {

using namespace Engine;

bool AssetBundleManager::CheckDownloadAB(const std::string&) const { return false; }

void AssetBundleManager::DownloadAllAB(const std::string&, DownLevel, Action then) { then(); }

void AssetBundleManager::PreDownloadAllAB(const std::string& abName, DownLevel, Script::Table table,
                                          Script::Function func) {
    CallWithTable(table, func, abName);
}

Routine AssetBundleManager::DownloadDynamicRes(std::string, Script::Table table, Script::Function func) {
    co_return CallWithTable(table, func);
}

}  // namespace Velmor::Manager
