/*
 * Fills described objects from content and copies them field by field, guided by their Type.
 * LoadFields first checks the keys of the node and then goes through the fields, each of which
 * brings its own load function; CopyFields does the same with copy functions and a CopyMap that
 * redirects references. The Authoring functions at the end read the values that have a spelling of
 * their own, such as vectors, colours and curves.
 */
#include "engine/types/Authoring.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/Error.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"

namespace Engine {
namespace {

using Keys = std::initializer_list<std::string_view>;

bool Has(Keys keys, std::string_view key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// A field that shares its name with one of the caller's own keys is spelled with an underscore
// after it: with the own key "type", a field "type" is read from "type_".
std::string KeyOf(const Field& field, Keys ownKeys) { return Has(ownKeys, field.name) ? field.name + "_" : field.name; }

// A field without a load function does not count, so content that names it is refused like an
// unknown one.
bool IsAuthored(const Type& type, std::string_view key, Keys ownKeys) {
    const auto matches = [&](const Field& field) { return field.load && KeyOf(field, ownKeys) == key; };
    return std::any_of(type.fields.begin(), type.fields.end(), matches) ||
           (type.base && IsAuthored(*type.base, key, ownKeys));
}

void LoadGiven(const Type& type, void* object, const ContentNode& node, Keys ownKeys) {
    // `toBase` turns the pointer into one to the base part, which need not lie at the same
    // address. The fields of the base expect that one.
    if (type.base) LoadGiven(*type.base, type.toBase(object), node, ownKeys);
    for (const Field& field : type.fields)
        if (const auto value = field.load ? node.Find(KeyOf(field, ownKeys)) : std::nullopt) field.load(object, *value);
}

const Type& DescribedType(const Object& object) {
    if (!object.GetType()) throw Error("the type {} is not described", NativeName(typeid(object)));
    return *object.GetType();
}

template <std::size_t count>
std::array<float, count> Numbers(const ContentNode& node) {
    std::array<float, count> numbers{};
    node.Numbers(numbers);
    return numbers;
}

// For types made of nothing but floats, as the size tells how many numbers to read: a Vec3 of 12
// bytes takes 3. They are passed in the order of the members.
template <class T>
T FromNumbers(const ContentNode& node) {
    return std::apply([](auto... numbers) { return T{numbers...}; }, Numbers<sizeof(T) / sizeof(float)>(node));
}

}  // namespace

Object* CopyMap::operator()(Object* source) const {
    const auto found = copies.find(source);
    // Null is never a key, as Add takes references, so it also comes back as it is.
    return found == copies.end() ? source : found->second;
}

void LoadFields(const Type& type, void* object, const ContentNode& node,
                std::initializer_list<std::string_view> ownKeys) {
    // All keys are checked before the first field is set, so a misspelt one fails with the object
    // still untouched.
    for (const auto& [key, member] : node.Members())
        if (!Has(ownKeys, key) && !IsAuthored(type, key, ownKeys))
            member.Fail(fmt::format("{} has no such field", type.name));
    LoadGiven(type, object, node, ownKeys);
}

void LoadFields(Object& object, const ContentNode& node, std::initializer_list<std::string_view> ownKeys) {
    // The cast gives the address of the whole object, whatever base the reference was to. That is
    // the address its own Type works with.
    LoadFields(DescribedType(object), dynamic_cast<void*>(&object), node, ownKeys);
}

void CopyFields(const Type& type, const void* from, void* to, const CopyMap& copies) {
    // The cast is there because `toBase` takes a plain pointer; the source is only read.
    if (type.base) CopyFields(*type.base, type.toBase(const_cast<void*>(from)), type.toBase(to), copies);
    for (const Field& field : type.fields)
        if (field.copy) field.copy(from, to, copies);
}

// The type of `from` guides both sides, so `to` must be of that same type.
void CopyFields(const Object& from, Object& to, const CopyMap& copies) {
    CopyFields(DescribedType(from), dynamic_cast<const void*>(&from), dynamic_cast<void*>(&to), copies);
}

std::int64_t LoadEnum(const Type& type, const ContentNode& node) {
    // A number is taken as it stands, whether or not a member has it, so the code that uses the
    // value must cope with others.
    if (node.IsNumber()) return node.As<int>();
    for (const Enumerator& enumerator : type.enumerators)
        if (enumerator.name == node.Text()) return enumerator.value;
    node.Fail(fmt::format("{} has no member \"{}\"", type.name, node.Text()));
}

void Authoring<Vec2>::Load(const ContentNode& node, Vec2& value) { value = FromNumbers<Vec2>(node); }
void Authoring<Vec3>::Load(const ContentNode& node, Vec3& value) { value = FromNumbers<Vec3>(node); }
void Authoring<Vec4>::Load(const ContentNode& node, Vec4& value) { value = FromNumbers<Vec4>(node); }
void Authoring<Rect>::Load(const ContentNode& node, Rect& value) { value = FromNumbers<Rect>(node); }
// Written as three Euler angles, not as the four components.
void Authoring<Quat>::Load(const ContentNode& node, Quat& value) { value = Quat::Euler(FromNumbers<Vec3>(node)); }

void Authoring<Color>::Load(const ContentNode& node, Color& value) {
    if (!node.IsText()) {
        value = FromNumbers<Color>(node);
        return;
    }
    // Six digits get full alpha: "#ff8000" is read as "#ff8000ff".
    const std::string text = node.Text().size() == 7 ? node.Text() + "ff" : node.Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so ending early means a bad one.
    // Eight digits just fill the 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        node.Fail("\"#rrggbb\" or \"#rrggbbaa\" expected");
    // The first pair of digits is in the highest byte: "#ff800040" gives ff, 80, 00 and 40 for the
    // shifts 24, 16, 8 and 0.
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    value = ToColor({byte(24), byte(16), byte(8), byte(0)});
}

void Authoring<Curve>::Load(const ContentNode& node, Curve& value) {
    auto& keys = value.keys;
    keys.clear();
    bool previousIsStraight = false;
    for (const ContentNode& element : node.Elements()) {
        // A key of two numbers, time and value, is joined to its neighbours by straight lines. Any
        // other must give all the numbers of a Curve::Key, slopes included.
        const bool straight = element.Elements().size() == 2;
        const Vec2 point = straight ? FromNumbers<Vec2>(element) : Vec2{};
        Curve::Key key = straight ? Curve::Key{point.x, point.y} : FromNumbers<Curve::Key>(element);
        if (!keys.empty()) {
            // Equal times are refused too, as the slope below would divide by zero, and so is a
            // NaN.
            if (!(key.time > keys.back().time)) element.Fail("the keys must be in order of time");
            const float slope = (key.value - keys.back().value) / (key.time - keys.back().time);
            // The line between two keys sets the slope on the side of each straight one; a key
            // with slopes of its own keeps them. From (0, 0) to (2, 1) the slope is 0.5.
            if (previousIsStraight) keys.back().outSlope = slope;
            if (straight) key.inSlope = slope;
        }
        // Its `outSlope` is still open if it is straight: only the next key can tell, and after
        // the last key it stays as it was made.
        keys.push_back(key);
        previousIsStraight = straight;
    }
}

}  // namespace Engine
