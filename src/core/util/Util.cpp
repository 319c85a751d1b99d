#include "core/util/Util.h"

#include <algorithm>
#include <array>

#include "core/config/AppConst.h"
#include "engine/base/Device.h"
#include "luabridge/state/LuaManager.h"

namespace Velmor::Utility {

using namespace Engine;

std::string Util::DataPath() {
    const Device& device = Device::Current();
    if (!device.IsMobile() && AppConst::DebugMode) return device.applicationDataPath + "/Res_new/";
    return device.persistentDataPath + "/Tessary/";
}

std::optional<Script::Values> Util::CallWith(std::string_view module, std::string_view func, ArgumentWriter args) {
    Manager::LuaManager* lua = BaseBehaviour::luaMgr();
    if (!lua) return std::nullopt;

    // This runs twice in every frame, so the usual name is joined off the heap.
    std::array<char, 96> buffer;
    if (module.size() + func.size() >= buffer.size())
        return lua->CallFunction(fmt::format("{}.{}", module, func), args);
    char* end = std::copy(module.begin(), module.end(), buffer.data());
    *end++ = '.';
    end = std::copy(func.begin(), func.end(), end);
    return lua->CallFunction({buffer.data(), end}, args);
}

}  // namespace Velmor::Utility
