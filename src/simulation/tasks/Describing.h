#pragma once

#include "engine/trees/Describing.h"
#include "engine/trees/Task.h"

/// Describes a task that tree assets name, and scripts do not see.
template <class T, class Base = Engine::ActionTask>
Engine::Describer<T> HiddenTask(Engine::Types& types, std::string_view name) {
    return types.Class<T, Base>(name).Unlisted();
}

/// The fields that every `TimedAction` takes from its asset.
template <class T, class Who = decltype(Engine::Authored)>
Engine::Describer<T> WithDuration(Engine::Describer<T> task, Who who = {}) {
    return task.template Field<&T::actionTime>("actionTime", who)
        .template Field<&T::randomWaitMin>("randomWaitMin", who)
        .template Field<&T::randomWaitMax>("randomWaitMax", who);
}

/// A `TimedAction` that hands itself to the scripts.
template <class T>
Engine::Describer<T> ScriptedAction(Engine::Types& types, std::string_view name) {
    return WithDuration(types.Class<T, Engine::ActionTask>(name), Engine::Authored | Engine::Scripted)
        .template Constructor<>()
        .template Field<&T::priority>("priority", Engine::Authored | Engine::Scripted)
        .template Method<&T::DoAction>("DoAction")
        .template Method<&T::DoActionOver>("DoActionOver")
        .template Method<&T::StopAction>("StopAction")
        .template Method<&T::ResetActionTime>("ResetActionTime");
}
