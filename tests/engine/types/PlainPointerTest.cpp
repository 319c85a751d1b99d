// Whatever keeps an engine object keeps it in a Ref, so a description that would keep a plain pointer at any depth,
// or hand one to a setter that is not marked as a structural link, does not compile. The asserts below check the rule;
// built with PLAIN_POINTER_IN_<case> defined for one of the descriptions at the end, this source must fail to compile
// (tests/CMakeLists.txt tries each).

#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/types/Describer.h"

namespace {

using namespace Engine;

// Counts as an engine object because it derives from Object.
struct Thing : Object {};
// The counterpart that is no Object: pointers to it are outside the rule, which shows that the
// pointee decides and not the pointer as such.
struct Plain {};

// Classes that are lists, maps or tuples by derivation keep what their bases keep.
struct Slots : std::vector<Thing*> {};
// The pointer sits two levels down, in an optional inside the base map. A template specialised for
// std::map does not match a class derived from it, so the check has to look at the base.
struct Nest : std::map<std::string, std::optional<Thing*>> {};
// Its argument is T but it keeps T*, so the answer must come from the base: Pointers<Thing> is
// caught though it names no pointer, and Pointers<Plain> is not.
template <class T>
struct Pointers : std::vector<T*> {};
// The harmless int comes first, so looking at the first element alone would miss the pointer.
struct Entry : std::tuple<int, Thing*> {};
// With PlainSlots, the control for the classes above: deriving from a list is no fault while the
// elements are in order.
struct HeldSlots : std::vector<Ref<Thing>> {};
struct PlainSlots : std::vector<Plain*> {};

// Stored: a plain pointer to an engine object, in whatever holds it.
static_assert(keepsPlainPointer<Thing*>);
// const on the pointer or on the object makes no difference to who keeps the object alive.
static_assert(keepsPlainPointer<const Thing* const>);
static_assert(keepsPlainPointer<std::vector<Thing*>>);
static_assert(keepsPlainPointer<std::map<int, Thing*>>);
// A key is kept just as a value is.
static_assert(keepsPlainPointer<std::map<Thing*, int>>);
static_assert(keepsPlainPointer<std::unordered_map<std::string, const Thing*>>);
static_assert(keepsPlainPointer<OrderedMap<std::string, Thing*>>);
static_assert(keepsPlainPointer<std::optional<Thing*>>);
static_assert(keepsPlainPointer<std::pair<int, Thing*>>);
static_assert(keepsPlainPointer<std::tuple<int, std::string, Thing*>>);
static_assert(keepsPlainPointer<std::array<Thing*, 2>>);
// A built-in array, a different type from the std::array above.
static_assert(keepsPlainPointer<Thing* [2]>);
static_assert(keepsPlainPointer<std::list<Thing*>>);
static_assert(keepsPlainPointer<std::set<Thing*>>);
// Refused as something stored, yet accepted below as a parameter.
static_assert(keepsPlainPointer<Rest<Thing*>>);
// The shared pointer owns the list, but the list does not own its elements.
static_assert(keepsPlainPointer<std::shared_ptr<std::vector<Thing*>>>);
static_assert(keepsPlainPointer<std::vector<std::map<int, std::optional<Thing*>>>>);
// A callback or an event that hands a script a list of them.
static_assert(keepsPlainPointer<Delegate<void(std::vector<Thing*>)>>);
// The result of a callback is looked at as well as its parameters.
static_assert(keepsPlainPointer<std::function<std::map<int, Thing*>()>>);
static_assert(keepsPlainPointer<Event<int, std::optional<std::vector<Thing*>>>>);
// A reference to a pointer gives access to the place where it is stored, unlike a pointer passed
// by value.
static_assert(keepsPlainPointer<Delegate<void(Thing*&)>>);
static_assert(keepsPlainPointer<Slots>);
static_assert(keepsPlainPointer<Nest>);
static_assert(keepsPlainPointer<Pointers<Thing>>);
static_assert(keepsPlainPointer<Entry>);
static_assert(keepsPlainPointer<std::optional<Slots>>);

// The same holders with a Ref inside. Without these a check that answered yes to everything would
// pass.
static_assert(!keepsPlainPointer<Ref<Thing>>);
static_assert(!keepsPlainPointer<std::vector<Ref<Thing>>>);
static_assert(!keepsPlainPointer<std::map<int, Ref<const Thing>>>);
static_assert(!keepsPlainPointer<OrderedMap<std::string, Ref<Thing>>>);
static_assert(!keepsPlainPointer<std::optional<Ref<Thing>>>);
static_assert(!keepsPlainPointer<std::tuple<int, Ref<Thing>>>);
static_assert(!keepsPlainPointer<std::array<Ref<Thing>, 2>>);
static_assert(!keepsPlainPointer<Plain*>);
static_assert(!keepsPlainPointer<std::map<std::string, std::vector<Plain*>>>);
static_assert(!keepsPlainPointer<std::string>);
static_assert(!keepsPlainPointer<int*>);
static_assert(!keepsPlainPointer<std::shared_ptr<Plain>>);
static_assert(!keepsPlainPointer<HeldSlots>);
static_assert(!keepsPlainPointer<PlainSlots>);
static_assert(!keepsPlainPointer<Pointers<Plain>>);
// A callback or an event may hand one over alone: it is good for the call.
static_assert(!keepsPlainPointer<Delegate<void(Thing*, int)>>);
// An optional counts as one object handed over alone here, while a stored optional is refused
// above.
static_assert(!keepsPlainPointer<Delegate<Thing*(std::optional<Thing*>)>>);
static_assert(!keepsPlainPointer<std::function<void(Thing&, std::vector<Ref<Thing>>)>>);
// Compare the event above whose second argument is an optional list: there the list is what gets
// refused.
static_assert(!keepsPlainPointer<Event<Thing*, int>>);

// Handed over, as a parameter or a result.
static_assert(!passesPlainPointer<Thing*>);
static_assert(!passesPlainPointer<const Thing*>);
static_assert(!passesPlainPointer<Thing&>);
static_assert(!passesPlainPointer<std::optional<Thing*>>);
static_assert(!passesPlainPointer<std::tuple<Thing*, int>>);
static_assert(!passesPlainPointer<Rest<Thing*>>);
// Reference and const are looked through, so the list is judged by its elements; the map of plain
// pointers below is refused in the same form.
static_assert(!passesPlainPointer<const std::vector<Ref<Thing>>&>);
static_assert(!passesPlainPointer<Delegate<void(Thing*)>>);
// One pointer is good for the call, but a list can be kept after it with its pointers still
// inside.
static_assert(passesPlainPointer<std::vector<Thing*>>);
static_assert(passesPlainPointer<const std::map<int, Thing*>&>);
static_assert(passesPlainPointer<std::optional<std::vector<Thing*>>>);
static_assert(passesPlainPointer<std::shared_ptr<OrderedMap<int, Thing*>>>);
// By value this type passes; by reference it does not, and the const form on the next line does
// not help.
static_assert(passesPlainPointer<Thing*&>);
static_assert(passesPlainPointer<Thing* const&>);
static_assert(passesPlainPointer<Delegate<void(std::vector<Thing*>)>>);
static_assert(passesPlainPointer<Slots>);
static_assert(passesPlainPointer<const Nest&>);

// Supplies a member for each description below. Having plain pointers as members is allowed in C++
// itself and compiles; describing them is what the rule forbids.
struct Holder {
    // Has to be spelled out, since declaring the other constructor removes the implicit one.
    Holder() = default;
    explicit Holder(std::vector<Thing*>) {}

    Ref<Thing> thing;
    std::vector<Ref<Thing>> things;
    std::map<int, Ref<Thing>> byNumber;
    OrderedMap<std::string, Ref<Thing>> byName;
    std::optional<Ref<Thing>> maybe;
    Event<Thing*> onThing;
    Delegate<void(std::vector<Ref<Thing>>)> onThings;

    // From here to entry come members that are described only in the cases that must fail.
    std::map<int, Thing*> plainByNumber;
    std::optional<Thing*> plainMaybe;
    OrderedMap<std::string, Thing*> plainByName;
    Thing* plain = nullptr;
    Event<std::vector<Thing*>> onPlainThings;
    Slots slots;
    Nest nest;
    Pointers<Thing> pointers;
    Entry entry;

    // A link that the engine ends itself when either object goes, as a transform's parent.
    Thing* parent = nullptr;
    static inline Thing* current = nullptr;
    static inline Ref<Thing> held;

    // Gives a plain pointer out of the Ref, which is accepted for a single object.
    Thing* GetThing() const { return thing; }
    // Takes a Ref by value and moves it in, so the object is held from the call onwards without a
    // gap.
    void SetThing(Ref<Thing> value) { thing = std::move(value); }
    // Accepted alone as a read-only property; it is refused once SetPlainThing is paired with it.
    Thing* GetPlainThing() const { return plain; }
    void SetPlainThing(Thing* value) { plain = value; }
    Thing* GetParent() const { return parent; }
    void SetParent(Thing* value) { parent = value; }
    std::vector<Ref<Thing>> GetThings() const { return things; }
    // Returns nothing of use, since the return type alone is checked; Everything and Counted work
    // the same way.
    std::vector<Thing*> GetPlainThings() const { return {}; }
    // Returns the stored pointer itself by reference, so a property over it would describe that
    // storage.
    Thing*& GetPlain() { return plain; }
    Holder& operator+(std::vector<Thing*>) { return *this; }

    static std::map<int, Thing*> Everything() { return {}; }
    static std::map<int, Ref<Thing>> Counted() { return {}; }
    static Thing* Current() { return current; }
    static void SetCurrent(Thing* value) { current = value; }
    static Thing* Held() { return held; }
    static void SetHeld(Ref<Thing> value) { held = std::move(value); }
};

/// Each road that describes a member; all of these hold their objects.
[[maybe_unused]] void DescribeHolder(Types& types) {
    // Kept in a variable so that one of the cases below can add its description; in an ordinary
    // build nothing more is added, hence maybe_unused. parent is the one setter here that takes a
    // plain pointer, accepted because of StructuralLink. Pass shows a single pointer and an
    // optional going in and a pointer coming out.
    [[maybe_unused]] auto holder =
        types.Class<Holder>("Tests.Holder")
            .Field<&Holder::thing>("thing", Authored | Scripted)
            .Field<&Holder::things>("things", Authored | Scripted)
            .Field<&Holder::byNumber>("byNumber")
            .Field<&Holder::byName>("byName")
            .Field<&Holder::maybe>("maybe")
            .Field<&Holder::onThing>("onThing", ReadOnly)
            .Field<&Holder::onThings>("onThings")
            .Property<&Holder::GetThing, &Holder::SetThing>("target", Authored | Scripted)
            .Property<[](Holder& self) { return self.thing; },
                      [](Holder& self, Ref<Thing> value) { self.thing = value; }>("ref", Authored)
            .Property<&Holder::GetParent, &Holder::SetParent>("parent", Scripted | StructuralLink)
            .Property<&Holder::GetPlainThing>("plainThing")
            .Property<&Holder::GetThings>("copies")
            .Method<[](Holder&, Thing* thing, std::optional<Thing*>) { return thing; }>("Pass")
            .Static<&Holder::Counted>("Counted")
            .StaticProperty<&Holder::Counted>("counted")
            .StaticProperty<&Holder::Current>("current")
            .StaticProperty<&Holder::Held, &Holder::SetHeld>("held");
#if defined(PLAIN_POINTER_IN_MapField)
    // The chain compiles one branch at most, so each case has to fail by its own description.
    holder.Field<&Holder::plainByNumber>("plainByNumber");
#elif defined(PLAIN_POINTER_IN_OptionalField)
    holder.Field<&Holder::plainMaybe>("plainMaybe", Authored);
#elif defined(PLAIN_POINTER_IN_OrderedMapField)
    // ReadOnly does not excuse it: the field would still be described as keeping the pointers.
    holder.Field<&Holder::plainByName>("plainByName", ReadOnly);
#elif defined(PLAIN_POINTER_IN_EventField)
    holder.Field<&Holder::onPlainThings>("onPlainThings", ReadOnly);
#elif defined(PLAIN_POINTER_IN_PropertyList)
    holder.Property<&Holder::GetPlainThings>("plainThings");
#elif defined(PLAIN_POINTER_IN_PropertyOverPointer)
    holder.Property<&Holder::GetPlain, [](Holder& self, Thing* value) { self.plain = value; }>("plain");
#elif defined(PLAIN_POINTER_IN_PropertyOverOptional)
    // The return type is written as auto& because a lambda without it would return a copy of the
    // optional, and the case would no longer be about the stored member.
    holder.Property<[](Holder& self) -> auto& { return self.plainMaybe; }>("plainMaybe");
#elif defined(PLAIN_POINTER_IN_PropertySetter)
    // The getter alone is accepted above under the same name, so the setter is what makes this
    // fail.
    holder.Property<&Holder::GetPlainThing, &Holder::SetPlainThing>("plainThing");
#elif defined(PLAIN_POINTER_IN_AuthoredProperty)
    holder.Property<&Holder::GetPlainThing, &Holder::SetPlainThing>("plainThing", Authored);
#elif defined(PLAIN_POINTER_IN_SetterParameter)
    // The getter yields a Ref, so a check that looked at the getter alone would let this setter
    // through.
    holder.Property<[](Holder& self) { return self.thing; }, [](Holder& self, Thing* value) { self.plain = value; }>(
        "plainThing");
#elif defined(PLAIN_POINTER_IN_GenericSetter)
    // A generic lambda has no parameter type to read from its signature; it has to be judged by
    // the value it would be given, here the getter's plain pointer.
    holder.Property<&Holder::GetPlainThing, [](Holder& self, auto value) { self.plain = value; }>("plainThing");
#elif defined(PLAIN_POINTER_IN_StaticPropertyOverPointer)
    // As with the instance property, current is accepted above without its setter.
    holder.StaticProperty<&Holder::Current, &Holder::SetCurrent>("current");
#elif defined(PLAIN_POINTER_IN_StaticPropertyLambdas)
    holder.StaticProperty<[] { return Holder::current; }, [](Thing* value) { Holder::current = value; }>("current");
#elif defined(PLAIN_POINTER_IN_LinkWithoutPointer)
    // The opposite fault: SetThing takes a Ref, so there is no plain pointer for the structural
    // mark to excuse.
    holder.Property<&Holder::GetThing, &Holder::SetThing>("target", Scripted | StructuralLink);
#elif defined(PLAIN_POINTER_IN_DerivedListField)
    // This and the next three cases hide the pointer in a base class, so the member's own type
    // names no list, map or tuple.
    holder.Field<&Holder::slots>("slots");
#elif defined(PLAIN_POINTER_IN_DerivedNestField)
    holder.Field<&Holder::nest>("nest", Authored);
#elif defined(PLAIN_POINTER_IN_DerivedTemplateField)
    holder.Field<&Holder::pointers>("pointers", ReadOnly);
#elif defined(PLAIN_POINTER_IN_DerivedTupleField)
    holder.Field<&Holder::entry>("entry");
#elif defined(PLAIN_POINTER_IN_DerivedListResult)
    // The lambda returns a copy of slots, so the type under test is Slots as a result, not as a
    // field.
    holder.Method<[](Holder& self) { return self.slots; }>("Slots");
#elif defined(PLAIN_POINTER_IN_StaticPropertyMap)
    // Counted has the same shape with Ref values and is accepted above.
    holder.StaticProperty<&Holder::Everything>("everything");
#elif defined(PLAIN_POINTER_IN_MethodResult)
    holder.Method<&Holder::GetPlainThings>("GetPlainThings");
#elif defined(PLAIN_POINTER_IN_CallbackParameter)
    // The parameter is a callback, and the map that it would receive is what gets refused.
    holder.Method<[](Holder&, Delegate<void(std::map<int, Thing*>)>) {}>("Each");
#elif defined(PLAIN_POINTER_IN_StaticResult)
    holder.Static<&Holder::Everything>("Everything");
#elif defined(PLAIN_POINTER_IN_OperatorParameter)
    holder.Operator<&Holder::operator+ >(Operator::Add);
#elif defined(PLAIN_POINTER_IN_ConstructorParameter)
    // The parameter types are given as template arguments because C++ cannot take the address of a
    // constructor.
    holder.Constructor<std::vector<Thing*>>();
#endif
}

}  // namespace
