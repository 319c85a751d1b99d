#include "platform/modules/Tolvik_ZhiFu.h"

#include <nlohmann/json.hpp>

#include "platform/bridge/BaseGamePlat.h"
#include "platform/modules/Answers.h"
#include "platform/utils/Mask.h"
#include "platform/utils/Util.h"

using namespace SDK::Scripts::Utils;

namespace FrameWork::Scripts::Module {
namespace {

constexpr int unknownItem = -1;

ItemInfo ReadItem(const JsonValue& answer) {
    ItemInfo item(unknownItem);
    ReadNumber(answer, "goodsid", item.id);
    ReadNumber(answer, "goodscount", item.count);
    ReadNumber(answer, "price", item.price);
    ReadNumber(answer, "errorCode", item.errorCode);
    item.desc = Util::JsonData<std::string>(answer, "goodsdesc");
    item.name = Util::JsonData<std::string>(answer, "goodsname");
    item.extra = Util::JsonData<std::string>(answer, "extra");
    item.errorMsg = Util::JsonData<std::string>(answer, "errorMsg");
    return item;
}

}  // namespace

void Tolvik_ZhiFu::Pay(int id, int count, const std::string& desc, const std::string& name, float price,
                       JsonValue zhifuInfo, ZhiFuFunc cb) {
    zhifuInfo["price"] = Json::Parse(Engine::Text::FromFloat(price));  // Widened, 0.99 would be 0.9900000095.
    zhifuInfo["goodscount"] = count;
    zhifuInfo["goodsdesc"] = desc;
    zhifuInfo["goodsname"] = name;
    zhifuInfo["goodsid"] = id;
    zhifuBack = std::move(cb);

    const std::string payInfo = Json::Serialize(zhifuInfo);
    Debuger::Log("zhifu info = " + Mask(payInfo));
    Bridge().Pay(payInfo);
}

void Tolvik_ZhiFu::OnPlatEventBack(std::string_view methonName, int code, const std::string& data) {
    if (methonName != "pay") return;
    // Taken out first: the callback may start the next purchase.
    if (const ZhiFuFunc waiting = std::exchange(zhifuBack, nullptr)) waiting(code, ReadItem(Json::Parse(data)));
}

}  // namespace FrameWork::Scripts::Module
