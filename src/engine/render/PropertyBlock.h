#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/types/Object.h"

namespace Engine {

class ContentNode;
class Texture;

/// Values for shaders, by name. What is not set reads as zero or null. A colour and a vector are the same kind.
class PropertyBlock {
public:
    enum class Kind { Float, Vector, Texture };

    struct Property {
        std::string name;
        Kind kind = Kind::Float;
        Vec4 numbers;
        Ref<Texture> texture;
    };

    /// Adds the members of a JSON object: numbers, colours, vectors of four, and references to textures.
    void Load(const ContentNode& node);

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    const Property* Find(std::string_view name) const;
    const std::vector<Property>& Properties() const { return properties; }

    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Texture* GetTexture(std::string_view name) const;

    void SetFloat(std::string_view name, float value) { Entry(name, Kind::Float).numbers = {value}; }
    void SetVector(std::string_view name, Vec4 value) { Entry(name, Kind::Vector).numbers = value; }
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetTexture(std::string_view name, Texture* value);

    void Clear() { properties.clear(); }

private:
    Property& Entry(std::string_view name, Kind kind);

    std::vector<Property> properties;
};

}  // namespace Engine
