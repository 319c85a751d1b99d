#include "services/RedPacketService.h"

#include <ranges>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "services/PlatformReplies.h"
#include "services/WebServer.h"

namespace Services {

using namespace Engine;
using namespace PlatformReplies;

void RedPacketService::AddRoutes(WebServer& web) {
    const auto route = [&](const char* path, Reply (Account::*operation)(const Fields&)) {
        web.Route(path, [this, operation](const Request& request) {
            if (!IsLoggedIn(request)) return Refusal(notLoggedIn);
            const std::lock_guard lock(mutex);
            return (accounts[request.query.Get("userId")].*operation)(request.query);
        });
    };
    route("/redpack/generate", &Account::Generate);
    route("/redpack/receive", &Account::Receive);
    route("/redpack/extract", &Account::Extract);
    route("/redpack/extractRecord", &Account::Records);
    web.Route("/micro/wx/bandQuery",
              [](const Request& request) { return IsLoggedIn(request) ? Success(nullptr) : Refusal(notLoggedIn); });
}

Json RedPacketService::Summary(const Request& request) {
    const std::lock_guard lock(mutex);
    return accounts[request.query.Get("userId")].Summary();
}

Json RedPacketService::Account::Summary() const {
    return {{"userMoney", Text::FromDouble(balance)}, {"drawMoney", Text::FromDouble(received)}};
}

Reply RedPacketService::Account::Generate(const Fields& query) {
    const std::string key = fmt::format("{}-{}", query.Get("sceneId"), ++generated);
    unopened.insert(key);
    return Success({{"redKey", key}, {"redMoney", packetAmount}});
}

Reply RedPacketService::Account::Receive(const Fields& query) {
    if (!unopened.erase(query.Get("redKey"))) return Refusal("no such packet");
    balance += packetAmount;
    received += packetAmount;
    return Success(Summary());
}

Reply RedPacketService::Account::Extract(const Fields& query) {
    const auto amount = Text::ParseOr<double>(query.Get("extMoney"));
    if (query.Get("extractKey").empty()) return Refusal("no key");
    if (!(amount > 0 && amount <= balance)) return Refusal("wrong amount");

    const Date now = Clock::UtcDate();
    balance -= amount;
    cashOuts.push_back({amount, fmt::format("{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month, now.day, now.hour,
                                            now.minute, now.second)});
    Json data = Summary();
    data["isExt"] = 1;
    return Success(data);
}

Reply RedPacketService::Account::Records(const Fields& query) {
    const auto limit = Text::ParseOr<std::uint32_t>(query.Get("limitCount"), UINT32_MAX);
    Json newestFirst = Json::array();
    for (const auto& [amount, time] : cashOuts | std::views::reverse | std::views::take(limit))
        newestFirst.push_back({{"extAmount", static_cast<int>(amount)}, {"createTime", time}});
    return Success(newestFirst);
}

}  // namespace Services
