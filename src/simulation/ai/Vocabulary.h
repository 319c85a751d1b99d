#pragma once

// The codes that tree assets, tasks and scripts share. docs/simulation.md lists the variables.

enum class ChefActionEnum {
    None = 0,
    WashVegetables = 1,
    OpenFridege = 2,
    Mix = 3,
    PutFood = 4,
    CookFood = 5,
    Idle = 6,
    CutFood = 7,
    CookChips = 8,
    PickSweetFood = 9,
    Beverage = 10,
    WaveHeat = 11,
    Sweep = 13,
    GuZhang = 14,
    Idle_Duan = 15,
    CookFood_Pan = 17,
};

enum class CustomerActionEnum {
    LookMenu = 100,
    EatFood = 101,
    EatFood_1 = 102,
    EatFood_2 = 103,
    EatFood_3 = 104,
    EatFood_4 = 105,
    EatFood_5 = 106,
    EatFood_6 = 107,
    Talk = 108,
    Leave = 109,
    LookBuilding = 110,
    LookFlower = 111,
    Idle = 112,
    SitIdle = 113,
    SitDown = 114,
    StandUp = 115,
    SayHello = 116,
    EatFood_7 = 117,
    EatFood_8 = 118,
    EatFood_9 = 119,
    EatFood_10 = 120,
    Idle_Duan = 121,
    OrderFood = 122,
    Wait_CallOrder = 123,
    Walk = 124,
};

enum class MapNpcActionEnum { Idle = 0, Look = 1, Walk = 2 };

enum class CookActionEnum {};

namespace Assets::Scripts::AI {

enum class CustomerAppearPosType { InKitchen = 1, OutDoors = 2 };
enum class MySeekType { DeskFoodPos = 1, FryPan = 2 };

}  // namespace Assets::Scripts::AI

/// The values of the variable "ManType". Any other is neither.
namespace ManType {

inline constexpr int chef = 1;
inline constexpr int customer = 2;

}  // namespace ManType

/// "FoodId" and "FoodPosIndex" while there is no order.
inline constexpr int noFood = -1;
