#pragma once

#include "core/framework/BaseManager.h"
#include "simulation/kitchen/Kitchen.h"

namespace Engine {
class ContentNode;
}

/// Holds the layout document of the kitchen on show, and answers questions about it.
///
/// An accessor raises when the document, or any part of it that the accessor reads, is absent or too short.
/// The sections and entries that it answers are the document's own, and outlive the next load.
class KitchenManager : public Velmor::Manager::BaseManager {
public:
    /// The JSON object in a file, which may be in Base64.
    static Engine::ContentNode Readjson(const std::string& path);

    /// The text is JSON or its Base64. It is not read when the id is the current one, which is 0 at first.
    /// When this raises, the previous kitchen stays current.
    void LoadKitchenCfg(int kitchenId, std::string_view kitchenJsonStr);
    int GetCurKitchenId() const { return curKitchenId; }

    int GetKitchenNpcCount() const;

    /// From 1.
    QuickType::Section<QuickType::NpcChefCfg> GetNpcChefCfg(int index) const;

    Engine::Vec3 GetAttackPointPos(int attackPoint) const;
    int GetAttackPointUnlockLevel(int attackPoint) const;
    QuickType::Section<QuickType::DiceNodeCfgValue> GetBuildFixCfg(const std::string& pos) const;

    QuickType::Section<QuickType::DiceNodeCfg> GetDiceNodeCfg() const;
    double getzoom() const;
    double getrotate() const;

    QuickType::Section<QuickType::CameraCfg> GetCameraCfg() const;
    double GetCameraZoomNearest() const;
    double GetCameraZoomFarest() const;

    // These answer the first entry that matches, and null when there is none.
    QuickType::Section<QuickType::BaseCfg> GetCameraBaseCfg(int type) const;
    QuickType::Section<QuickType::CookEffectCfg> GetOrderCookEffectCfg(int actionType) const;
    QuickType::Section<QuickType::CookEffectCfg> GetIdleCookEffectCfg(int actionType) const;
    QuickType::Section<QuickType::NChair> GetEatFoodInChairCfg(int eatFoodPosType) const;
    QuickType::Section<QuickType::NChair> GetEatFoodDownChairCfg(int eatFoodPosType) const;

    QuickType::Section<QuickType::KitchenNpcCustomerCfg> GetKitchenNpcCustomerCfg() const;
    int GetKitchenChairCount() const;
    bool HadRandomCustomer() const;
    Engine::Vec3 GetCustomerAppearPos() const;
    Engine::Vec3 GetCustomerAppearEulerAngles() const;

    /// Two numbers joined by a comma.
    std::string GetRandomCustomerProduceTime() const;

    QuickType::Section<QuickType::DeskFoodPosCfg> GetDeskFoodCfg() const;
    QuickType::Section<QuickType::ChefPutFoodPosCfg> GetChefPutFoodCfg() const;
    QuickType::Section<QuickType::KitchenNpcEscapeCfg> GetKitchenNpcEscapeCfg() const;
    QuickType::Section<QuickType::PassLevelCfg> GetPassLevelCfg() const;
    QuickType::Section<QuickType::Bright> GetPassLevelDarkLightCfg() const;
    QuickType::Section<QuickType::Bright> GetPassLevelBrightLightCfg() const;
    QuickType::Section<QuickType::DoorCfg> GetDoorCfg() const;
    QuickType::Section<QuickType::AerobatCfg> GetAerobatCfg() const;
    QuickType::Section<QuickType::CarCfg> GetCarCfg() const;
    bool HasCar() const;

    /// 0 for an action that the document does not list.
    int GetNPCActionUnlockLevel(int actionType) const;

private:
    const QuickType::Kitchen& Document() const;
    const QuickType::PosCfg& AttackPoint(int attackPoint) const;
    const QuickType::ZoomCfg& Zoom() const;
    const QuickType::EatFoodCfg& Chairs() const;

    QuickType::Section<QuickType::Kitchen> kitchenCfg;
    int curKitchenId = 0;
};
