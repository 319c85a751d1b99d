/*
 * Moves containers, callbacks and events between the script stack and C++, with one Marshal for
 * each kind. Fits judges whether a slot can serve as a parameter, Read takes the value out of it,
 * and Push, where there is one, hands a value to the script. For lists and maps, the private
 * functions are what scripts call on the native object: it is in slot 1, the arguments follow from
 * slot 2, and the returned number counts the results pushed.
 */
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/types/Invoke.h"

// How lists, maps, callbacks and events cross to scripts. Each describes itself when it is first used.
namespace Engine {

// Tells maps by their member types, so ordered and unordered ones share a single Marshal.
template <class T>
concept MapLike = requires {
    typename T::key_type;
    typename T::mapped_type;
};

namespace Detail {

// A table fits as `Converted`, whatever it holds: its elements are looked at only when Read goes
// through them. Anything else must be a native object that fits `type`.
Fit FitOfContainer(Stack& stack, int slot, const Type& type);

/// The position in a list of a script's index, which counts from 1. Raises beyond `count`.
std::size_t ListPosition(int index, std::size_t count);

}  // namespace Detail

/// A parameter takes a Lua sequence or a native list. A result is a native list with a copy of the elements;
/// a field, and a `std::shared_ptr` to a vector, are live.
template <class T>
struct Marshal<std::vector<T>> {
    using List = std::vector<T>;

    static Fit Fits(Stack& stack, int slot) { return Detail::FitOfContainer(stack, slot, TypeOf<List>()); }
    // Takes the list by value and moves it into shared ownership, so the script's list lives on
    // its own and changes to it do not reach the caller's.
    static void Push(Stack& stack, List list) {
        stack.PushShared(Description(), std::make_shared<List>(std::move(list)));
    }

    static List Read(Stack& stack, int slot) {
        // Self answers a reference, but the return type makes it a copy. The callee can change its
        // list without touching the script's.
        if (stack.KindAt(slot) != ValueKind::Table) return Self(stack, slot);
        List list;
        for (int i = 1, length = stack.LengthAt(slot); i <= length; ++i) {
            stack.PushNumber(i);
            stack.Get(slot);
            // The element is now on top of the stack, and Count is the number of the top slot. The
            // Pop after it leaves the stack as it was before this round, so a long list does not
            // pile up.
            list.push_back(Marshal<T>::Read(stack, stack.Count()));
            stack.Pop();
        }
        return list;
    }

    static const Type& Description() {
        // The static runs Describe once for each element type, so no operator or method is added
        // twice.
        static const Type& description = Describe(TypeOf<List>());
        return description;
    }

private:
    static List& Self(Stack& stack, int slot = 1) { return *static_cast<List*>(stack.NativeAt(slot, Description())); }

    // The index is always the first argument, in slot 2. One that is out of range raises here,
    // before the list is touched.
    static std::size_t Position(Stack& stack, std::size_t count) {
        return Detail::ListPosition(Marshal<int>::Read(stack, 2), count);
    }

    static int Length(Stack& stack) {
        stack.PushNumber(static_cast<double>(Self(stack).size()));
        return 1;
    }

    static int Index(Stack& stack) {
        const List& list = Self(stack);
        // An element that is itself a vector or a map is pushed as a copy. A script that changes
        // it has to assign it back.
        Marshal<T>::Push(stack, list[Position(stack, list.size())]);
        return 1;
    }

    // Replaces an existing element only: in a list of 3, index 4 raises, and it takes Add to make
    // the list longer.
    static int Assign(Stack& stack) {
        List& list = Self(stack);
        const std::size_t position = Position(stack, list.size());
        list[position] = Marshal<T>::Read(stack, 3);
        return 0;
    }

    static int Add(Stack& stack) {
        Self(stack).push_back(Marshal<T>::Read(stack, 2));
        return 0;
    }

    // The elements behind it move up, so after removing index 1 the former second one has index 1.
    // A script that removes while counting upwards would skip elements.
    static int RemoveAt(Stack& stack) {
        List& list = Self(stack);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(Position(stack, list.size())));
        return 0;
    }

    static int Clear(Stack& stack) {
        Self(stack).clear();
        return 0;
    }

    // Makes a new Lua table; later changes to it do not reach the list.
    static int ToTable(Stack& stack) {
        const List& list = Self(stack);
        stack.PushTable();
        for (std::size_t i = 0; i < list.size(); ++i) {
            stack.PushNumber(static_cast<double>(i + 1));
            Marshal<T>::Push(stack, list[i]);
            // Slot 2 is the new table, right above the list in slot 1. The position 0 is stored
            // under the key 1, as Lua counts.
            stack.Set(2);
        }
        return 1;
    }

    // The number that ends each entry matches the slots its function reads, the list itself
    // included: 1 for Length, 2 for Index, 3 for Assign. A new function has to keep the two in
    // step.
    static const Type& Describe(Type& type) {
        type.name = "list";
        type.AddOperator(Operator::Length, {&Length, nullptr, 1});
        type.AddOperator(Operator::Index, {&Index, nullptr, 2});
        type.AddOperator(Operator::Assign, {&Assign, nullptr, 3});
        type.AddMethod("Add", false, {&Add, nullptr, 2});
        type.AddMethod("RemoveAt", false, {&RemoveAt, nullptr, 2});
        type.AddMethod("Clear", false, {&Clear, nullptr, 1});
        type.AddMethod("ToTable", false, {&ToTable, nullptr, 1});
        return type;
    }
};

/// As for lists. `map[key]` is nil for an absent key.
template <MapLike Map>
struct Marshal<Map> {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static Fit Fits(Stack& stack, int slot) { return Detail::FitOfContainer(stack, slot, TypeOf<Map>()); }
    static void Push(Stack& stack, Map map) { stack.PushShared(Description(), std::make_shared<Map>(std::move(map))); }

    static Map Read(Stack& stack, int slot) {
        // As with lists, a native map is copied on its way out.
        if (stack.KindAt(slot) != ValueKind::Table) return Self(stack, slot);
        Map map;
        // The callback gets the slots of a key and its value, not the values themselves, so each
        // goes through the Marshal of its own type.
        stack.ForEach(slot, [&](int key, int value) {
            map[Marshal<Key>::Read(stack, key)] = Marshal<Value>::Read(stack, value);
        });
        return map;
    }

    static const Type& Description() {
        static const Type& description = Describe(TypeOf<Map>());
        return description;
    }

private:
    static Map& Self(Stack& stack, int slot = 1) { return *static_cast<Map*>(stack.NativeAt(slot, Description())); }

    static int Length(Stack& stack) {
        stack.PushNumber(static_cast<double>(Self(stack).size()));
        return 1;
    }

    static int Index(Stack& stack) {
        const Map& map = Self(stack);
        // Looks the key up with `find`, since `map[key]` would add an entry whenever a script
        // merely asks for one.
        const auto found = map.find(Marshal<Key>::Read(stack, 2));
        found == map.end() ? stack.PushNil() : Marshal<Value>::Push(stack, found->second);
        return 1;
    }

    static int Assign(Stack& stack) {
        // The value is read before the entry is made, so one that cannot be read leaves no empty
        // entry behind.
        Value value = Marshal<Value>::Read(stack, 3);
        Self(stack)[Marshal<Key>::Read(stack, 2)] = std::move(value);
        return 0;
    }

    // An absent key is no error; nothing is erased then.
    static int Remove(Stack& stack) {
        Self(stack).erase(Marshal<Key>::Read(stack, 2));
        return 0;
    }

    // Answers a list of copies in the map's own order, so a script can walk it and remove entries
    // from the map on the way.
    static int Keys(Stack& stack) {
        std::vector<Key> keys;
        for (const auto& entry : Self(stack)) keys.push_back(entry.first);
        Marshal<std::vector<Key>>::Push(stack, std::move(keys));
        return 1;
    }

    static const Type& Describe(Type& type) {
        type.name = "map";
        type.AddOperator(Operator::Length, {&Length, nullptr, 1});
        type.AddOperator(Operator::Index, {&Index, nullptr, 2});
        type.AddOperator(Operator::Assign, {&Assign, nullptr, 3});
        type.AddMethod("Remove", false, {&Remove, nullptr, 2});
        type.AddMethod("Keys", false, {&Keys, nullptr, 1});
        return type;
    }
};

/// A parameter takes a Lua function, a native callback or nil. A result can be called like a function.
template <class R, class... Args>
struct Marshal<Delegate<R(Args...)>> {
    using Callback = Delegate<R(Args...)>;

    static Fit Fits(Stack& stack, int slot) {
        const ValueKind kind = stack.KindAt(slot);
        // Nil fits as well, and Read turns it into an empty callback.
        if (kind == ValueKind::Function || kind == ValueKind::Nil) return Fit::Converted;
        return FitOfNative(stack, slot, TypeOf<Callback>());
    }

    static Callback Read(Stack& stack, int slot) {
        // Checked first, so that the lines below have just three cases left: nil, a Lua function
        // and a native callback.
        if (Fits(stack, slot) == Fit::None) stack.Mismatch(slot, "a function");
        if (stack.KindAt(slot) == ValueKind::Nil) return nullptr;
        if (stack.KindAt(slot) != ValueKind::Function)
            return *static_cast<Callback*>(stack.NativeAt(slot, TypeOf<Callback>()));
        // Holds the Lua function beyond this call. The lambda shares the holder, so every copy of
        // the callback refers to the same one.
        const std::shared_ptr<HeldValue> function = stack.Hold(slot);
        // Two reads of one Lua function make two separate lambdas, and lambdas cannot be compared.
        // The identity handed over with them is what they have in common.
        return {[function](Args... args) { return CallHeld<R>(*function, args...); }, function->Identity()};
    }

    static void Push(Stack& stack, const Callback& callback) {
        static const Type& description = Describe(TypeOf<Callback>());
        // An empty callback becomes nil, so a script can test for it instead of calling into
        // nothing.
        callback ? stack.PushShared(description, std::make_shared<Callback>(callback)) : stack.PushNil();
    }

private:
    // Takes the callback by value, so the one being run stays whole even if the call replaces or
    // drops the original. The cast passes references on as references and moves the rest.
    static R Call(Callback callback, Args... args) { return callback(static_cast<Args&&>(args)...); }

    static const Type& Describe(Type& type) {
        type.name = "callback";
        // Each Push makes a new object, so addresses would differ for the same callback. This
        // compares what they hold.
        type.equals = [](const void* a, const void* b) {
            return *static_cast<const Callback*>(a) == *static_cast<const Callback*>(b);
        };
        type.AddOperator(Operator::Call, Detail::MakeOverload<Callback, &Call>());
        return type;
    }
};

template <class Signature>
struct Marshal<std::function<Signature>> : Marshal<Delegate<Signature>> {
    static std::function<Signature> Read(Stack& stack, int slot) {
        // An empty Delegate must not be wrapped: the std::function around it would count as
        // filled, and a test for null would miss it.
        if (auto callback = Marshal<Delegate<Signature>>::Read(stack, slot)) return callback;
        return nullptr;
    }
};

/// An event is only ever a live field: `button.onClick:Add(f)`, with `AddFirst`, `Remove`, `Clear` and `Raise`.
template <class... Args>
struct Marshal<Event<Args...>> {
    using Self = Event<Args...>;

    static Fit Fits(Stack& stack, int slot) { return FitOfNative(stack, slot, Description()); }
    // Answers a reference, unlike the other kinds, so that listeners are added to the event itself
    // and not to a copy. There is no Push to hand one over by value.
    static Self& Read(Stack& stack, int slot) { return *static_cast<Self*>(stack.NativeAt(slot, Description())); }

    static const Type& Description() {
        static const Type& description = Describe(TypeOf<Self>());
        return description;
    }

private:
    // These two return nothing, so whatever the event's own functions answer does not reach the
    // script.
    static void Add(Self& event, typename Self::Listener listener) { event.Add(std::move(listener)); }
    static void AddFirst(Self& event, typename Self::Listener listener) { event.AddFirst(std::move(listener)); }

    static const Type& Describe(Type& type) {
        type.name = "event";
        type.AddMethod("Add", false, Detail::MakeOverload<Self, &Add>());
        type.AddMethod("AddFirst", false, Detail::MakeOverload<Self, &AddFirst>());
        type.AddMethod("Remove", false, Detail::MakeOverload<Self, &Self::Remove>());
        type.AddMethod("Clear", false, Detail::MakeOverload<Self, &Self::Clear>());
        // Raising is the call operator of the event, which needs a name for scripts to call it as
        // a method.
        type.AddMethod("Raise", false, Detail::MakeOverload<Self, &Self::operator()>());
        return type;
    }
};

}  // namespace Engine
