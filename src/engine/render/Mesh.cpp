/*
 * Reads meshes from content nodes in one of two forms: raw vertex lists, or shapes that are posed
 * copies of other meshes merged into one geometry. In both, `Load` reads the bones first, because
 * influences are checked against their number, then sets the geometry and puts the skin in last.
 * Positions come before everything that refers to vertices, since their count limits the indices
 * and fixes the length of the other lists.
 */
#include "engine/render/Mesh.h"

#include "engine/types/Authoring.h"

namespace Engine {
namespace {

template <class T>
T Member(const ContentNode& node, std::string_view key, T otherwise) {
    const auto member = node.Find(key);
    return member ? member->As<T>() : otherwise;
}

Affine LoadPose(const ContentNode& node) {
    return Affine::From(Member(node, "position", Vec3::zero), Member(node, "rotation", Quat{}),
                        Member(node, "scale", Vec3::one));
}

std::vector<ContentNode> OnePerVertex(const ContentNode& list, const Geometry& geometry) {
    std::vector<ContentNode> elements = list.Elements();
    if (elements.size() != geometry.vertices.size()) list.Fail("there must be one for each position");
    return elements;
}

template <class T>
void LoadChannel(const ContentNode& node, std::string_view key, T MeshVertex::* channel, Geometry& geometry) {
    const auto list = node.Find(key);
    if (!list) return;
    auto vertex = geometry.vertices.begin();
    for (const ContentNode& element : OnePerVertex(*list, geometry)) (*vertex++).*channel = element.As<T>();
}

void LoadTriangles(const ContentNode& list, Geometry& geometry) {
    for (const ContentNode& index : list.Elements())
        geometry.indices.push_back(static_cast<std::uint32_t>(index.Integer(0, std::ssize(geometry.vertices) - 1)));
    // The count covers all parts so far. Earlier parts passed this check, so a remainder can only
    // come from this list: 6 indices and then 4 make 10, which fails.
    if (geometry.indices.size() % 3 != 0) list.Fail("a triangle has three corners");
}

Geometry LoadVertices(const ContentNode& node) {
    Geometry geometry;
    for (const ContentNode& position : node["positions"].Elements()) geometry.vertices.push_back({position.As<Vec3>()});

    if (const auto parts = node.Find("parts")) {
        for (const ContentNode& part : parts->Elements()) {
            // The first part starts at 0 and needs no break. Parts of 6, 3 and 9 indices give
            // breaks at 6 and 9.
            if (!geometry.indices.empty()) geometry.partBreaks.push_back(geometry.indices.size());
            LoadTriangles(part, geometry);
        }
    } else {
        LoadTriangles(node["triangles"], geometry);
    }

    // Computed before the channels are read, so that normals listed in the node replace these, and
    // a node without any still gets usable ones.
    geometry.ComputeNormals();
    LoadChannel(node, "normals", &MeshVertex::normal, geometry);
    LoadChannel(node, "uvs", &MeshVertex::uv, geometry);
    LoadChannel(node, "colors", &MeshVertex::color, geometry);
    return geometry;
}

std::uint8_t LoadBoneIndex(const ContentNode& node, const Mesh::Skin& skin) {
    // The index is stored in a byte, so it is limited to 255 as well as to the number of bones.
    return static_cast<std::uint8_t>(node.Integer(0, std::min<std::int64_t>(std::ssize(skin.toBone) - 1, UINT8_MAX)));
}

/// From [bone, weight, bone, weight, ...].
Mesh::Influence LoadInfluence(const ContentNode& node, const Mesh::Skin& skin) {
    Mesh::Influence influence;
    const std::vector<ContentNode> numbers = node.Elements();
    if (numbers.size() % 2 != 0 || numbers.size() > 2 * influence.bones.size())
        node.Fail("expected up to four pairs of a bone and a weight");

    float total = 0;
    for (std::size_t i = 0; i < numbers.size() / 2; ++i) {
        influence.bones[i] = LoadBoneIndex(numbers[2 * i], skin);
        total += influence.weights[i] = numbers[2 * i + 1].As<float>();
    }
    // Written as a negation so that a NaN total fails too.
    if (!(total > 0)) node.Fail("the weights must add up to more than 0");
    // Weights of 3 and 1 become 0.75 and 0.25. Unused slots hold 0 and stay at 0.
    for (float& weight : influence.weights) weight /= total;
    return influence;
}

Geometry LoadShapes(const ContentNode& list, Mesh::Skin& skin) {
    Geometry geometry;
    for (const ContentNode& shape : list.Elements()) {
        shape.AllowOnly({"mesh", "position", "rotation", "scale", "color", "bone"});
        const Mesh* mesh = shape["mesh"].As<Mesh*>();
        if (!mesh) shape["mesh"].Fail("expected a mesh");
        geometry.Append(mesh->GetGeometry(), LoadPose(shape), Member(shape, "color", Color::white));
        // `resize` fills only the entries it adds, so this must follow `Append`. If 10 vertices
        // grow to 34, the 24 new ones follow this shape's bone with weight 1, and the first 10
        // keep theirs.
        if (!skin.toBone.empty())
            skin.influences.resize(geometry.vertices.size(), {{LoadBoneIndex(shape["bone"], skin)}, {1}});
    }
    return geometry;
}

}  // namespace

void Mesh::Load(const ContentNode& node) {
    Skin loaded;
    if (const auto bones = node.Find("bones")) {
        for (const ContentNode& bone : bones->Elements()) {
            bone.AllowOnly({"position", "rotation", "scale"});
            // The pose places the bone in the mesh's space; its inverse leads from the mesh to the
            // bone.
            loaded.toBone.push_back(Inverse(LoadPose(bone)));
        }
    }

    if (const auto shapes = node.Find("shapes")) {
        node.AllowOnly({"shapes", "bones"});
        SetGeometry(LoadShapes(*shapes, loaded));
    } else {
        node.AllowOnly({"positions", "normals", "uvs", "colors", "triangles", "parts", "bones", "weights"});
        SetGeometry(LoadVertices(node));
        if (const auto weights = node.Find("weights"))
            for (const ContentNode& entry : OnePerVertex(*weights, geometry))
                loaded.influences.push_back(LoadInfluence(entry, loaded));
    }
    // Must come after `SetGeometry`, which empties `skin`; that is why the skin is gathered in a
    // local until here.
    skin = std::move(loaded);
}

void Mesh::SetGeometry(Geometry shape) {
    geometry = std::move(shape);
    // Replaces any bounds set by hand, so custom bounds must be assigned after the geometry.
    bounds = geometry.ComputeBounds();
    skin = {};
    ++version;
}

Object& Mesh::Clone() const {
    auto& copy = static_cast<Mesh&>(Object::Clone());
    // Copied member by member, because `SetGeometry` would drop the skin and refit the bounds.
    copy.geometry = geometry;
    copy.skin = skin;
    copy.bounds = bounds;
    return copy;
}

}  // namespace Engine
