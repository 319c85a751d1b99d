// The kitchen's layout document, and the questions that index into it.

#include "simulation/kitchen/KitchenManager.h"
#include "support/Fuzz.h"

// Loading stands outside `Attempt`, so a refused document ends the input here and the questions
// are put only to a kitchen that has loaded. Each question has its own attempt, since one refusal
// says nothing about the others.
void Fuzz::Read(const std::string& bytes) {
    KitchenManager kitchen;
    kitchen.LoadKitchenCfg(1, bytes);
    // Passes the count itself, which is one past the last index when counting from zero.
    Attempt([&] { kitchen.GetNpcChefCfg(kitchen.GetKitchenNpcCount()); });
    Attempt([&] { kitchen.GetAttackPointPos(1); });
    Attempt([&] { kitchen.GetAttackPointUnlockLevel(1); });
    Attempt([&] { kitchen.getrotate(); });
    Attempt([&] { kitchen.GetCameraBaseCfg(1); });
    Attempt([&] { kitchen.GetOrderCookEffectCfg(1); });
    Attempt([&] { kitchen.GetEatFoodInChairCfg(1); });
    Attempt([&] { kitchen.GetKitchenChairCount(); });
    Attempt([&] { kitchen.GetCustomerAppearPos(); });
    Attempt([&] { kitchen.GetRandomCustomerProduceTime(); });
    Attempt([&] { kitchen.GetNPCActionUnlockLevel(114); });
}
