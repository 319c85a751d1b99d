#pragma once

#include "engine/base/Delegate.h"
#include "platform/modules/BaseModule.h"
#include "platform/utils/Json.h"

namespace FrameWork::Scripts::Module {

/// What the host tells of a payment.
struct ItemInfo {
    explicit ItemInfo(int itemId = 0) : id(itemId) {}

    int id;
    int count = 0;
    float price = 0;
    std::string desc;
    std::string name;
    int errorCode = 0;
    std::string extra;
    std::string errorMsg;
};

/// Pays through the host.
class Tolvik_ZhiFu : public SDK::Scripts::Module::BaseModule {
public:
    enum class CallBackCode { BACK_FAILED = 0, BACK_SUCCESS = 1, BACK_CANCLE = 2 };

    using ZhiFuFunc = Engine::Delegate<void(int code, ItemInfo info)>;

    /// `zhifuInfo` is an object of further members, or null. `cb` gets the next answer, in place of any that waits.
    void Pay(int id, int count, const std::string& desc, const std::string& name, float price,
             SDK::Scripts::Utils::JsonValue zhifuInfo, ZhiFuFunc cb);

    void OnPlatEventBack(std::string_view methonName, int code, const std::string& data) override;

private:
    ZhiFuFunc zhifuBack;
};

}  // namespace FrameWork::Scripts::Module
