#pragma once

#include <limits>
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/types/ContentNode.h"
#include "engine/types/Type.h"

namespace Engine {

struct Vec2;
struct Vec3;
struct Vec4;
struct Quat;
struct Color;
struct Rect;
struct Curve;

/// While a tree of objects is copied: the copy of each of them, so that references within the tree follow.
class CopyMap {
public:
    void Add(const Object& source, Object& copy) { copies.emplace(&source, &copy); }

    /// An object outside the tree stands for itself.
    Object* operator()(Object* source) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// Sets the authored fields that `node` gives, in the order of their description, base class first.
/// Any other member of `node`, but for those in `ownKeys`, is refused.
void LoadFields(const Type& type, void* object, const ContentNode& node,
                std::initializer_list<std::string_view> ownKeys = {});
void LoadFields(Object& object, const ContentNode& node, std::initializer_list<std::string_view> ownKeys = {});

void CopyFields(const Type& type, const void* from, void* to, const CopyMap& copies);
void CopyFields(const Object& from, Object& to, const CopyMap& copies);

std::int64_t LoadEnum(const Type& type, const ContentNode& node);

/// How content spells a `T` (`Load`), and how it is copied with its object (`Copy`). docs/content.md gives the forms.
/// This primary template is for numbers, texts, enumerations and described records.
template <class T>
struct Authoring {
    static void Load(const ContentNode& node, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = node.Boolean();
        } else if constexpr (std::is_integral_v<T>) {
            constexpr auto most =
                sizeof(T) < 8 ? std::numeric_limits<T>::max() : std::numeric_limits<std::int64_t>::max();
            value = static_cast<T>(node.Integer(std::numeric_limits<T>::min(), most));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(node.Number());
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(LoadEnum(TypeOf<T>(), node));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = node.Text();
        } else {
            static_assert(std::is_class_v<T>, "Content cannot hold this type.");
            LoadFields(TypeOf<T>(), &value, node);
        }
    }

    static void Copy(const T& from, T& to, const CopyMap& copies) {
        if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string>)
            CopyFields(TypeOf<T>(), &from, &to, copies);
        else
            to = from;
    }
};

/// The base of an `Authoring` for a value that holds no references and has a spelling of its own.
template <class T>
struct AuthoredValue {
    static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
};

// clang-format off
template <> struct Authoring<Vec2> : AuthoredValue<Vec2> { static void Load(const ContentNode&, Vec2&); };
template <> struct Authoring<Vec3> : AuthoredValue<Vec3> { static void Load(const ContentNode&, Vec3&); };
template <> struct Authoring<Vec4> : AuthoredValue<Vec4> { static void Load(const ContentNode&, Vec4&); };
template <> struct Authoring<Quat> : AuthoredValue<Quat> { static void Load(const ContentNode&, Quat&); };
template <> struct Authoring<Color> : AuthoredValue<Color> { static void Load(const ContentNode&, Color&); };
template <> struct Authoring<Rect> : AuthoredValue<Rect> { static void Load(const ContentNode&, Rect&); };
template <> struct Authoring<Curve> : AuthoredValue<Curve> { static void Load(const ContentNode&, Curve&); };
// clang-format on

/// For `Ref<T>`, and for the `T*` of a property.
template <class T, class Holder>
struct AuthoredReference {
    static void Load(const ContentNode& node, Holder& value) { value = static_cast<T*>(node.Reference(TypeOf<T>())); }

    static void Copy(const Holder& from, Holder& to, const CopyMap& copies) {
        to = static_cast<T*>(copies(static_cast<T*>(from)));
    }
};

template <class T>
struct Authoring<Ref<T>> : AuthoredReference<T, Ref<T>> {};

template <class T>
struct Authoring<T*> : AuthoredReference<T, T*> {};

/// For `std::optional<T>` and `std::shared_ptr<T>`: null, or a value of its own.
template <class T, class Holder>
struct AuthoredOptional {
    static void Load(const ContentNode& node, Holder& value) {
        value.reset();
        if (!node.IsNull()) Authoring<T>::Load(node, Fill(value));
    }

    static void Copy(const Holder& from, Holder& to, const CopyMap& copies) {
        to.reset();
        if (from) Authoring<T>::Copy(*from, Fill(to), copies);
    }

private:
    static T& Fill(std::optional<T>& value) { return value.emplace(); }
    static T& Fill(std::shared_ptr<T>& value) { return *(value = std::make_shared<T>()); }
};

template <class T>
struct Authoring<std::optional<T>> : AuthoredOptional<T, std::optional<T>> {};

template <class T>
struct Authoring<std::shared_ptr<T>> : AuthoredOptional<T, std::shared_ptr<T>> {};

template <class T>
struct Authoring<std::vector<T>> {
    static void Load(const ContentNode& node, std::vector<T>& list) {
        list.clear();
        for (const ContentNode& element : node.Elements()) list.push_back(element.As<T>());
    }

    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& copies) {
        to.clear();
        for (const T& element : from) {
            T copy{};
            Authoring<T>::Copy(element, copy, copies);
            to.push_back(std::move(copy));
        }
    }
};

template <class Map>
    requires std::is_same_v<typename Map::key_type, std::string>
struct Authoring<Map> {
    using Value = typename Map::mapped_type;

    static void Load(const ContentNode& node, Map& map) {
        map.clear();
        for (const auto& [key, member] : node.Members()) Authoring<Value>::Load(member, map[key]);
    }

    static void Copy(const Map& from, Map& to, const CopyMap& copies) {
        to.clear();
        for (const auto& [key, value] : from) Authoring<Value>::Copy(value, to[key], copies);
    }
};

template <class T>
T ContentNode::As() const {
    T value{};
    Authoring<T>::Load(*this, value);
    return value;
}

}  // namespace Engine
