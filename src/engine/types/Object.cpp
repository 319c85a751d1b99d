/*
 * Gives each object a slot and an id, then ends its life in two steps. `Destroy` clears the slot's
 * id, so handles lapse at once, and queues the memory. `EndFrame` destroys the delayed objects
 * that are due, then deletes whatever is queued.
 */
#include "engine/types/Object.h"

#include <map>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/types/Authoring.h"
#include "engine/types/Type.h"

namespace Engine {

/// Owns every object.
struct ObjectTable {
    ObjectTable() {
        Loop::Add(Phase::Destruction, [this] { EndFrame(); });
    }

    void EndFrame() {
        // An entry leaves the map before `Destroy` runs, so hooks may add more.
        while (!doomed.empty() && doomed.begin()->first <= Clock::Time())
            Destroy(doomed.extract(doomed.begin()).mapped());
        while (!destroyed.empty()) {
            Object* object = destroyed.back();
            destroyed.pop_back();
            delete object;
        }
    }

    std::vector<Object*> objects;
    std::vector<std::int32_t> ids;
    std::vector<Handle::Count> holders;
    std::vector<std::uint32_t> freeSlots;
    std::int32_t lastId = 0;
    std::multimap<double, Ref<Object>> doomed;
    std::vector<Object*> destroyed;
};

Object::Object() {
    ObjectTable& table = Lasting<ObjectTable>();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.objects.size()));
        table.objects.emplace_back();
        table.ids.emplace_back();
        table.holders.emplace_back();
        // Growing a vector can move its storage, so handles need the new addresses.
        Handle::liveIds = table.ids.data();
        Handle::holders = table.holders.data();
    }
    handle.slot = table.freeSlots.back();
    handle.id = ++table.lastId;
    table.freeSlots.pop_back();
    table.objects[handle.slot] = this;
    table.ids[handle.slot] = handle.id;
    // Holders that outlived the slot's last object never subtracted themselves, so the count
    // starts afresh.
    table.holders[handle.slot] = {};
}

Handle::Count HoldersOf(const Object& object) {
    return object.IsAlive() ? Handle::holders[object.GetHandle().slot] : Handle::Count{};
}

const Type* Object::GetType() const {
    if (!type) type = Type::Find(typeid(*this));
    return type;
}

Object& Object::Clone() const {
    if (!GetType() || !type->createObject) throw Error("{} cannot be copied", GetName());
    Object& copy = type->createObject();
    copy.SetName(GetName() + "(Clone)");
    CopyFields(*this, copy, {});
    return copy;
}

void Destroy(Object* object) {
    // The flag is set before the hooks run, so a `Dismantle` that destroys its own object again
    // returns here.
    if (!object || std::exchange(object->dying, true)) return;
    Guarded([&] { object->Dismantle(); });

    ObjectTable& table = Lasting<ObjectTable>();
    const std::uint32_t slot = object->handle.slot;
    table.objects[slot] = nullptr;
    // Object ids start at 1, so old handles fail before and after the slot is reused: id 7 meets
    // 0, then perhaps 8.
    table.ids[slot] = 0;
    table.freeSlots.push_back(slot);
    table.destroyed.push_back(object);
}

void DestroyLater(Object* object, float seconds) {
    // At time 10, a delay of 0.5 falls due at 10.499999, so a clock a hair short of 10.5 still
    // counts.
    if (object) Lasting<ObjectTable>().doomed.emplace(Clock::Time() + (seconds > 0 ? seconds - 1e-6 : 0), object);
}

std::size_t LiveObjectCount() {
    const ObjectTable& table = Lasting<ObjectTable>();
    return table.objects.size() - table.freeSlots.size();
}

void RaiseMissing(const std::type_info& type, bool wasSet) {
    std::string name = NativeName(type);
    name.pop_back();  // The star of the pointer type.
    throw Error("the {} {}", name, wasSet ? "has been destroyed" : "is missing");
}

}  // namespace Engine
