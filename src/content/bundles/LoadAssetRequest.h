#pragma once

#include <optional>

#include "engine/assets/Bundle.h"
#include "script/Value.h"

namespace Velmor::Manager {

/// None stands for every asset of the type.
using AssetNames = std::optional<std::vector<std::string>>;

/// Takes one entry for each name, null where the bundle has no such asset. The assets go with their bundle.
using ObjectCallback = Engine::Delegate<void(Engine::AssetList, bool)>;

/// Takes the bundle's name as it was asked for, and the open bundle.
using BundleCallback = Engine::Delegate<void(std::string, Engine::Bundle*)>;

/// What one caller wants of a bundle.
struct LoadAssetRequest {
    const Engine::Type* assetType = nullptr;  ///< Null for any.
    AssetNames assetNames;
    std::string resName;
    Script::Function luaFunc;
    ObjectCallback sharpFunc;
    BundleCallback dataFun;
};

/// Calls a script's function with its table first, when it gave both.
template <class... Args>
void CallWithTable(const Script::Table& table, const Script::Function& function, const Args&... args) {
    if (table && function) function(table, args...);
}

}  // namespace Velmor::Manager
