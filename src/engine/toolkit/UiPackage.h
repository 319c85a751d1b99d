#pragma once

#include <map>

#include "engine/types/ContentNode.h"
#include "engine/types/Object.h"

namespace Engine {
class Bundle;
class Sprite;
}  // namespace Engine

namespace Engine::Toolkit {

class Element;

/// An asset that describes components and names images; docs/content/toolkit.md gives the format. Once it has been
/// added, its items are found as "ui://Package/item". What has been made from it outlives its removal.
class UiPackage final : public Object {
public:
    static constexpr std::string_view scheme = "ui://";

    /// From the built-in resources, or else from the addressable content. Raises when there is none.
    /// A package takes the place of an earlier one of its name.
    static UiPackage& Add(std::string_view path);
    static UiPackage& Add(Bundle& bundle);

    /// Nothing for a name that has not been added.
    static void Remove(std::string_view name);
    static UiPackage* Find(std::string_view name);

    /// A new element without a parent. An error line and null when there is no such package or component.
    static Element* CreateObject(std::string_view package, std::string_view component);
    static Element* CreateFromUrl(std::string_view url);

    /// Empty when there is no such package or item.
    static std::string GetItemUrl(std::string_view package, std::string_view item);

    /// Null when there is none.
    static Sprite* FindImage(std::string_view url);

    /// Makes every component once, so it raises for any fault in the file.
    void Load(const ContentNode& file);

private:
    friend class Builder;

    /// The assets that the file refers to, remembered from its loading.
    class References;

    std::shared_ptr<Resolver> references;
    std::map<std::string, ContentNode, std::less<>> components;
    std::map<std::string, Ref<Sprite>, std::less<>> images;
};

}  // namespace Engine::Toolkit
