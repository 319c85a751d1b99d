#pragma once

#include "core/extensions/HashMap.h"
#include "core/framework/BaseManager.h"
#include "script/Value.h"

namespace Velmor::Manager {

/// A value of the shared object: an engine object, which outlasts the Lua state, or else any value of the scripts.
struct DataValue {
    Engine::Ref<Engine::Object> object;
    Script::Value value;
};

/// Holds one object that native code and the scripts share. The avatars cache their sprites in it, by address.
class DataManager : public BaseManager {
public:
    using DataObject = HashMap<std::string, DataValue>;

    std::shared_ptr<DataObject> GetHeadObj() const { return headObj; }
    void SetHeadObj(std::shared_ptr<DataObject> data) { headObj = std::move(data); }

    /// A script may make it null.
    std::shared_ptr<DataObject> headObj = std::make_shared<DataObject>();
};

}  // namespace Velmor::Manager

template <>
struct Engine::Marshal<Velmor::Manager::DataValue> : Marshal<Script::Value> {
    static Velmor::Manager::DataValue Read(Stack& stack, int slot) {
        const Type* type = stack.NativeTypeAt(slot);
        if (type && type->IsA(TypeOf<Object>())) return {.object = Marshal<Object*>::Read(stack, slot)};
        return {.value = Script::Value::Read(stack, slot)};
    }

    static void Push(Stack& stack, const Velmor::Manager::DataValue& data) {
        data.object ? Engine::Push(stack, data.object) : data.value.Push(stack);
    }
};
