#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

class Type;

/// Names an object for as long as it lives. The id is the generation of the slot: ids are never reused.
struct Handle {
    std::uint32_t slot = 0;
    std::int32_t id = 0;

    bool IsAlive() const { return id != 0 && liveIds[slot] == id; }

    /// One more holder of the object, and one fewer; both do nothing once it is destroyed. See `HoldersOf`.
    void Hold(bool byScript = false) const {
        if (IsAlive()) ++(byScript ? holders[slot].scriptValues : holders[slot].references);
    }
    void Release(bool byScript = false) const {
        if (IsAlive()) --(byScript ? holders[slot].scriptValues : holders[slot].references);
    }

    /// Who holds an object: the live `Ref`s to it, and the script values that stand for it, until the script's
    /// memory has let go of them.
    struct Count {
        std::uint32_t references = 0;
        std::uint32_t scriptValues = 0;
    };

private:
    friend class Object;
    friend Count HoldersOf(const class Object& object);
    static inline std::int32_t* liveIds = nullptr;  ///< By slot.
    static inline Count* holders = nullptr;         ///< By slot.
};

/// The base of what the engine owns: scene objects, components and assets. Main thread only.
///
/// Keep one in a `Ref`. A plain pointer or reference is good until the end of the frame, even if the object is
/// destroyed meanwhile, so it serves for parameters, results and locals (but not across a routine's wait).
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceId() const { return handle.id; }
    Handle GetHandle() const { return handle; }
    bool IsAlive() const { return handle.IsAlive(); }

    /// True from the moment its destruction begins.
    bool IsDying() const { return dying; }

    virtual const std::string& GetName() const { return name; }
    virtual void SetName(std::string_view text) { name = text; }

    /// The description of its dynamic type; null when there is none.
    const Type* GetType() const;

    /// A new object with the same authored fields, named name + "(Clone)". See `Instantiate`.
    virtual Object& Clone() const;

protected:
    virtual ~Object() = default;

    /// Runs once, at destruction, while references to the object still hold.
    virtual void Dismantle() {}

private:
    friend void Destroy(Object*);
    friend struct ObjectTable;

    Handle handle;
    bool dying = false;
    mutable const Type* type = nullptr;
    std::string name;
};

/// A new asset. Scene objects come from `SceneObject::Create`, and components from `AddComponent`.
template <class T, class... Args>
T& Create(Args&&... args) {
    return *new T(std::forward<Args>(args)...);
}

template <class T>
T& Instantiate(const T& source) {
    return static_cast<T&>(source.Clone());
}

/// Destroys at once: hooks run and references lapse inside the call. The memory goes at the frame's end.
/// Null and destroyed objects are ignored.
void Destroy(Object* object);

/// Destroys at the end of the frame in which `seconds` of scaled time have passed: of this one, for 0.
void DestroyLater(Object* object, float seconds = 0);

std::size_t LiveObjectCount();

/// Whatever holds an engine object holds it in a `Ref`, or is a script value: so an asset with no holders can be
/// reached by nobody, except through a plain pointer, which lasts only until the end of the frame. Scene objects and
/// components are not held by the scene that reaches them (`SceneObject::Find`, a transform's children,
/// `GetComponent`), so for them no holders does not mean unreachable.
Handle::Count HoldersOf(const Object& object);

[[noreturn]] void RaiseMissing(const std::type_info& type, bool wasSet);

/// A reference to an engine object that tests false once the object is destroyed, and raises when used then.
/// While the object lives, it counts as one of its holders. `T` may be incomplete where a `Ref` is only declared,
/// copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer(object), handle(object ? object->GetHandle() : Handle{}) { handle.Hold(); }
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : pointer(other.Get()), handle(other.GetHandle()) {
        handle.Hold();
    }

    // A moved-from reference still refers: moving is copying.
    Ref(const Ref& other) noexcept : pointer(other.pointer), handle(other.handle) { handle.Hold(); }
    Ref& operator=(const Ref& other) noexcept {
        if (this == &other) return *this;
        other.handle.Hold();
        handle.Release();
        pointer = other.pointer;
        handle = other.handle;
        return *this;
    }
    ~Ref() { handle.Release(); }

    /// Null when unset or destroyed.
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }

    T* operator->() const {
        if (!handle.IsAlive()) RaiseMissing(typeid(T*), handle.id != 0);
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// These outlast the object, so they serve as keys. The id is 0 when unset.
    int GetInstanceId() const { return handle.id; }
    Handle GetHandle() const { return handle; }

private:
    T* pointer = nullptr;
    Handle handle;
};

/// Marks a plain class whose objects live as long as the process, so that scripts may hold plain pointers to them.
struct ProcessWide {};

}  // namespace Engine
