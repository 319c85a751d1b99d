/*
 * Describes the basic asset types to the type registry and registers the functions that turn files
 * into assets, chosen by file suffix. An import function gets the file's bytes, makes one or more
 * objects through the Import and throws an error with the path when the bytes do not fit.
 * DescribeAssetTypes is the entry point, and also brings in the loading types.
 */
#include "engine/assets/Importer.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextLayout.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

struct ResourcesScope {};

// Makes two assets from one file: the texture, and a sprite that covers it. The sprite comes after
// decoding because it takes its rectangle from the texture's size; before that, the texture is
// still 1 by 1.
void ImportImage(Import& import) {
    Texture& texture = import.Make<Texture>();
    if (!texture.Decode(import.bytes)) throw Error("{}: not a PNG or JPEG image", import.path);
    // Moves the bytes away, so nothing after this may read them.
    texture.KeepSource(std::move(import.bytes));
    import.Make<Sprite>(texture);
}

void ImportSprite(Import& import) {
    Sprite& sprite = import.Make<Sprite>();
    LoadFields(sprite, import.Json());
    // A sprite file may leave out the rectangle to mean the whole texture. The size is known only
    // once the fields, and with them the texture, are loaded. A rectangle written out with the
    // default values counts as left out.
    if (sprite.texture && sprite.rect == Rect{}) sprite.rect = Sprite::WholeOf(*sprite.texture);
}

// The bytes are moved into the font, so the error can only speak of the path.
void ImportFont(Import& import) {
    if (!import.Make<Font>().Load(std::move(import.bytes))) throw Error("{}: not a scalable font", import.path);
}

void ImportScene(Import& import) {
    const ContentNode node = import.Json();
    node.AllowOnly({"children"});
    import.Make<SceneAsset>(TreeBuilder::Load(node));
}

// The file names its own type, which has to derive from Object, be one that can be created, and
// not be a component.
void ImportSettings(Import& import) {
    const ContentNode node = import.Json();
    const Type& type = node["type"].NamedType(TypeOf<Object>());
    // Fail must not return, since createObject may be empty here and is called next.
    if (!type.createObject || type.IsA(TypeOf<Component>())) node["type"].Fail(type.name + " is no asset");
    Object& asset = type.createObject();
    import.Adopt(asset);
    // "type" is passed along because it was read above and is no field of the asset.
    LoadFields(asset, node, {"type"});
}

// Several kinds of file end in .json, so the part before it tells them apart. A template's tree is
// itself the asset, while a scene's tree is wrapped in a SceneAsset.
void AddImporters() {
    for (const char* suffix : {".png", ".jpg", ".jpeg"}) Importers::Add(suffix, &ImportImage);
    for (const char* suffix : {".ttf", ".ttc", ".otf"}) Importers::Add(suffix, &ImportFont);
    Importers::AddBuiltIn("font", &Font::BuiltIn);
    Importers::Add(".sprite.json", &ImportSprite);
    Importers::Add(".template.json", [](Import& import) { import.Adopt(TreeBuilder::Load(import.Json())); });
    Importers::Add(SceneAsset::suffix, &ImportScene);
    Importers::Add(".asset.json", &ImportSettings);
}

}  // namespace

// Defined in loadingTypes.cpp and declared here rather than in a header, so the two signatures
// have to be kept the same by hand.
void DescribeLoadingTypes(Types&);

void DescribeAssetTypes(Types& types) {
    // The field is called "text" in descriptions, though the member is `bytes`.
    types.Class<TextAsset, Object>("Engine.TextAsset").Field<&TextAsset::bytes>("text", Authored | ReadOnly);
    types.Class<SceneAsset, Object>("Engine.SceneAsset");

    types.Class<Texture, Object>("Engine.Texture")
        .Constructor<int, int>()
        .Property<&Texture::GetWidth>("width")
        .Property<&Texture::GetHeight>("height")
        .Field<&Texture::repeats>("repeats", Authored | Scripted)
        .Field<&Texture::smooth>("smooth", Authored | Scripted)
        .Method<&Texture::Decode>("Decode")
        .Method<&Texture::GetPixel>("GetPixel");

    types.Class<Sprite, Object>("Engine.Sprite")
        .Constructor<Texture&>()
        .Field<&Sprite::texture>("texture", Authored | ReadOnly)
        .Field<&Sprite::rect>("rect", Authored | ReadOnly)
        .Field<&Sprite::pivot>("pivot", Authored | ReadOnly)
        .Field<&Sprite::border>("border", Authored | ReadOnly)
        .Field<&Sprite::pixelsPerUnit>("pixelsPerUnit", Authored | ReadOnly);

    types.Class<Font, Object>("Engine.Font").StaticProperty<&Font::BuiltIn>("builtIn");
    // A new alignment has to be added here as well as to the enum, whose order AnchorOf counts on.
    types.Enum<Alignment>("Engine.Alignment", {{"UpperLeft", Alignment::UpperLeft},
                                               {"UpperCenter", Alignment::UpperCenter},
                                               {"UpperRight", Alignment::UpperRight},
                                               {"MiddleLeft", Alignment::MiddleLeft},
                                               {"MiddleCenter", Alignment::MiddleCenter},
                                               {"MiddleRight", Alignment::MiddleRight},
                                               {"LowerLeft", Alignment::LowerLeft},
                                               {"LowerCenter", Alignment::LowerCenter},
                                               {"LowerRight", Alignment::LowerRight}});

    types.Class<ResourcesScope>("Engine.Resources")
        .Static<[](std::string_view path, const Type& type) { return Resources::Load(path, type); }>("Load");

    AddImporters();
    DescribeLoadingTypes(types);
}

}  // namespace Engine
