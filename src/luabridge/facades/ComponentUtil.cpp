/*
 * Finds transforms and components for scripts by path and type name, checks for files in the
 * application's data folder, and reports failed lookups. Target combines GetTrans, NullText and
 * Report, and the shared sErrorLevel decides how loud a failure is.
 */
#include "luabridge/facades/ComponentUtil.h"

#include <fmt/core.h>

#include "core/util/LogUtil.h"
#include "engine/base/Device.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/types/Type.h"

using namespace Engine;

namespace {

// Each component's type is tried along with its bases, and the first match wins. "Button" matches
// a type named "Engine.Button" but not "Engine.MyButton", because the ending includes the dot.
Component* ComponentNamed(const SceneObject& object, std::string_view name) {
    const std::string ending = fmt::format(".{}", name);
    for (Component* component : object.Components())
        for (const Type* type = component->GetType(); type; type = type->base)
            if (type->name == name || type->name.ends_with(ending)) return component;
    return nullptr;
}

}  // namespace

// Without a path the transform itself is the answer, and a null transform gives null.
Transform* ComponentUtil::GetTrans(Transform* trans, Path path) { return trans && path ? trans->Find(*path) : trans; }

Component* ComponentUtil::GetComponent(Transform* trans, std::string_view type, bool bRecursive) {
    if (!trans) {
        LogUtil::LogError("GetComponent trans null");
        return nullptr;
    }
    Component* found = ComponentNamed(trans->GetObject(), type);
    if (found || !bRecursive) return found;
    for (Transform* child : trans->Children()) {
        found = GetComponent(child, type, true);
        if (found && found->GetObject().IsActiveSelf()) break;
    }
    return found;
}

bool ComponentUtil::IsExist(std::string_view filePath) {
    const auto file = Files::Inside(Device::Current().applicationDataPath, filePath);
    return file && Files::Exists(*file);
}

// Throws at level Exception, logs at level Error and stays silent otherwise, so callers must
// expect it to return.
void ComponentUtil::Report(const std::string& text) {
    const std::string message = "[Error]:" + text;
    if (sErrorLevel == ErrorLevel::Exception) throw Error(message);
    if (sErrorLevel == ErrorLevel::Error) Log::Error(message);
}

std::string ComponentUtil::NullText(std::string_view operation, std::string_view what, Transform* trans, Path path) {
    return fmt::format("{} {} null：{}  Path：{}", operation, what, Require(trans, "trans").GetName(),
                       path.value_or(""));
}

// When a path leads nowhere and the error level does not throw, the caller receives null.
Transform* ComponentUtil::Target(std::string_view operation, Transform* trans, Path path) {
    Transform* target = GetTrans(trans, path);
    if (!target) Report(NullText(operation, "trans", trans, path));
    return target;
}
