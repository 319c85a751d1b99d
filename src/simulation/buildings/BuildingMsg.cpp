/*
 * Swaps the materials of a building's decorated parts in two steps. ChangeMaterial loads a
 * material and files the result in dic2Uobjs under its name; DoReplaceMat later looks that name up
 * and puts a copy on the parts. ClearMat goes by matStr instead and does not touch that map. Both
 * choose their renderers anew through DecoratedParts at each call.
 */
#include "simulation/buildings/BuildingMsg.h"

#include <algorithm>

#include "content/bundles/ResourceManager.h"
#include "content/dynamic/AssetMgr.h"
#include "engine/base/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace {

constexpr std::string_view partPrefixes[] = {"Mesh_", "Prefab_", "Ain_"};

}  // namespace

void BuildingMsg::ChangeMaterial(const std::string& materialName, Script::Table luaTable, Script::Function luaFunction,
                                 bool) {
    // The load may end after this component is gone, so the callback holds a Ref and checks it. In
    // that case the script function is not called either.
    const auto onLoaded = [=, self = Ref(this)](const std::vector<Ref<Object>>& objects, bool) {
        if (!self) return;
        // Drops what an earlier load left under this name, so that the new objects take its place.
        self->dic2Uobjs.erase(materialName);
        self->dic2Uobjs.emplace(materialName, objects);
        Velmor::Manager::CallWithTable(luaTable, luaFunction);
    };
    Require(BaseBehaviour::resMgr(), "the resource manager")
        .LoadAssetAsync<Material>("DynamicRes/Materials/" + materialName, std::vector{materialName}, onLoaded,
                                  DownLevel::High);
}

void BuildingMsg::DoReplaceMat(const std::optional<std::string>&, const std::string& materialName) {
    const auto* loaded = dic2Uobjs.Find(materialName);
    // An unknown name, an empty result and a first object that is not a Material all end as null
    // here.
    auto* material = loaded && !loaded->empty() ? dynamic_cast<Material*>(loaded->front().Get()) : nullptr;
    if (!material) return;

    OwnAssets copies;  // The copy goes with the last part that has it.
    Material* copy = copies.Own(material);
    copy->SetName(materialName);
    for (Renderer* part : DecoratedParts()) part->SetMaterial(copy);
    dic2Uobjs.clear();
}

void BuildingMsg::ClearMat() {
    const auto job = matStr && !matStr->empty() ? AssetMgr::GetRes(*matStr) : nullptr;
    if (!job) return;
    job->GetTypeAssetBundleData(&TypeOf<Material>());  // Opens its bundle, if that is still a download.
    for (Renderer* part : DecoratedParts()) part->SetMaterial(nullptr);
}

std::vector<Renderer*> BuildingMsg::DecoratedParts() const {
    std::vector<Renderer*> parts = GetObject().GetComponentsInChildren<Renderer>();
    // Keeps a part whose name starts with one of the prefixes and that has no TextMesh:
    // "Mesh_Roof" stays, while "Roof" goes, and so does a text named "Mesh_Label".
    std::erase_if(parts, [](const Renderer* part) {
        const auto names = [&](std::string_view prefix) { return part->GetName().starts_with(prefix); };
        return std::ranges::none_of(partPrefixes, names) || part->GetObject().GetComponent<TextMesh>();
    });
    return parts;
}

double BuildingMsg::GetMillTime() const {
    const Date now = Clock::LocalDate();
    const std::int64_t years = now.year - 1;
    // Whole days from 1 January of year 1 to today, by the Gregorian leap rule. On 1 March 2024,
    // years is 2023 and the sum is 738395 + 505 - 20 + 5 + 61 - 1 = 738945.
    const std::int64_t days = years * 365 + years / 4 - years / 100 + years / 400 + now.dayOfYear - 1;
    const std::int64_t seconds = ((days * 24 + now.hour) * 60 + now.minute) * 60 + now.second;
    return static_cast<double>(seconds * 1000 + Clock::UnixMilliseconds() % 1000);
}
