/*
 * Picks the importer for a file by its suffix, and keeps the assets that are made by code.
 * Importers and built-in assets stand in two shared maps, where a later entry under the same key
 * replaces the earlier one. Run hands a file to its importer, or makes a text asset of it.
 */
#include "engine/assets/Importer.h"

#include <map>

#include "engine/assets/TextAsset.h"
#include "engine/base/Lasting.h"

namespace Engine::Importers {
namespace {

struct BuiltInAsset {
    std::function<Object&()> make;
    Ref<Object> made;
};

using BySuffix = std::map<std::string, Importer, std::less<>>;
using BuiltIns = std::map<std::string, BuiltInAsset, std::less<>>;

// Without a slash, rfind gives npos, and adding 1 wraps it to 0.
std::size_t FileNameStart(std::string_view path) { return path.rfind('/') + 1; }

const BySuffix::value_type* Find(std::string_view path) {
    const BySuffix& importers = Lasting<BySuffix>();
    // Dots are tried from the left, so "shop.template.json" is looked up as ".template.json"
    // before ".json". Dots in folder names are skipped.
    for (std::size_t dot = path.find('.', FileNameStart(path)); dot != path.npos; dot = path.find('.', dot + 1))
        if (const auto found = importers.find(path.substr(dot)); found != importers.end()) return &*found;
    return nullptr;
}

}  // namespace

void Add(std::string_view suffix, Importer importer) { Lasting<BySuffix>()[std::string(suffix)] = std::move(importer); }

void AddBuiltIn(std::string_view name, std::function<Object&()> make) {
    Lasting<BuiltIns>()[std::string(name)] = {std::move(make)};
}

Object* BuiltIn(std::string_view name) {
    const auto found = Lasting<BuiltIns>().find(name);
    if (found == Lasting<BuiltIns>().end()) return nullptr;
    BuiltInAsset& asset = found->second;
    if (!asset.made) {
        asset.made = asset.make();
        asset.made->SetName(name);
    }
    return asset.made;
}

std::string_view WithoutSuffix(std::string_view path) {
    if (const auto* importer = Find(path)) return path.substr(0, path.size() - importer->first.size());
    const std::size_t dot = path.rfind('.');
    // A name such as ".hidden" keeps its dot.
    return dot != path.npos && dot > FileNameStart(path) ? path.substr(0, dot) : path;
}

// Cutting the suffix leaves the start alone, so the offset taken from the full path still holds.
std::string_view NameOf(std::string_view path) { return WithoutSuffix(path).substr(FileNameStart(path)); }

void Run(Import& import) {
    if (const auto* importer = Find(import.path))
        importer->second(import);
    else
        import.Make<TextAsset>().bytes = std::move(import.bytes);
}

}  // namespace Engine::Importers
