#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class Object;
class Type;

/// Turns the references in a content file into objects.
class Resolver {
public:
    /// Null when the reference names nothing of that type.
    virtual Object* Resolve(std::string_view reference, const Type& type) = 0;

protected:
    ~Resolver() = default;
};

/// One value of a JSON content file. Whatever is wrong with it raises an error that names the file and the place.
class ContentNode {
public:
    /// The root of a file. Comments are allowed. The nodes keep the document alive, but only borrow the resolver.
    static ContentNode Parse(std::string_view text, std::string_view file, Resolver* resolver = nullptr);

    ContentNode With(Resolver* other) const;
    Resolver* GetResolver() const { return resolver; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    bool Boolean() const;
    double Number() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    const std::string& Text() const;

    /// Fills `numbers` from an array of exactly that many.
    void Numbers(std::span<float> numbers) const;

    std::vector<ContentNode> Elements() const;
    std::vector<std::pair<std::string, ContentNode>> Members() const;
    std::optional<ContentNode> Find(std::string_view key) const;

    /// A member that must be there.
    ContentNode operator[](std::string_view key) const;

    /// Refuses any other member.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// The described type that this text names, which must be a `base`.
    const Type& NamedType(const Type& base) const;

    /// The object that this text refers to; null for null.
    Object* Reference(const Type& type) const;

    /// The value as a `T`. Needs Authoring.h.
    template <class T>
    T As() const;

    [[noreturn]] void Fail(std::string_view fault) const;

private:
    ContentNode Child(const nlohmann::ordered_json& value, std::string_view step) const;

    std::shared_ptr<const nlohmann::ordered_json> json;
    std::string place;
    Resolver* resolver = nullptr;
};

}  // namespace Engine
