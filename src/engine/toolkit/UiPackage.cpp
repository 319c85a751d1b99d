/*
 * Keeps the added UI packages by name, and finds components and images in them by package and item
 * name. Register is the one place that enters a package, and the table's reference is what Find
 * hands out. Load keeps components as unbuilt content nodes, which Builder reads when an element
 * is made. Those nodes resolve assets through References, which must therefore last as long as
 * they do.
 */
#include "engine/toolkit/UiPackage.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Lasting.h"
#include "engine/base/ScopeExit.h"
#include "engine/toolkit/Builder.h"
#include "engine/toolkit/Element.h"
#include "engine/types/Authoring.h"

namespace Engine::Toolkit {
namespace {

struct Added : std::map<std::string, Ref<UiPackage>, std::less<>> {};

UiPackage& Register(Object* asset, std::string_view source) {
    auto* package = static_cast<UiPackage*>(asset);
    if (!package) throw Error("there is no UI package in {}", source);
    Lasting<Added>()[package->GetName()] = package;
    return *package;
}

/// The names of the package and of the item.
std::pair<std::string_view, std::string_view> PartsOf(std::string_view url) {
    if (url.starts_with(UiPackage::scheme)) url.remove_prefix(UiPackage::scheme.size());
    const std::size_t slash = url.find('/');
    return {url.substr(0, slash), slash == url.npos ? "" : url.substr(slash + 1)};
}

}  // namespace

class UiPackage::References final : public Resolver {
public:
    Object* Resolve(std::string_view reference, const Type& type) override {
        // The type is part of the key, since one reference may be asked for as different types.
        // With a source the answer is looked up and recorded; without one the record answers, and
        // a pair that was not met during loading gives null.
        Ref<Object>& asset = known[{std::string(reference), &type}];
        if (source) asset = source->Resolve(reference, type);
        return asset;
    }

    Resolver* source = nullptr;  ///< While the file is being loaded.

private:
    std::map<std::pair<std::string, const Type*>, Ref<Object>> known;
};

UiPackage& UiPackage::Add(std::string_view path) {
    Object* asset = Resources::Load(path, TypeOf<UiPackage>());
    return Register(asset ? asset : Addressables::Load(path, TypeOf<UiPackage>()), path);
}

UiPackage& UiPackage::Add(Bundle& bundle) {
    const AssetList packages = bundle.LoadAll(TypeOf<UiPackage>());
    return Register(packages.empty() ? nullptr : packages.front().Get(), bundle.GetName());
}

void UiPackage::Remove(std::string_view name) { Lasting<Added>().erase(std::string(name)); }

UiPackage* UiPackage::Find(std::string_view name) {
    const auto found = Lasting<Added>().find(name);
    return found == Lasting<Added>().end() ? nullptr : found->second.Get();
}

Element* UiPackage::CreateObject(std::string_view package, std::string_view component) {
    // Errors raised while building end here as well, so a caller has to test for null rather than
    // catch.
    try {
        const UiPackage* source = Find(package);
        if (!source) throw Error("the package has not been added");
        return &Builder::Create(*source, component);
    } catch (const Error& error) {
        Log::Error("cannot create {}{}/{}: {}", scheme, package, component, error.what());
        return nullptr;
    }
}

Element* UiPackage::CreateFromUrl(std::string_view url) {
    const auto [package, component] = PartsOf(url);
    return CreateObject(package, component);
}

std::string UiPackage::GetItemUrl(std::string_view package, std::string_view item) {
    const UiPackage* source = Find(package);
    if (!source || !(source->components.contains(item) || source->images.contains(item))) return {};
    return fmt::format("{}{}/{}", scheme, package, item);
}

Sprite* UiPackage::FindImage(std::string_view url) {
    const auto [package, name] = PartsOf(url);
    const UiPackage* source = Find(package);
    if (!source) return nullptr;
    const auto found = source->images.find(name);
    return found == source->images.end() ? nullptr : found->second.Get();
}

void UiPackage::Load(const ContentNode& file) {
    const auto remembered = std::make_shared<References>();
    // The member shares ownership because the nodes get only a raw pointer to the resolver.
    references = remembered;
    remembered->source = file.GetResolver();
    // The file's own resolver is borrowed for the length of this call, so the pointer is cleared
    // on every way out, a raised error included.
    const ScopeExit loaded([&] { remembered->source = nullptr; });

    file.AllowOnly({"components", "images"});
    if (const auto listed = file.Find("images")) images = listed->As<decltype(images)>();
    if (const auto listed = file.With(remembered.get()).Find("components"))
        for (const auto& [name, node] : listed->Members()) components.emplace(name, node);
    // This waits until all components are entered, so that one can use another whatever their
    // order. It also runs while the source is still set, so that what it resolves is remembered.
    for (const auto& [name, node] : components) Builder::Check(*this, name);
}

}  // namespace Engine::Toolkit
