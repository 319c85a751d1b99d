/*
 * Describes CoroutineManager as a component; EnqueueOnInstance is not listed, so callers by
 * description go through Instance and then EnqueueWork.
 */
#include "core/tasks/CoroutineManager.h"
#include "engine/types/Describer.h"

using namespace Engine;

void DescribeTaskTypes(Types& types) {
    types.Component<CoroutineManager>("CoroutineManager")
        .StaticProperty<&CoroutineManager::Instance>("Instance")
        .Method<&CoroutineManager::EnqueueWork>("EnqueueWork")
        .Field<&CoroutineManager::intervalFrame>("intervalFrame", Authored | Scripted);
}
