#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Delegate.h"
#include "platform/modules/BaseModule.h"
#include "platform/utils/Json.h"

namespace FrameWork::Scripts::Module {

/// Cash red packets: creating and opening them, and cashing the balance out to a bound account. It is closed until a
/// web login succeeds. It is not among the modules that the game makes.
class Tolvik_Redpack : public SDK::Scripts::Module::BaseModule {
public:
    using JsonValue = SDK::Scripts::Utils::JsonValue;

    struct RedPackTxCfg {
        RedPackTxCfg() = default;
        explicit RedPackTxCfg(double amountLimitPer) : amountLimitPer(amountLimitPer), scaling(1), timesLimitPer(1) {}

        double amountLimitPer = 0;
        double scaling = 0;
        int timesLimitPer = 0;
        std::vector<std::shared_ptr<const JsonValue>> moneyCfg;
        int continueDays = 0;
    };

    struct MyRedPackInfo {
        MyRedPackInfo() = default;
        MyRedPackInfo(double allotTotal, int txCountinueDays)
            : allotTotal(allotTotal), txCountinueDays(txCountinueDays) {}

        double balance = 0;
        double allotTotal = 0;
        int txCountinueDays = 0;  ///< Days in a row with a cash-out.
        int continueDays = 0;
        int timesPer = 0;       ///< Cash-outs a day.
        double dayTxMoney = 0;  ///< The amount cashed out a day.
        RedPackTxCfg txCfg;
    };

    struct RedPackBackInfo {
        bool ret = false;
        std::string redKey;
        double amount = 0;
        std::string errMsg;
    };

    struct RedPackTXRecord {
        int extAmount = 0;
        std::string txTime = "0-0-0 0:0:0";
    };

    using Records = std::optional<std::vector<RedPackTXRecord>>;
    using DelegateBack = Engine::Delegate<void(const RedPackBackInfo&)>;
    using DelegateRecordBack = Engine::Delegate<void(bool ok, const std::string& message, Records records)>;

    // The types of cash-out, by the binding that each needs.
    static constexpr int toWeChat = 0;
    static constexpr int toOfficialAccount = 1;

    void OnInit() override;
    void OnPlatEventBack(std::string_view methonName, int code, const std::string& data) override;
    void OnLoginGameWebBack(bool ok, const JsonValue& data);

    void CreateRedPacket(const std::string& sceneKey, DelegateBack callback, bool isOpen, bool isDraw);
    void ReceiveRedPacket(const std::string& redKey, DelegateBack callback);

    /// Without the binding that its type needs, the request asks for it and waits, in place of any that did.
    void ExtractRedPacket(double amount, DelegateBack callback, const std::string& extractDesc, int type);

    /// A limit of 0 or less is none. Until a cash-out succeeds, the first answer is the answer.
    void ReqXianJinRecord(DelegateRecordBack callback, int limitDay, int limitCount);

    bool ShowRedpack() const { return _showRedpack; }
    MyRedPackInfo GetRedPackInfo() const { return _myRedPackInfo; }
    double GetCurrentRedCount() const { return _currentRedCount; }
    void SetCurrentRedCount(double amount) { _currentRedCount = amount; }

    void UpdateMyRedPack(double balance, double total);
    void UpdateMyMoney(double balance) { _myRedPackInfo.balance = balance; }
    void UpdateContinueDays(int days) { _myRedPackInfo.continueDays = days; }
    void UpdateTXCountByDay(int count) { _myRedPackInfo.timesPer = count; }
    void UpdateTXMoneyByDay(double amount) { _myRedPackInfo.dayTxMoney = amount; }
    void UpdateTXContinueDays(int days) { _myRedPackInfo.txCountinueDays = days; }

    // The module keeps neither list.
    void UpdateExtScope(const JsonValue& /*list*/) {}
    void UpdateXianJinLimit(const JsonValue& /*list*/) {}

private:
    struct TXCache {
        double amount;
        DelegateBack callback;
        std::string extractDesc;
        int type;
    };

    void UpdateUserRedPackInfo(const JsonValue& data);

    /// Whether the request may go out now. Otherwise it has been refused, or waits in `_txCache`.
    bool CheckBinding(const TXCache& request);
    void SendCashOut(const TXCache& request);
    void BindGZH();
    void ExtractRedPacketByCache();
    void FailWaitingCashOut(const char* reason);

    std::optional<TXCache> _txCache;  ///< Only while it waits for a binding, so that it is never paid twice.
    std::string _wxAppId;
    MyRedPackInfo _myRedPackInfo;
    bool _showRedpack = false;
    double _currentRedCount = 0;  ///< The amount of the packet last created.
    Records _recordCachae;
    bool _hadTX = false;
};

}  // namespace FrameWork::Scripts::Module
