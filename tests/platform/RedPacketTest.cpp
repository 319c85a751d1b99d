/*
 * Takes red packets from login to cash-out against the local services and the desktop host. A test
 * starts an operation with `note` as its callback, `Await` steps the loop until the answer is
 * there and takes it out, and the test compares it as one flat string. Where money is needed
 * `Earn` must come first, and it leaves a balance of 2.5. The recorded web requests and host
 * actions then show what really left the game.
 */
#include <nlohmann/json.hpp>

#include "PlatformTest.h"
#include "engine/base/Lasting.h"
#include "engine/base/Preferences.h"
#include "platform/modules/Tolvik_Redpack.h"

using namespace Engine;
using namespace testing;
using FrameWork::Scripts::Module::Tolvik_Redpack;
using Services::Fault;

namespace {

struct RedPackets : PlatformTest {
    RedPackets() { packets.OnInit(); }

    // Empties `answer` as it reads it, or `note` would take the next callback for a second answer.
    // On a timeout the test has already failed and the result is an empty string.
    std::string Await() {
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return std::exchange(answer, std::nullopt).value_or("");
    }

    /// Logs in, and opens one packet.
    void Earn() {
        StartAndLogIn();
        packets.CreateRedPacket("a&b#", note, true, false);
        ASSERT_EQ(Await(), "true||a&b#-1|2.5");
        packets.ReceiveRedPacket("a&b#-1", note);
        ASSERT_EQ(Await(), "true||a&b#-1|2.5");
    }

    // The exact comparison leaves the cash-outs themselves, without longer paths that the lookup
    // may also return.
    std::vector<Services::Request> CashOuts() const {
        auto requests = services.web.Requests("/redpack/extract");
        std::erase_if(requests, [](const auto& request) { return request.path != "/redpack/extract"; });
        return requests;
    }

    Tolvik_Redpack& packets = Lasting<Tolvik_Redpack>();
    std::optional<std::string> answer;
    // Joins result, message, packet key and amount, so a success without a message reads
    // `true||a&b#-1|2.5`.
    const Tolvik_Redpack::DelegateBack note = [this](const Tolvik_Redpack::RedPackBackInfo& info) {
        EXPECT_FALSE(answer) << "answered twice";
        answer = fmt::format("{}|{}|{}|{}", info.ret, info.errMsg, info.redKey, info.amount);
    };
};

TEST_F(RedPackets, WhatCannotSucceedIsRefusedWithItsReason) {
    packets.CreateRedPacket("s", note, true, true);
    EXPECT_EQ(Await(), "false|业务没有开启||0");
    packets.ReceiveRedPacket("k", note);
    EXPECT_EQ(Await(), "false|业务未开启|k|0");

    Earn();
    // The scene `a&b#` would break the query if sent raw: `&` must become %26 and `#` must become
    // %23.
    EXPECT_THAT(services.web.Requests("/generate").at(0).target,
                EndsWith("&sceneId=a%26b%23&isOpen=True&isDraw=False"));
    packets.ReceiveRedPacket("a&b#-1", note);
    EXPECT_EQ(Await(), "false|no such packet|a&b#-1|0");
    // With a balance of 2.5, the 0 is refused as too small and the 3 as too large. The 1 could be
    // paid, but its type 2 is not supported. The last check of the test shows that none of them
    // reached the service.
    for (const auto& [amount, type, reason] :
         {std::tuple{0., 0, "金额不能小于0"}, {3., 0, "余额不足"}, {1., 2, "不支持的提现方式"}}) {
        packets.ExtractRedPacket(amount, note, "", type);
        EXPECT_EQ(Await(), fmt::format("false|{}||0", reason));
    }
    services.web.AddFault({.kind = Fault::Status});
    packets.CreateRedPacket("s", note, true, true);
    EXPECT_EQ(Await(), "false|请求创建红包失败||0");
    EXPECT_THAT(CashOuts(), IsEmpty());
}

TEST_F(RedPackets, ACashOutWaitsForItsBindingAndIsPaidOnce) {
    Earn();
    packets.ExtractRedPacket(1, note, "tea & cake", Tolvik_Redpack::toWeChat);
    EXPECT_EQ(Await(), "true|||0");
    packets.ExtractRedPacket(0.5, note, "", Tolvik_Redpack::toWeChat);
    EXPECT_EQ(Await(), "true|||0");
    // Both cash-outs are settled by now, so this second binding may replace the stored id but must
    // not pay again. The extra second gives a wrong payment time to show.
    Deliver("action", 135, R"({"ret":1,"wxAppId":"later"})");
    StepSeconds(1);

    // The second cash-out reuses the binding of the first, so the host is asked once, and 2.5 - 1
    // - 0.5 leaves 1.
    EXPECT_EQ(host->Actions(93).size(), 1);
    EXPECT_EQ(Preferences::GetString("wxbind"), "later");
    EXPECT_EQ(packets.GetRedPackInfo().balance, 1);
    const auto key = Eval<std::string>("login.key");
    ASSERT_EQ(CashOuts().size(), 2);
    EXPECT_THAT(CashOuts()[0].target,
                EndsWith(fmt::format("&extractKey={}&extractTime={}&wxAppId=desktop&extMoney=1&extractType=0"
                                     "&extractDesc=tea%20%26%20cake",
                                     key, GameSDK::GamePlat().Time)));
    // The key is part of the cash-out's request target, so logging that target unmasked would fail
    // here.
    ExpectKeptSecret(key);
    ExpectKeptSecret(desktop->Token());
}

TEST_F(RedPackets, AFailedBindingEndsTheCashOutForGood) {
    Earn();
    host->answers[93] = "";
    packets.ExtractRedPacket(1, note, "", Tolvik_Redpack::toWeChat);
    Deliver("action", 135, R"({"ret":0})");
    EXPECT_EQ(Await(), "false|绑定微信失败||0");

    services.web.AddFault({.kind = Fault::ReplaceBody, .path = "/bandQuery", .nth = 1, .body = R"({"ret":0})"});
    packets.ExtractRedPacket(1, note, "", Tolvik_Redpack::toOfficialAccount);
    EXPECT_EQ(Await(), "false|没有绑定公众号||0");
    // A binding that succeeds late must not revive either of the two cash-outs that were already
    // answered with a failure.
    Deliver("action", 135, R"({"ret":1,"wxAppId":"w"})");
    StepSeconds(1);
    EXPECT_THAT(CashOuts(), IsEmpty());
}

TEST_F(RedPackets, RecordsAreCachedUntilACashOutSucceeds) {
    Earn();
    // Shares `answer` with `note`, so an earlier answer has to be taken before this is called. An
    // empty list gives plain "records".
    const auto amounts = [&] {
        packets.ReqXianJinRecord(
            [&](bool ok, const std::string&, const Tolvik_Redpack::Records& records) {
                answer = ok ? "records" : "failed";
                for (const auto& record : records.value()) *answer += " " + std::to_string(record.extAmount);
            },
            0, 5);
        return Await();
    };
    EXPECT_EQ(amounts(), "records");
    EXPECT_EQ(amounts(), "records");
    EXPECT_EQ(services.web.Requests("/extractRecord").size(), 1);

    packets.ExtractRedPacket(2, note, "", Tolvik_Redpack::toOfficialAccount);
    EXPECT_EQ(Await(), "true|||0");
    EXPECT_EQ(Preferences::GetString("wxbindgzs"), "true");
    // The new record can be seen only if the successful cash-out dropped the cached empty list.
    EXPECT_EQ(amounts(), "records 2");
}

TEST_F(RedPackets, TheWebLoginTellsTheRules) {
    // The 4 stays in `txCountinueDays`, while the reply's 3 goes to `txCfg.continueDays`; the two
    // must not overwrite each other.
    packets.UpdateTXContinueDays(4);
    packets.OnLoginGameWebBack(true, SDK::Scripts::Utils::Json::Parse(R"({"userMoney":"1.5","drawMoney":9,"timesPer":2,
        "amountPer":"30","extractDay":-1,"continueDays":3,"scaling":0.5,"moneyCfg":[1,{"a":2}]})"));
    const auto info = packets.GetRedPackInfo();
    EXPECT_THAT((std::tuple{info.balance, info.allotTotal, info.timesPer, info.dayTxMoney, info.txCountinueDays}),
                FieldsAre(1.5, 9, 2, 30, 4));
    EXPECT_THAT(
        (std::tuple{info.txCfg.scaling, info.txCfg.timesLimitPer, info.txCfg.continueDays, info.txCfg.moneyCfg}),
        FieldsAre(0.5, 0, 3, SizeIs(2)));
}

}  // namespace
