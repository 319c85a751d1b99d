/*
 * Registers the utility classes with the type registry, under the names by which scripts reach
 * them. `DescribeUtilTypes` is the way in: it has `DescribeUtil` describe `Util`, then adds the
 * log, the version record and the device's performance level itself. Most entries bind a C++
 * function directly; small lambdas stand between where a script's value must first be converted.
 * The slot arrays of `Util` get a generated getter and setter for each element, since an element
 * has no member pointer of its own.
 */
#include "core/config/GameSettings.h"
#include "core/util/DevicePerformanceUtil.h"
#include "core/util/LogUtil.h"
#include "core/util/Util.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/TextLabel.h"

using namespace Engine;
using Velmor::Define::VersionInfo;
using Velmor::Utility::Util;

namespace {

using Arguments = Rest<Script::Value>;
using OptionalText = std::optional<std::string>;

// The index is a template argument, so each slot has a getter of its own whose address can be
// registered. Plain `auto` drops the reference, so a caller receives a copy of the slot.
template <auto& slots, std::size_t index>
auto GetSlot() {
    return slots[index];
}

// The parameter has the type that `GetSlot` returns, so the pair agrees for texts and references
// alike.
template <auto& slots, std::size_t index>
void SetSlot(decltype(GetSlot<slots, index>()) value) {
    slots[index] = std::move(value);
}

/// Each slot is "name1" and so on, and "_name1" too.
template <auto& slots, std::size_t... index>
void DescribeSlots(Describer<Util> util, std::string_view name, std::index_sequence<index...>) {
    // The outer loop runs once for each prefix, the fold once for each slot. Slot 0 becomes
    // "speed1" and "_speed1", slot 5 "speed6" and "_speed6"; both names of a slot share one
    // storage.
    for (const char* prefix : {"", "_"})
        (util.StaticProperty<&GetSlot<slots, index>, &SetSlot<slots, index>>(
             fmt::format("{}{}{}", prefix, name, index + 1)),
         ...);
}

// `LuaPath` and `Random` are registered twice under one name, and `Pick` chooses the overload by
// its signature, since the bare address would be ambiguous. The call functions are instantiated
// with a single `Rest`, which takes however many arguments a script passes. The lambdas for
// `InitVersionInfo` and `IsNumeric` turn an absent text into the empty one, which gives null and
// false. `showText` and `ScreenType` have two names each for the same field.
void DescribeUtil(Types& types) {
    // The description is kept so that the slots can be added to the same class below.
    const Describer<Util> util =
        types.Class<Util>("Velmor.Utility.Util")
            .StaticProperty<&Util::DataPath>("DataPath")
            .Static<&Util::AppContentPath>("AppContentPath")
            .Static<Pick<std::string()>(&Util::LuaPath)>("LuaPath")
            .Static<Pick<std::string(std::string_view)>(&Util::LuaPath)>("LuaPath")
            .Static<&Util::GetFileText>("GetFileText")
            .Static<&Util::CopyDir>("CopyDir", nullptr)
            .Static<&Util::GetTime>("GetTime")
            .Static<&Util::GetMSTime>("GetMSTime")
            .Static<&Util::RandomTime>("RandomTime")
            .Static<&Util::md5>("md5")
            .Static<&Util::HashToMD5Hex>("HashToMD5Hex")
            .Static<&Util::md5file>("md5file")
            .Static<&Util::Encode>("Encode")
            .Static<&Util::Decode>("Decode")
            .Static<&Util::GetKey>("GetKey")
            .Static<&Util::GetInt>("GetInt")
            .Static<&Util::GetString>("GetString")
            .Static<&Util::HasKey>("HasKey")
            .Static<&Util::SetInt>("SetInt")
            .Static<&Util::SetString>("SetString")
            .Static<&Util::RemoveData>("RemoveData")
            .Static<&Util::SetDebugState>("SetDebugState")
            .Static<&Util::GetDebugState>("GetDebugState")
            .Static<&Util::SetLogMode>("SetLogMode")
            .Static<&Util::CallMethod<Arguments>>("CallMethod")
            .Static<&Util::CallLuaMethod<Arguments>>("CallLuaMethod")
            .Static<&Util::StartCoroutine>("StartCoroutine")
            .Static<&Util::BeginRollingText>("BeginRollingText")
            .Static<&Util::ChangeProgressUpdateState>("ChangeProgressUpdateState")
            .Static<&Util::UpdateLoadingProgress>("UpdateLoadingProgress")
            .Static<&Util::ChangeLoadingUIShowState>("ChangeLoadingUIShowState")
            .Static<&Util::ShowLoadingText>("ShowLoadingText")
            .Static<&Util::SetIsRealLoadingBar>("SetIsRealLoadingBar")
            .Static<&Util::SetDownnFileProgress>("SetDownnFileProgress")
            .Static<&Util::SetIsUpdateRes>("SetIsUpdateRes")
            .Static<&Util::OpenLoadingUI>("OpenLoadingUI")
            .Static<&Util::CloseLoadingUI>("CloseLoadingUI")
            .Static<&Util::GetVersionInfo>("GetVersionInfo")
            .Static<[](const OptionalText& text) { return Util::InitVersionInfo(text.value_or("")); }>(
                "InitVersionInfo")
            .Static<&Util::LoadGameSettings>("LoadGameSettings")
            .Static<&Util::ClearMemory>("ClearMemory")
            .Static<Pick<int(int, int)>(&Util::Random)>("Random")
            .Static<Pick<float(float, float)>(&Util::Random)>("Random")
            .Static<[](const OptionalText& text) { return Util::IsNumeric(text.value_or("")); }>("IsNumeric")
            .Static<&Util::IsNumber>("IsNumber")
            .Static<&Util::GetStringLen>("GetStringLen")
            .Static<&Util::GetSubString>("GetSubString")
            .StaticProperty<&Util::NetAvailable>("NetAvailable")
            .StaticProperty<&Util::IsWifi>("IsWifi")
            .Static<&Util::UnloadAsset>("UnloadAsset")
            .Static<&Util::CameraHalfWidth>("CameraHalfWidth")
            .Static<&Util::Vibrate>("Vibrate")
            .Field<&Util::showText>("showText")
            .Field<&Util::showText>("_showText")
            .Field<&Util::ScreenType>("ScreenType")
            .Field<&Util::ScreenType>("_screenType");

    // The indices 0 to 5, as a type that the templates can unfold. They follow `slotCount`, so a
    // larger count brings the further names with it, for both arrays.
    constexpr auto everySlot = std::make_index_sequence<Util::slotCount>();
    DescribeSlots<Util::speeds>(util, "speed", everySlot);
    DescribeSlots<Util::inputFields>(util, "inputField", everySlot);
}

}  // namespace

void DescribeUtilTypes(Types& types) {
    DescribeUtil(types);

    // Each function takes the script's value as it is and converts it with `ToString`, so a script
    // can log something other than text without converting it first.
    types.Class<LogUtil>("LogUtil")
        .Static<[](const Script::Value& log) { LogUtil::Log(log.ToString()); }>("Log")
        .Static<[](const Script::Value& log) { LogUtil::LogWarning(log.ToString()); }>("LogWarning")
        .Static<[](const Script::Value& log) { LogUtil::LogError(log.ToString()); }>("LogError");

    // Scripts can create an empty record and fill in its fields. The constructor from three parts
    // is not registered; a record made that way comes from `InitVersionInfo` or `GetVersionInfo`.
    types.Class<VersionInfo>("Velmor.Define.VersionInfo")
        .Constructor<>()
        .Field<&VersionInfo::mainVersion>("mainVersion")
        .Field<&VersionInfo::primaryVersion>("primaryVersion")
        .Field<&VersionInfo::patchVersion>("patchVersion")
        .Field<&VersionInfo::patchTime>("patchTime")
        .Method<&VersionInfo::ToString>("ToString")
        .Method<&VersionInfo::ToStringWithoutPoint>("ToStringWithoutPoint")
        .Method<&VersionInfo::GetMainPrimaryVer>("GetMainPrimaryVer");

    using Level = DevicePerformanceLevel;
    // The names are paired with the values by hand, so a new level needs an entry here before
    // scripts can name it.
    types.Enum<Level>("DevicePerformanceLevel",
                      {{"Terrible", Level::Terrible}, {"Low", Level::Low}, {"Mid", Level::Mid}, {"High", Level::High}});
    // The quoted names are what scripts call, so renaming a function in C++ must leave them as
    // they are.
    types.Class<DevicePerformanceUtil>("DevicePerformanceUtil")
        .Static<&DevicePerformanceUtil::GetDevicePerformanceLevel>("GetDevicePerformanceLevel")
        .Static<&DevicePerformanceUtil::isNewiOSDevice>("isNewiOSDevice")
        .Static<&DevicePerformanceUtil::IsIpadMachine>("IsIpadMachine");
}
