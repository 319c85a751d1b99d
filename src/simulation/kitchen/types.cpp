/*
 * Describes the kitchen document and its manager to the scripts, and fills the member tables that
 * the JSON converter works from. Each record has one chain of Member calls that serves both, with
 * the script name and the text key side by side. JsonValue and its Marshal form a separate path,
 * which turns parsed JSON into script tables without using the records. DescribeKitchenTypes is
 * the entry point for the document and the manager.
 */
#include "engine/types/Describer.h"
#include "simulation/kitchen/Converter.h"
#include "simulation/kitchen/KitchenManager.h"

using namespace Engine;
using namespace QuickType;
using Converter::Absent;

namespace {

/// Scripts can hold and pass an opaque record, but read it only through the manager.
enum class Reach { Scripted, Opaque };

/// Describes a record of the document to the scripts and to the converter at once.
template <class T>
class Record {
public:
    // The objects made from this class are temporaries that last for one chain of calls. What they
    // add to the converter's tables is held by Engine::Lasting and stays.
    Record(Types& types, const std::string& name, Reach reach = Reach::Scripted)
        : type(types.Class<T>("QuickType." + name)), reach(reach) {
        // Scripts can create scripted records through New; an opaque one gets no such function and
        // is left unlisted.
        reach == Reach::Scripted ? type.template Static<&New>("New") : type.Unlisted();
    }

    /// `key` is its name in the text, where that differs.
    template <auto member>
    Record& Member(std::string_view name, std::string_view key = {}, Absent absent = Absent::Null) {
        // Opaque records skip only this step. The converter still needs the member, or it would be
        // ignored on reading and missing from the written text.
        if (reach == Reach::Scripted) type.template Field<member>(name);
        // An empty `key` means that the text uses the script name. AddMember appends without
        // looking for duplicates, so describing the types twice would make WriteRecord write each
        // member twice.
        Converter::AddMember<T, member>(key.empty() ? name : key, absent);
        return *this;
    }

private:
    // A new record starts with numbers at 0, flags false and its other parts absent, so a script
    // has to fill in the arrays before anything reads them.
    static Section<T> New() { return std::make_shared<T>(); }

    Describer<T> type;
    // Kept from the constructor, because each later Member call has to decide again whether to
    // expose its field.
    Reach reach;
};

// A new field of a document record needs an entry here, or the converter neither reads nor writes
// it. The tables are looked up by record type when a document is read, so the converter does not
// depend on the order of the records. The order of the members is the order in the written text.
void DescribeDocument(Types& types) {
    // Writing uses the key "type" exactly. Reading also takes "Type", which fails the exact search
    // in ReadRecord and is found by the one that ignores letter case.
    Record<NpcChefCfg>(types, "NpcChefCfg")
        .Member<&NpcChefCfg::Type>("Type", "type")
        .Member<&NpcChefCfg::BeginPos>("BeginPos")
        .Member<&NpcChefCfg::BeginEulerAngles>("BeginEulerAngles")
        .Member<&NpcChefCfg::PassLevelOutsidePos>("PassLevelOutsidePos")
        .Member<&NpcChefCfg::PassLevelOutsideEulerAngles>("PassLevelOutsideEulerAngles")
        .Member<&NpcChefCfg::NpcChefCfgPs>("NpcChefCfgPs", "NpcChefCfg_ps");
    // Scripts see `Pos` as the whole array; getzoom and getrotate answer its fourth and fifth
    // numbers.
    Record<DiceNodeCfg>(types, "DiceNodeCfg")
        .Member<&DiceNodeCfg::Pos>("Pos")
        .Member<&DiceNodeCfg::EulerAngles>("EulerAngles")
        .Member<&DiceNodeCfg::DiceMat>("DiceMat");
    // Scripts get this data from GetAttackPointPos and GetAttackPointUnlockLevel, as a vector and
    // a number.
    Record<PosCfg>(types, "PosCfg", Reach::Opaque)
        .Member<&PosCfg::Pos>("Pos")
        .Member<&PosCfg::UnlockLevel>("UnlockLevel");
    Record<AttackCfg>(types, "AttackCfg", Reach::Opaque).Member<&AttackCfg::PosCfg>("PosCfg");
    Record<DiceNodeCfgValue>(types, "DiceNodeCfgValue").Member<&DiceNodeCfgValue::Pos>("Pos");
    // The map is hidden from scripts, but its entries are scripted records, which GetBuildFixCfg
    // hands out one key at a time.
    Record<BuildFixCfg>(types, "BuildFixCfg", Reach::Opaque).Member<&BuildFixCfg::PosCfg>("PosCfg");
    Record<DeskFoodPosCfgMsg>(types, "DeskFoodPosCfgMsg")
        .Member<&DeskFoodPosCfgMsg::FoodPos>("FoodPos")
        .Member<&DeskFoodPosCfgMsg::FoodRotation>("FoodRotation");
    // The underscore belongs to the key, and ignoring letter case does not bridge it: a text with
    // "DeskFoodPosCfgPs" would have that entry skipped.
    Record<DeskFoodPosCfg>(types, "DeskFoodPosCfg")
        .Member<&DeskFoodPosCfg::Msg>("Msg")
        .Member<&DeskFoodPosCfg::DeskFoodPosCfgPs>("DeskFoodPosCfgPs", "DeskFoodPosCfg_ps");
    Record<ChefPutFoodPosCfgMsg>(types, "ChefPutFoodPosCfgMsg")
        .Member<&ChefPutFoodPosCfgMsg::ChefPos>("ChefPos")
        .Member<&ChefPutFoodPosCfgMsg::ChefRotation>("ChefRotation");
    // The remark's key is the same as in DeskFoodPosCfg and is not formed from this record's name.
    Record<ChefPutFoodPosCfg>(types, "ChefPutFoodPosCfg")
        .Member<&ChefPutFoodPosCfg::Msg>("Msg")
        .Member<&ChefPutFoodPosCfg::DeskFoodPosCfgPs>("DeskFoodPosCfgPs", "DeskFoodPosCfg_ps");
    // GetKitchenNpcEscapeCfg hands this record to scripts, which can carry it but have no fields
    // to read the limits from.
    Record<KitchenNpcEscapeCfg>(types, "KitchenNpcEscapeCfg", Reach::Opaque)
        .Member<&KitchenNpcEscapeCfg::Xlimit>("Xlimit", "xlimit")
        .Member<&KitchenNpcEscapeCfg::Ylimit>("Ylimit", "ylimit")
        .Member<&KitchenNpcEscapeCfg::Zlimit>("Zlimit", "zlimit");
    Record<BaseCfg>(types, "BaseCfg", Reach::Opaque)
        .Member<&BaseCfg::Pos>("Pos")
        .Member<&BaseCfg::EulerAngles>("EulerAngles")
        .Member<&BaseCfg::CameraCfgPs>("CameraCfgPs", "CameraCfg_ps");
    // Scripts read the two heights through GetCameraZoomNearest and GetCameraZoomFarest.
    Record<ZoomCfg>(types, "ZoomCfg", Reach::Opaque)
        .Member<&ZoomCfg::NearestY>("NearestY")
        .Member<&ZoomCfg::FarestY>("FarestY")
        .Member<&ZoomCfg::Ps>("Ps", "ps");
    Record<CameraCfg>(types, "CameraCfg", Reach::Opaque)
        .Member<&CameraCfg::BaseCfg>("BaseCfg")
        .Member<&CameraCfg::ZoomCfg>("ZoomCfg");
    Record<Bright>(types, "Bright").Member<&Bright::Pos>("Pos").Member<&Bright::EulerAngles>("EulerAngles");
    Record<LightCfg>(types, "LightCfg").Member<&LightCfg::Dark>("Dark").Member<&LightCfg::Bright>("Bright");
    Record<PassLevelCfg>(types, "PassLevelCfg", Reach::Opaque)
        .Member<&PassLevelCfg::Pos>("Pos")
        .Member<&PassLevelCfg::EulerAngles>("EulerAngles")
        .Member<&PassLevelCfg::PassLevelCfgPs>("PassLevelCfgPs", "PassLevelCfg_ps");
    // LeftOut covers the remark alone. Without a remark its key disappears from the text, whereas
    // an absent `Scale` is still written as "Scale":null.
    Record<DoorCfg>(types, "DoorCfg")
        .Member<&DoorCfg::IsExist>("IsExist")
        .Member<&DoorCfg::Pos>("Pos")
        .Member<&DoorCfg::Scale>("Scale")
        .Member<&DoorCfg::EulerAngles>("EulerAngles")
        .Member<&DoorCfg::DoorCfgPs>("DoorCfgPs", "DoorCfg_ps", Absent::LeftOut);
    // The remark shares its key with the one in DoorCfg. The two do not clash, since each record
    // type has its own table.
    Record<AerobatCfg>(types, "AerobatCfg")
        .Member<&AerobatCfg::IsExist>("IsExist")
        .Member<&AerobatCfg::Pos>("Pos")
        .Member<&AerobatCfg::Scale>("Scale")
        .Member<&AerobatCfg::EulerAngles>("EulerAngles")
        .Member<&AerobatCfg::DoorCfgPs>("DoorCfgPs", "DoorCfg_ps", Absent::LeftOut);
    Record<CarCfg>(types, "CarCfg").Member<&CarCfg::IsExist>("IsExist").Member<&CarCfg::ProduceTime>("ProduceTime");
    Record<NChair>(types, "NChair")
        .Member<&NChair::Pos>("Pos")
        .Member<&NChair::EulerAngles>("EulerAngles")
        .Member<&NChair::EatFoodPosType>("EatFoodPosType");
    // Scripts get the count and single chairs from the manager, and the chairs they receive are
    // scripted records with readable poses.
    Record<EatFoodCfg>(types, "EatFoodCfg", Reach::Opaque)
        .Member<&EatFoodCfg::EatFoodChairCount>("EatFoodChairCount")
        .Member<&EatFoodCfg::GoInChair>("GoInChair")
        .Member<&EatFoodCfg::ComeDownChair>("ComeDownChair");
    Record<KitchenNpcCustomerCfg>(types, "KitchenNpcCustomerCfg", Reach::Opaque)
        .Member<&KitchenNpcCustomerCfg::BHadRandomCustomer>("BHadRandomCustomer", "bHadRandomCustomer")
        .Member<&KitchenNpcCustomerCfg::AppearTime>("AppearTime")
        .Member<&KitchenNpcCustomerCfg::AppearPos>("AppearPos")
        .Member<&KitchenNpcCustomerCfg::AppearEulerAngles>("AppearEulerAngles")
        .Member<&KitchenNpcCustomerCfg::EatFoodCfg>("EatFoodCfg");
    // Both lists of CookFoodCfg hold this record, so a change to its keys affects order effects
    // and idle effects alike.
    Record<CookEffectCfg>(types, "CookEffectCfg")
        .Member<&CookEffectCfg::ActionType>("ActionType", "actionType")
        .Member<&CookEffectCfg::Position>("Position", "position")
        .Member<&CookEffectCfg::EulerAngles>("EulerAngles", "eulerAngles")
        .Member<&CookEffectCfg::Ps>("Ps", "ps");
    Record<CookFoodCfg>(types, "CookFoodCfg", Reach::Opaque)
        .Member<&CookFoodCfg::OrderCookEffectCfg>("OrderCookEffectCfg")
        .Member<&CookFoodCfg::IdleCookEffectCfg>("IdleCookEffectCfg");
    // A script that holds a Kitchen can reach each section as a field, but an opaque section shows
    // it nothing further.
    Record<Kitchen>(types, "Kitchen")
        .Member<&Kitchen::NpcChefCfg>("NpcChefCfg")
        .Member<&Kitchen::DiceNodeCfg>("DiceNodeCfg")
        .Member<&Kitchen::AttackCfg>("AttackCfg")
        .Member<&Kitchen::BuildFixCfg>("BuildFixCfg")
        .Member<&Kitchen::DeskFoodPosCfg>("DeskFoodPosCfg")
        .Member<&Kitchen::ChefPutFoodPosCfg>("ChefPutFoodPosCfg")
        .Member<&Kitchen::KitchenNpcEscapeCfg>("KitchenNpcEscapeCfg")
        .Member<&Kitchen::CameraCfg>("CameraCfg")
        .Member<&Kitchen::LightCfg>("LightCfg")
        .Member<&Kitchen::PassLevelCfg>("PassLevelCfg")
        .Member<&Kitchen::DoorCfg>("DoorCfg")
        .Member<&Kitchen::AerobatCfg>("AerobatCfg")
        .Member<&Kitchen::CarCfg>("CarCfg")
        .Member<&Kitchen::KitchenNpcCustomerCfg>("KitchenNpcCustomerCfg")
        .Member<&Kitchen::CookFoodCfg>("CookFoodCfg")
        .Member<&Kitchen::NpcActionUnlockCfg>("NpcActionUnlockCfg", "NPCActionUnlockCfg");
    // FromJson is added in a second step, because Record registers no static function other than
    // New.
    types.Extend<Kitchen>().Static<&Kitchen::FromJson>("FromJson");
}

/// Scripts get it as plain tables, in which null is nil.
struct JsonValue {
    // Wrapping the node in a type of its own selects the Marshal below without defining one for
    // ContentNode itself.
    ContentNode node;
};

}  // namespace

// Converts a JSON tree to script values by recursion. Each path through Push has to leave exactly
// one new value on the stack, because the caller, which may be this function one level up, takes
// the top entry as the result.
template <>
struct Engine::Marshal<JsonValue> {
    static void Push(Stack& stack, const JsonValue& value) {
        const ContentNode& node = value.node;
        if (node.IsNull()) return stack.PushNil();
        if (node.IsNumber()) return stack.PushNumber(node.Number());
        if (node.IsText()) return stack.PushText(node.Text());
        // After the tests for null, number and text, a JSON value that is neither array nor object
        // can only be a boolean.
        if (!node.IsArray() && !node.IsObject()) return stack.PushBoolean(node.Boolean());

        // Each level of nesting leaves its table and the current key on the stack while the
        // element is converted, so room is requested again at each level.
        stack.Reserve();
        stack.PushTable();
        // The table's position is captured once, while it is the top entry. A count taken later,
        // inside the lambda, would include the key and the value above it.
        const auto set = [&, table = stack.Count()](const auto& key, const ContentNode& element) {
            // The qualifier picks the engine's general Push for the key, which the member of the
            // same name would otherwise hide. The plain Push on the next line is this function
            // again, with the element wrapped in a JsonValue.
            Engine::Push(stack, key);
            Push(stack, {element});
            stack.Set(table);
        };
        // Array elements get the keys 1, 2, 3 and so on, and a null still uses up its number: [7,
        // null, 9] sets 1 to 7, 2 to nil and 3 to 9.
        if (node.IsArray())
            for (int index = 1; const ContentNode& element : node.Elements()) set(index++, element);
        else
            for (const auto& [key, member] : node.Members()) set(key, member);
    }
};

void DescribeKitchenTypes(Types& types) {
    // This also fills the converter's tables, so LoadKitchenCfg depends on it as much as the
    // scripts do.
    DescribeDocument(types);

    // Readjson goes through a lambda, because the method answers a ContentNode while the
    // conversion to tables belongs to JsonValue. Its keys reach scripts as the file spells them,
    // without the renaming and the tolerance for letter case that the records have.
    types.Class<KitchenManager, Velmor::Manager::BaseManager>("KitchenManager")
        .Constructor<>()
        .Static<[](const std::string& path) { return JsonValue{KitchenManager::Readjson(path)}; }>("Readjson")
        .Method<&KitchenManager::LoadKitchenCfg>("LoadKitchenCfg")
        .Method<&KitchenManager::GetCurKitchenId>("GetCurKitchenId")
        .Method<&KitchenManager::GetKitchenChairCount>("GetKitchenChairCount")
        .Method<&KitchenManager::GetKitchenNpcCount>("GetKitchenNpcCount")
        .Method<&KitchenManager::GetNpcChefCfg>("GetNpcChefCfg")
        .Method<&KitchenManager::GetAttackPointPos>("GetAttackPointPos")
        .Method<&KitchenManager::GetAttackPointUnlockLevel>("GetAttackPointUnlockLevel")
        .Method<&KitchenManager::GetDiceNodeCfg>("GetDiceNodeCfg")
        .Method<&KitchenManager::getzoom>("getzoom")
        .Method<&KitchenManager::getrotate>("getrotate")
        .Method<&KitchenManager::GetBuildFixCfg>("GetBuildFixCfg")
        .Method<&KitchenManager::GetDeskFoodCfg>("GetDeskFoodCfg")
        .Method<&KitchenManager::GetChefPutFoodCfg>("GetChefPutFoodCfg")
        .Method<&KitchenManager::GetCameraCfg>("GetCameraCfg")
        .Method<&KitchenManager::GetCameraBaseCfg>("GetCameraBaseCfg")
        .Method<&KitchenManager::GetCameraZoomNearest>("GetCameraZoomNearest")
        .Method<&KitchenManager::GetCameraZoomFarest>("GetCameraZoomFarest")
        .Method<&KitchenManager::GetOrderCookEffectCfg>("GetOrderCookEffectCfg")
        .Method<&KitchenManager::GetIdleCookEffectCfg>("GetIdleCookEffectCfg")
        .Method<&KitchenManager::HadRandomCustomer>("HadRandomCustomer")
        .Method<&KitchenManager::GetRandomCustomerProduceTime>("GetRandomCustomerProduceTime")
        .Method<&KitchenManager::GetCustomerAppearPos>("GetCustomerAppearPos")
        .Method<&KitchenManager::GetCustomerAppearEulerAngles>("GetCustomerAppearEulerAngles")
        .Method<&KitchenManager::GetEatFoodInChairCfg>("GetEatFoodInChairCfg")
        .Method<&KitchenManager::GetEatFoodDownChairCfg>("GetEatFoodDownChairCfg")
        .Method<&KitchenManager::GetKitchenNpcEscapeCfg>("GetKitchenNpcEscapeCfg")
        .Method<&KitchenManager::GetKitchenNpcCustomerCfg>("GetKitchenNpcCustomerCfg")
        .Method<&KitchenManager::GetPassLevelCfg>("GetPassLevelCfg")
        .Method<&KitchenManager::GetDoorCfg>("GetDoorCfg")
        .Method<&KitchenManager::GetAerobatCfg>("GetAerobatCfg")
        .Method<&KitchenManager::GetCarCfg>("GetCarCfg")
        .Method<&KitchenManager::GetPassLevelDarkLightCfg>("GetPassLevelDarkLightCfg")
        .Method<&KitchenManager::GetPassLevelBrightLightCfg>("GetPassLevelBrightLightCfg")
        .Method<&KitchenManager::HasCar>("HasCar")
        .Method<&KitchenManager::GetNPCActionUnlockLevel>("GetNPCActionUnlockLevel");
}
