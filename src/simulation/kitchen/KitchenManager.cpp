/*
 * Keeps one kitchen document at a time and answers questions about its parts. LoadKitchenCfg
 * parses the text and stores the tree with its id; the accessors start at Document, go down
 * through Present, EntryOf or FirstWith, and return a shared section, a number, a flag, a vector
 * or a text. Only the tree is stored, so an answer reflects changes made to its parts since
 * loading.
 */
#include "simulation/kitchen/KitchenManager.h"

#include "core/util/CommonUtil.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "engine/types/ContentNode.h"

using namespace Engine;
using namespace QuickType;

namespace {

// Elements 0 to 2 of `Pos` are the position, so reading the zoom takes an array of at least four
// numbers, and reading the rotation at least five.
constexpr int zoomElement = 3;
constexpr int rotationElement = 4;

std::string Unwrap(std::string_view text) {
    return CommonUtil::isBase64(text) ? CommonUtil::Base64DecodeJson(text) : std::string(text);
}

// Turns a null part into an error that names it, so callers can dereference the result without a
// test of their own.
template <class T>
std::shared_ptr<T> Present(const std::shared_ptr<T>& part, std::string_view name) {
    if (!part) throw Error("the kitchen document has no {}", name);
    return part;
}

// A missing key and a key whose value is null raise the same error. The reference points into the
// map itself and stays good after Present's temporary pointer is gone, because the document still
// owns the map.
template <class T>
const Section<T>& EntryOf(const Map<Section<T>>& map, std::string_view name, const std::string& key) {
    const Section<T>* entry = Present(map, name)->Find(key);
    if (!entry || !*entry) throw Error("the kitchen document has no entry \"{}\" in {}", key, name);
    return *entry;
}

// Stops at the first match, so a null entry raises only when the scan reaches it. In a list of 2,
// null, 3, asking for 2 succeeds and asking for 3 raises.
template <class T>
Section<T> FirstWith(const List<T>& list, std::string_view name, double T::* member, int value) {
    for (const Section<T>& entry : *Present(list, name)) {
        if (!entry) throw Error("the kitchen document has a null entry in {}", name);
        // The int is converted to double for this, so 2 matches 2.0, while an entry of 2.5 matches
        // no value.
        if ((*entry).*member == value) return entry;
    }
    return nullptr;
}

}  // namespace

ContentNode KitchenManager::Readjson(const std::string& path) {
    ContentNode root = ContentNode::Parse(Unwrap(Files::ReadText(path)), path);
    if (!root.IsObject()) root.Fail("an object expected");
    return root;
}

void KitchenManager::LoadKitchenCfg(int kitchenId, std::string_view kitchenJsonStr) {
    // Only the ids are compared, so changed text under the current id has no effect until another
    // id has been loaded in between.
    if (kitchenId == curKitchenId) return;
    // The id is set last, after parsing has succeeded, so that an exception leaves the old
    // document and its id paired.
    kitchenCfg = Kitchen::FromJson(Unwrap(kitchenJsonStr));
    curKitchenId = kitchenId;
}

// The accessors below all reach the tree through here, so a call before the first load raises and
// does not dereference null.
const Kitchen& KitchenManager::Document() const { return Require(kitchenCfg, "the kitchen document"); }

// Null entries are counted too, although GetNpcChefCfg raises for them.
int KitchenManager::GetKitchenNpcCount() const {
    return static_cast<int>(Present(Document().NpcChefCfg, "NpcChefCfg")->size());
}

Section<NpcChefCfg> KitchenManager::GetNpcChefCfg(int index) const {
    // Chef 1 is element 0. The LL widens the subtraction, so even the smallest int does not
    // overflow before At gets the index.
    return Present(At(*Present(Document().NpcChefCfg, "NpcChefCfg"), index - 1LL), "such chef");
}

const PosCfg& KitchenManager::AttackPoint(int attackPoint) const {
    return *EntryOf(Present(Document().AttackCfg, "AttackCfg")->PosCfg, "AttackCfg.PosCfg",
                    std::to_string(attackPoint));
}

Vec3 KitchenManager::GetAttackPointPos(int attackPoint) const {
    const Numbers& position = AttackPoint(attackPoint).Pos;
    // The float is parsed from the number's text, whereas ToVector casts the double, so these
    // coordinates also depend on how FromDouble formats.
    const auto at = [&](int i) { return Engine::Text::Parse<float>(Engine::Text::FromDouble(NumberAt(position, i))); };
    return {at(0), at(1), at(2)};
}

int KitchenManager::GetAttackPointUnlockLevel(int attackPoint) const {
    return ToInt(AttackPoint(attackPoint).UnlockLevel);
}

Section<DiceNodeCfgValue> KitchenManager::GetBuildFixCfg(const std::string& pos) const {
    return EntryOf(Present(Document().BuildFixCfg, "BuildFixCfg")->PosCfg, "BuildFixCfg.PosCfg", pos);
}

Section<DiceNodeCfg> KitchenManager::GetDiceNodeCfg() const { return Present(Document().DiceNodeCfg, "DiceNodeCfg"); }
double KitchenManager::getzoom() const { return NumberAt(GetDiceNodeCfg()->Pos, zoomElement); }
double KitchenManager::getrotate() const { return NumberAt(GetDiceNodeCfg()->Pos, rotationElement); }

Section<CameraCfg> KitchenManager::GetCameraCfg() const { return Present(Document().CameraCfg, "CameraCfg"); }
const ZoomCfg& KitchenManager::Zoom() const { return *Present(GetCameraCfg()->ZoomCfg, "ZoomCfg"); }
double KitchenManager::GetCameraZoomNearest() const { return Zoom().NearestY; }
double KitchenManager::GetCameraZoomFarest() const { return Zoom().FarestY; }

// Unlike in EntryOf, a missing preset is an ordinary answer: an unlisted type and a type listed as
// null both give null. A missing map still raises.
Section<BaseCfg> KitchenManager::GetCameraBaseCfg(int type) const {
    const Section<BaseCfg>* preset = Present(GetCameraCfg()->BaseCfg, "BaseCfg")->Find(std::to_string(type));
    return preset ? *preset : nullptr;
}

Section<CookEffectCfg> KitchenManager::GetOrderCookEffectCfg(int actionType) const {
    const auto& effects = Present(Document().CookFoodCfg, "CookFoodCfg")->OrderCookEffectCfg;
    return FirstWith(effects, "OrderCookEffectCfg", &CookEffectCfg::ActionType, actionType);
}

Section<CookEffectCfg> KitchenManager::GetIdleCookEffectCfg(int actionType) const {
    const auto& effects = Present(Document().CookFoodCfg, "CookFoodCfg")->IdleCookEffectCfg;
    return FirstWith(effects, "IdleCookEffectCfg", &CookEffectCfg::ActionType, actionType);
}

Section<KitchenNpcCustomerCfg> KitchenManager::GetKitchenNpcCustomerCfg() const {
    return Present(Document().KitchenNpcCustomerCfg, "KitchenNpcCustomerCfg");
}

// The reference is valid only while the document owns the section, so it must not be kept across a
// load. The same goes for Zoom and AttackPoint.
const EatFoodCfg& KitchenManager::Chairs() const {
    return *Present(GetKitchenNpcCustomerCfg()->EatFoodCfg, "EatFoodCfg");
}

int KitchenManager::GetKitchenChairCount() const { return ToInt(Chairs().EatFoodChairCount); }

// Matches the number stored in the chair, not its place in the list.
Section<NChair> KitchenManager::GetEatFoodInChairCfg(int eatFoodPosType) const {
    return FirstWith(Chairs().GoInChair, "GoInChair", &NChair::EatFoodPosType, eatFoodPosType);
}

Section<NChair> KitchenManager::GetEatFoodDownChairCfg(int eatFoodPosType) const {
    return FirstWith(Chairs().ComeDownChair, "ComeDownChair", &NChair::EatFoodPosType, eatFoodPosType);
}

// A section without the key answers false, the field's default; a missing section raises.
bool KitchenManager::HadRandomCustomer() const { return GetKitchenNpcCustomerCfg()->BHadRandomCustomer; }
Vec3 KitchenManager::GetCustomerAppearPos() const { return ToVector(GetKitchenNpcCustomerCfg()->AppearPos); }

Vec3 KitchenManager::GetCustomerAppearEulerAngles() const {
    return ToVector(GetKitchenNpcCustomerCfg()->AppearEulerAngles);
}

// Numbers after the second are ignored, and the order of the two is not checked.
std::string KitchenManager::GetRandomCustomerProduceTime() const {
    const Numbers time = GetKitchenNpcCustomerCfg()->AppearTime;
    return Engine::Text::FromDouble(NumberAt(time, 0)) + "," + Engine::Text::FromDouble(NumberAt(time, 1));
}

Section<DeskFoodPosCfg> KitchenManager::GetDeskFoodCfg() const {
    return Present(Document().DeskFoodPosCfg, "DeskFoodPosCfg");
}

Section<ChefPutFoodPosCfg> KitchenManager::GetChefPutFoodCfg() const {
    return Present(Document().ChefPutFoodPosCfg, "ChefPutFoodPosCfg");
}

Section<KitchenNpcEscapeCfg> KitchenManager::GetKitchenNpcEscapeCfg() const {
    return Present(Document().KitchenNpcEscapeCfg, "KitchenNpcEscapeCfg");
}

Section<PassLevelCfg> KitchenManager::GetPassLevelCfg() const {
    return Present(Document().PassLevelCfg, "PassLevelCfg");
}

Section<Bright> KitchenManager::GetPassLevelDarkLightCfg() const {
    // Two checks in a row let the error tell a missing LightCfg from a missing pose inside it.
    return Present(Present(Document().LightCfg, "LightCfg")->Dark, "LightCfg.Dark");
}

Section<Bright> KitchenManager::GetPassLevelBrightLightCfg() const {
    return Present(Present(Document().LightCfg, "LightCfg")->Bright, "LightCfg.Bright");
}

Section<DoorCfg> KitchenManager::GetDoorCfg() const { return Present(Document().DoorCfg, "DoorCfg"); }
Section<AerobatCfg> KitchenManager::GetAerobatCfg() const { return Present(Document().AerobatCfg, "AerobatCfg"); }
Section<CarCfg> KitchenManager::GetCarCfg() const { return Present(Document().CarCfg, "CarCfg"); }
// A document without CarCfg raises here and does not count as having no car.
bool KitchenManager::HasCar() const { return GetCarCfg()->IsExist; }

int KitchenManager::GetNPCActionUnlockLevel(int actionType) const {
    const double* level =
        Present(Document().NpcActionUnlockCfg, "NPCActionUnlockCfg")->Find(std::to_string(actionType));
    // Only an action missing from the map gives 0; a missing map has already raised above.
    return level ? ToInt(*level) : 0;
}
