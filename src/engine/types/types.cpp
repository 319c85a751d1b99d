/*
 * Describes the types and services of the base module for scripts and content. `Object` and
 * `Operation` are real classes with methods on their instances. The clock, log, random numbers,
 * preferences and device have no instance to hand out, so each is described through an empty
 * struct that carries static entries only. Those entries call the service anew at each access, so
 * they show its present state and not that of the time of description.
 */
#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Operation.h"
#include "engine/base/Preferences.h"
#include "engine/base/Random.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

// These stand for namespaces.
struct ClockScope {};
// Each service needs a struct of its own, because `Type::Register` throws when one C++ type is
// described twice.
struct LogScope {};
struct PreferencesScope {};
struct RandomScope {};
struct DeviceScope {};

// Makes one member of the current device a static property that can be read and written. The
// member pointer is a template argument because the two lambdas capture nothing and so can only
// know `fact` at compile time.
template <auto fact>
void DescribeFact(Describer<DeviceScope> device, std::string_view name) {
    using Value = std::decay_t<decltype(Device::Current().*fact)>;
    // `Device::Current()` is called inside the lambdas, so each access goes to the device that is
    // current then.
    device.StaticProperty<[] { return Device::Current().*fact; }, [](Value value) { Device::Current().*fact = value; }>(
        name);
}

void DescribeDevice(Types& types) {
    // C++ cannot list the enumerators of an enum, so the names are spelled out, and a new
    // enumerator has to be added here too.
    types.Enum<Platform>("Engine.Platform", {{"Android", Platform::Android},
                                             {"IOS", Platform::IOS},
                                             {"Desktop", Platform::Desktop},
                                             {"Editor", Platform::Editor}});
    types.Enum<Reachability>("Engine.Reachability", {{"NotReachable", Reachability::NotReachable},
                                                     {"Carrier", Reachability::Carrier},
                                                     {"LocalNetwork", Reachability::LocalNetwork}});
    auto device = types.Class<DeviceScope>("Engine.Device");
    // These four have a getter alone, so they can be read but not assigned. The three facts below
    // go through `DescribeFact` and can be both.
    device.StaticProperty<[] { return Device::Current().platform; }>("platform")
        .StaticProperty<[] { return Device::Current().screenWidth; }>("screenWidth")
        .StaticProperty<[] { return Device::Current().screenHeight; }>("screenHeight")
        .StaticProperty<[] { return Device::Current().persistentDataPath; }>("persistentDataPath");
    DescribeFact<&Device::reachability>(device, "reachability");
    DescribeFact<&Device::systemMemory>(device, "systemMemory");
    DescribeFact<&Device::processorCount>(device, "processorCount");
}

}  // namespace

/// The base module lies below the descriptions, so its types are described here.
void DescribeBaseTypes(Types& types) {
    // `IsAlive` is static and takes a pointer, so that it can be asked about a null object, for
    // which it answers false. `Instantiate` is a template and has to be bound for one class, here
    // the base of them all. `DestroyLater` gets 0 for its last parameter when a call leaves it
    // out.
    types.Class<Object>("Engine.Object")
        .Property<&Object::GetName, &Object::SetName>("name")
        .Method<&Object::GetInstanceId>("GetInstanceId")
        .Static<[](Object* object) { return object != nullptr; }>("IsAlive")
        .Static<&Instantiate<Object>>("Instantiate")
        .Static<&Destroy>("Destroy")
        .Static<&DestroyLater>("DestroyLater", 0)
        .StaticProperty<&LiveObjectCount>("liveCount");

    types.Class<Operation>("Engine.Operation")
        .Property<&Operation::IsDone>("isDone")
        .Property<&Operation::GetProgress>("progress")
        .Method<&Operation::Then>("Then");

    // Only the time scale and the target frame rate have setters; the other values can be read
    // alone.
    types.Class<ClockScope>("Engine.Clock")
        .StaticProperty<&Clock::DeltaTime>("deltaTime")
        .StaticProperty<&Clock::UnscaledDeltaTime>("unscaledDeltaTime")
        .StaticProperty<&Clock::Time>("time")
        .StaticProperty<&Clock::RealTime>("realTime")
        .StaticProperty<&Clock::FrameCount>("frameCount")
        .StaticProperty<&Clock::GetTimeScale, &Clock::SetTimeScale>("timeScale")
        .StaticProperty<&Clock::GetTargetFrameRate, &Clock::SetTargetFrameRate>("targetFrameRate");

    // The lambdas fix each signature to a single text and return nothing.
    types.Class<LogScope>("Engine.Log")
        .Static<[](std::string_view text) { Log::Info(text); }>("Info")
        .Static<[](std::string_view text) { Log::Warning(text); }>("Warning")
        .Static<[](std::string_view text) { Log::Error(text); }>("Error");

    // Both lambdas share the name "Range", one for whole numbers and one for floats. The lambda's
    // parameter types decide which C++ overload it calls.
    types.Class<RandomScope>("Engine.Random")
        .Static<[](int low, int beyond) { return Random::Range(low, beyond); }>("Range")
        .Static<[](float low, float high) { return Random::Range(low, high); }>("Range");

    using Text = const std::string&;
    // The getters have a default for `absent`, so the key alone is enough: GetInt("level") passes
    // 0 as the value for a missing key. The setters have none and need both arguments. The type is
    // part of the function's name, so no overload has to be chosen.
    types.Class<PreferencesScope>("Engine.Preferences")
        .Static<[](Text key) { return Preferences::HasKey(key); }>("HasKey")
        .Static<[](Text key) { Preferences::DeleteKey(key); }>("DeleteKey")
        .Static<[](Text key, int absent) { return Preferences::GetInt(key, absent); }>("GetInt", 0)
        .Static<[](Text key, float absent) { return Preferences::GetFloat(key, absent); }>("GetFloat", 0)
        .Static<[](Text key, Text absent) { return Preferences::GetString(key, absent); }>("GetString", "")
        .Static<[](Text key, int value) { Preferences::SetInt(key, value); }>("SetInt")
        .Static<[](Text key, float value) { Preferences::SetFloat(key, value); }>("SetFloat")
        .Static<[](Text key, Text value) { Preferences::SetString(key, value); }>("SetString");

    DescribeDevice(types);
}

}  // namespace Engine
