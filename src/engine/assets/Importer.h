#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/types/Authoring.h"

namespace Engine {

/// One content file on its way to becoming assets.
struct Import {
    /// The file as JSON, with references to other assets resolving.
    ContentNode Json() const { return ContentNode::Parse(bytes, path, &resolver); }

    /// A new asset of this file, named after it. The first is its main asset.
    template <class T, class... Args>
    T& Make(Args&&... args) {
        T& asset = Create<T>(std::forward<Args>(args)...);
        Adopt(asset);
        return asset;
    }

    void Adopt(Object& asset) {
        assets.emplace_back(asset);
        asset.SetName(name);
    }

    const std::string path;  ///< From the root of the content sources.
    const std::string name;  ///< Without folder and suffix.
    std::string bytes;
    Resolver& resolver;
    std::vector<Ref<Object>> assets;
};

/// Which files become which assets. A module adds its importers where it describes its types.
namespace Importers {

/// Raises for a fault in the file.
using Importer = std::function<void(Import&)>;

/// The longest suffix that fits a file wins. A file that none fits is a text asset.
void Add(std::string_view suffix, Importer importer);

/// For a JSON file that holds just the authored fields of a `T`.
template <class T>
void AddDescribed(std::string_view suffix) {
    Add(suffix, [](Import& import) { LoadFields(import.Make<T>(), import.Json()); });
}

/// An asset made by code, to which content refers as "builtin:" + name. It is made at first use.
void AddBuiltIn(std::string_view name, std::function<Object&()> make);
Object* BuiltIn(std::string_view name);

/// "ui/shop.template.json" gives "ui/shop".
std::string_view WithoutSuffix(std::string_view path);

/// "ui/shop.template.json" gives "shop".
std::string_view NameOf(std::string_view path);

void Run(Import& import);

}  // namespace Importers
}  // namespace Engine
