#include "engine/assets/Resources.h"

#include "engine/base/Device.h"
#include "engine/base/Lasting.h"

namespace Engine::Resources {

FolderStore& Store() {
    struct BuiltInStore : FolderStore {
        BuiltInStore() : FolderStore(Device::Current().applicationDataPath, "Resources") {}
    };
    return Lasting<BuiltInStore>();
}

Object* Load(std::string_view path, const Type& type) {
    return Store().LoadByStem("Resources/" + std::string(path), type);
}

}  // namespace Engine::Resources
