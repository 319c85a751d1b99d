/*
 * Describes the value types of the math module, binding their C++ fields, functions and operators
 * to the names that scripts and content use. The vectors share one template for what they have in
 * common, and each then adds its constructor and its further components to the describer that
 * comes back. Functions are passed as template arguments, so an overloaded one must be narrowed to
 * a single signature with `Pick`. Values given after a constructor or function name are defaults
 * for its last parameters.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// Holds what fits every vector size: x, y, length and the arithmetic. Multiply is described twice,
// as vector times number and as number times vector, because the operands' order picks the
// overload. Minus is split by signature into Subtract, with one argument, and Negate, with none.
template <Vector V>
Describer<V> DescribeVector(Types& types, std::string_view name) {
    return types.Value<V>(name)
        .template Field<&V::x>("x")
        .template Field<&V::y>("y")
        .template Property<&Length<V>>("length")
        .template Property<&Normalized<V>>("normalized")
        .template Static<&Distance<V>>("Distance")
        .template Static<Pick<float(V, V)>(&Dot)>("Dot")
        .template Static<&Lerp<V>>("Lerp")
        .template Operator<&V::operator+ >(Operator::Add)
        .template Operator<Pick<V(V) const>(&V::operator-)>(Operator::Subtract)
        .template Operator<Pick<V() const>(&V::operator-)>(Operator::Negate)
        .template Operator<Pick<V(float) const>(&V::operator*)>(Operator::Multiply)
        .template Operator<Pick<V(float, V)>(&operator*)>(Operator::Multiply)
        .template Operator<&V::operator/ >(Operator::Divide);
}

}  // namespace

/// The math module lies below the descriptions, so its types are described here.
void DescribeMathTypes(Types& types) {
    // Both parameters have defaults, so zero, one or two numbers will do: a lone 3 gives (3, 0).
    DescribeVector<Vec2>(types, "Engine.Vec2").Constructor<float, float>(0, 0);

    // `zero`, `one` and the directions are static members, described through the same `Field` call
    // as z. `Cross` and `Angle` stand here and not in the shared template, since they are
    // described for three dimensions alone.
    DescribeVector<Vec3>(types, "Engine.Vec3")
        .Constructor<float, float, float>(0, 0, 0)
        .Field<&Vec3::z>("z")
        .Field<&Vec3::zero>("zero")
        .Field<&Vec3::one>("one")
        .Field<&Vec3::right>("right")
        .Field<&Vec3::up>("up")
        .Field<&Vec3::forward>("forward")
        .Static<&Cross>("Cross")
        .Static<Pick<float(Vec3, Vec3)>(&Angle)>("Angle");

    DescribeVector<Vec4>(types, "Engine.Vec4")
        .Constructor<float, float, float, float>(0, 0, 0, 0)
        .Field<&Vec4::z>("z")
        .Field<&Vec4::w>("w");

    // The defaults 0, 0, 0, 1 make the identity rotation. "Euler" has two overloads, and the
    // lambda packs three separate numbers into the one argument that the other takes. Multiply has
    // two as well: with a quaternion it combines rotations, with a `Vec3` it gives a vector.
    types.Value<Quat>("Engine.Quat")
        .Constructor<float, float, float, float>(0, 0, 0, 1)
        .Field<&Quat::x>("x")
        .Field<&Quat::y>("y")
        .Field<&Quat::z>("z")
        .Field<&Quat::w>("w")
        .Property<&Quat::EulerAngles>("eulerAngles")
        .Static<&Quat::Euler>("Euler")
        .Static<[](float x, float y, float z) { return Quat::Euler({x, y, z}); }>("Euler")
        .Static<&Quat::LookRotation>("LookRotation", Vec3::up)
        .Static<Pick<Quat(Quat, Quat, float)>(&Slerp)>("Slerp")
        .Static<Pick<float(Quat, Quat)>(&Angle)>("Angle")
        .Operator<Pick<Quat(Quat) const>(&Quat::operator*)>(Operator::Multiply)
        .Operator<Pick<Vec3(Vec3) const>(&Quat::operator*)>(Operator::Multiply);

    // The single default belongs to the last parameter, alpha. Three numbers are therefore the
    // fewest, and (1, 0, 0) gives an opaque red.
    types.Value<Color>("Engine.Color")
        .Constructor<float, float, float, float>(1)
        .Field<&Color::r>("r")
        .Field<&Color::g>("g")
        .Field<&Color::b>("b")
        .Field<&Color::a>("a")
        .Field<&Color::white>("white")
        .Field<&Color::black>("black")
        .Field<&Color::clear>("clear")
        .Static<&Lerp<Color>>("Lerp");

    // No defaults here, so all four numbers must be given. `center` is computed by a function and
    // has no setter.
    types.Value<Rect>("Engine.Rect")
        .Constructor<float, float, float, float>()
        .Field<&Rect::x>("x")
        .Field<&Rect::y>("y")
        .Field<&Rect::width>("width")
        .Field<&Rect::height>("height")
        .Property<&Rect::Center>("center")
        .Method<&Rect::Contains>("Contains");

    // `min` and `max` are computed by functions and have no setters; a change goes through
    // `center` and `size`.
    types.Value<Bounds>("Engine.Bounds")
        .Constructor<Vec3, Vec3>()
        .Field<&Bounds::center>("center", Authored | Scripted)
        .Field<&Bounds::size>("size", Authored | Scripted)
        .Property<&Bounds::Min>("min")
        .Property<&Bounds::Max>("max")
        .Method<&Bounds::Contains>("Contains");

    types.Value<Ray>("Engine.Ray")
        .Constructor<Vec3, Vec3>()
        .Field<&Ray::origin>("origin", ReadOnly)
        .Field<&Ray::direction>("direction", ReadOnly)
        .Method<&Ray::GetPoint>("GetPoint");

    // No constructor is described, so `Linear` is the one way given here to make a curve.
    types.Value<Curve>("Engine.Curve")
        .Static<&Curve::Linear>("Linear")
        .Property<&Curve::Duration>("duration")
        .Method<&Curve::Evaluate>("Evaluate");
}

}  // namespace Engine
