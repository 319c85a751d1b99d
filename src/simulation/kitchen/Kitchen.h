#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/math/Vector.h"

/// A kitchen's layout document; docs/content/kitchen.md describes its text. Any part of it may be absent, and scripts
/// may keep and change its parts, so each is shared and is checked where it is used. Members named "...Ps" are the
/// authors' remarks.
namespace QuickType {

template <class Record>
using Section = std::shared_ptr<Record>;

template <class Record>
using List = std::shared_ptr<std::vector<Section<Record>>>;

template <class Value>
using Map = std::shared_ptr<Engine::OrderedMap<std::string, Value>>;

using Numbers = std::shared_ptr<std::vector<double>>;
using Text = std::optional<std::string>;

/// These raise when the array is absent or too short.
double NumberAt(const Numbers& numbers, int index);
Engine::Vec3 ToVector(const Numbers& numbers);

/// One chef.
struct NpcChefCfg {
    double Type = 0;
    Numbers BeginPos;
    Numbers BeginEulerAngles;
    Numbers PassLevelOutsidePos;
    Numbers PassLevelOutsideEulerAngles;
    Text NpcChefCfgPs;
};

/// The dice tray. After x, y and z, `Pos` holds the zoom and the rotation.
struct DiceNodeCfg {
    Numbers Pos;
    Numbers EulerAngles;
    Text DiceMat;
};

/// One attack point.
struct PosCfg {
    Numbers Pos;
    double UnlockLevel = 0;
};

/// The attack points, by their numbers in decimal.
struct AttackCfg {
    Map<Section<QuickType::PosCfg>> PosCfg;
};

struct DiceNodeCfgValue {
    Numbers Pos;
};

/// Repair spots, under keys that the scripts choose.
struct BuildFixCfg {
    Map<Section<DiceNodeCfgValue>> PosCfg;
};

struct DeskFoodPosCfgMsg {
    Numbers FoodPos;
    Numbers FoodRotation;
};

/// Where dishes stand on the counter.
struct DeskFoodPosCfg {
    List<DeskFoodPosCfgMsg> Msg;
    Text DeskFoodPosCfgPs;
};

struct ChefPutFoodPosCfgMsg {
    Numbers ChefPos;
    Numbers ChefRotation;
};

/// Where a chef stands to put them there.
struct ChefPutFoodPosCfg {
    List<ChefPutFoodPosCfgMsg> Msg;
    Text DeskFoodPosCfgPs;
};

/// The box in which fleeing characters pick their targets: a minimum and a maximum for each axis.
struct KitchenNpcEscapeCfg {
    Numbers Xlimit;
    Numbers Ylimit;
    Numbers Zlimit;
};

/// One camera preset.
struct BaseCfg {
    Numbers Pos;
    Numbers EulerAngles;
    Text CameraCfgPs;
};

/// The heights between which the camera may be zoomed.
struct ZoomCfg {
    double NearestY = 0;
    double FarestY = 0;
    Text Ps;
};

/// The presets are keyed by camera type, in decimal.
struct CameraCfg {
    Map<Section<QuickType::BaseCfg>> BaseCfg;
    Section<QuickType::ZoomCfg> ZoomCfg;
};

/// The pose of a light.
struct Bright {
    Numbers Pos;
    Numbers EulerAngles;
};

struct LightCfg {
    Section<QuickType::Bright> Dark;
    Section<QuickType::Bright> Bright;
};

struct PassLevelCfg {
    Numbers Pos;
    Numbers EulerAngles;
    Text PassLevelCfgPs;
};

struct DoorCfg {
    bool IsExist = false;
    Numbers Pos;
    Numbers Scale;
    Numbers EulerAngles;
    Text DoorCfgPs;
};

struct AerobatCfg {
    bool IsExist = false;
    Numbers Pos;
    Numbers Scale;
    Numbers EulerAngles;
    Text DoorCfgPs;
};

struct CarCfg {
    bool IsExist = false;
    Numbers ProduceTime;
};

/// A pose at the chair whose number, from 1, is `EatFoodPosType`.
struct NChair {
    Numbers Pos;
    Numbers EulerAngles;
    double EatFoodPosType = 0;
};

/// The customers' chairs, with the poses for sitting down and for getting up.
struct EatFoodCfg {
    double EatFoodChairCount = 0;
    List<NChair> GoInChair;
    List<NChair> ComeDownChair;
};

struct KitchenNpcCustomerCfg {
    bool BHadRandomCustomer = false;
    Numbers AppearTime;
    Numbers AppearPos;
    Numbers AppearEulerAngles;
    Section<QuickType::EatFoodCfg> EatFoodCfg;
};

/// Where the effect of one cooking action is shown.
struct CookEffectCfg {
    double ActionType = 0;
    Numbers Position;
    Numbers EulerAngles;
    Text Ps;
};

struct CookFoodCfg {
    List<CookEffectCfg> OrderCookEffectCfg;
    List<CookEffectCfg> IdleCookEffectCfg;
};

/// The root of the document.
struct Kitchen {
    /// Raises for a text that is no such document. The types must have been described.
    static Section<Kitchen> FromJson(std::string_view json);

    List<QuickType::NpcChefCfg> NpcChefCfg;
    Section<QuickType::DiceNodeCfg> DiceNodeCfg;
    Section<QuickType::AttackCfg> AttackCfg;
    Section<QuickType::BuildFixCfg> BuildFixCfg;
    Section<QuickType::DeskFoodPosCfg> DeskFoodPosCfg;
    Section<QuickType::ChefPutFoodPosCfg> ChefPutFoodPosCfg;
    Section<QuickType::KitchenNpcEscapeCfg> KitchenNpcEscapeCfg;
    Section<QuickType::CameraCfg> CameraCfg;
    Section<QuickType::LightCfg> LightCfg;
    Section<QuickType::PassLevelCfg> PassLevelCfg;
    Section<QuickType::DoorCfg> DoorCfg;
    Section<QuickType::AerobatCfg> AerobatCfg;
    Section<QuickType::CarCfg> CarCfg;
    Section<QuickType::KitchenNpcCustomerCfg> KitchenNpcCustomerCfg;
    Section<QuickType::CookFoodCfg> CookFoodCfg;
    Map<double> NpcActionUnlockCfg;  ///< The level from which each action type, in decimal, is unlocked.
};

namespace Serialize {

/// Compact, with the members in the order above.
std::string ToJson(const Kitchen& kitchen);

}  // namespace Serialize
}  // namespace QuickType
