/*
 * Keeps named shader values in a list in the order they were first set, and looks them up by
 * linear search. Setters go through Entry, which finds or adds the property; getters go through
 * Find and fall back to zero or null.
 */
#include "engine/render/PropertyBlock.h"

#include <algorithm>

#include "engine/assets/Texture.h"
#include "engine/types/Authoring.h"

namespace Engine {

void PropertyBlock::Load(const ContentNode& node) {
    for (const auto& [name, value] : node.Members()) {
        // The JSON type decides the kind. Text is a colour if it starts with '#', and a reference
        // to a texture otherwise.
        if (value.IsNumber())
            SetFloat(name, value.As<float>());
        else if (value.IsArray())
            SetVector(name, value.As<Vec4>());
        else if (value.IsText() && value.Text().starts_with('#'))
            SetColor(name, value.As<Color>());
        else
            SetTexture(name, value.As<Texture*>());
    }
}

const PropertyBlock::Property* PropertyBlock::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

// The kind is not checked: a float reads as a vector with its value in x.
Vec4 PropertyBlock::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->numbers : Vec4{};
}

Color PropertyBlock::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

Texture* PropertyBlock::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture.Get() : nullptr;
}

void PropertyBlock::SetTexture(std::string_view name, Texture* value) { Entry(name, Kind::Texture).texture = value; }

// A name keeps its one entry when its kind changes, and the value of the former kind stays in its
// field. The reference holds only until another property is added, since the vector may then move.
PropertyBlock::Property& PropertyBlock::Entry(std::string_view name, Kind kind) {
    const auto found = std::ranges::find(properties, name, &Property::name);
    Property& property = found != properties.end() ? *found : properties.emplace_back(std::string(name));
    property.kind = kind;
    return property;
}

}  // namespace Engine
