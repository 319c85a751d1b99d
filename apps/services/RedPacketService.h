#pragma once

#include <mutex>
#include <set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "services/Http.h"

namespace Services {

class WebServer;

/// Keeps each player's red packets, balance and cash-outs. Every player has the official account bound.
/// Safe on any thread.
class RedPacketService {
public:
    static constexpr double packetAmount = 2.5;

    /// The service must outlive `web`.
    void AddRoutes(WebServer& web);

    /// The state of the request's player, as the web login tells it.
    nlohmann::ordered_json Summary(const Request& request);

private:
    struct CashOut {
        double amount;
        std::string time;
    };

    struct Account {
        nlohmann::ordered_json Summary() const;

        Reply Generate(const Fields& query);
        Reply Receive(const Fields& query);
        Reply Extract(const Fields& query);
        Reply Records(const Fields& query);

        double balance = 0;
        double received = 0;
        int generated = 0;
        std::set<std::string> unopened;
        std::vector<CashOut> cashOuts;
    };

    std::mutex mutex;
    std::map<std::string, Account> accounts;  ///< By user id.
};

}  // namespace Services
