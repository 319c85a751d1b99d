/*
 * Describes the timer service and the two handle types that its methods return.
 */
#include "core/timers/CTimer.h"
#include "engine/types/Describer.h"

using namespace Velmor::Component;

void DescribeTimerTypes(Engine::Types& types) {
    // No members are described for the handles, so through these entries they serve only to be
    // passed back, as to RemoveTimer.
    types.Class<TimerInfo>("Velmor.Component.TimerInfo").Unlisted();
    types.Class<Ticker>("Velmor.Component.Ticker").Unlisted();

    // The values after the names of AddTimer and AddLuaTimer stand for `param` and `runNow`. A
    // member pointer carries no default arguments, so they must be kept in step with the header by
    // hand.
    types.Class<CTimer, BaseObject>("Velmor.Component.CTimer")
        .Constructor<>()
        .Static<&CTimer::Create>("Create")
        .Static<&CTimer::TimeToFrame>("TimeToFrame")
        .Method<&CTimer::AddTimer>("AddTimer", nullptr, false)
        .Method<&CTimer::AddLuaTimer>("AddLuaTimer", nullptr, false)
        .Method<&CTimer::RemoveTimer>("RemoveTimer")
        .Method<&CTimer::RemoveTimerBy>("RemoveTimerBy")
        .Method<&CTimer::RemoveAllTimer>("RemoveAllTimer")
        .Method<&CTimer::RunLuaTimer>("RunLuaTimer")
        .Method<&CTimer::AddFrameActions>("AddFrameActions")
        .Method<&CTimer::CreateTicker>("CreateTicker");
}
