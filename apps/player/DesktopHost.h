#pragma once

#include <cstdint>

#include "engine/host/Host.h"

/// Stands in for the phone's side of the platform. There is one guest, whose every login, payment, advert and share
/// goes well; those answers come as envelopes in the next frame. Main thread only.
class DesktopHost : public Engine::Host {
public:
    static constexpr int guestId = 10001;
    static constexpr const char* channel = "desktop";
    static constexpr const char* model = "Desktop";
    static constexpr const char* maker = "Tessary";

    /// The message that answers a call of `methodName`. For "action", the code is an event's id.
    static std::string Envelope(std::string_view methodName, int code, std::string_view data);

    std::string Call(const std::string& method, const std::vector<Argument>& arguments) override;

    /// Made anew by each login; empty while nobody is logged in.
    const std::string& Token() const { return token; }

private:
    /// The scene object and its method that a call names for its answer.
    struct Receiver {
        void Answer(std::string_view methodName, int code, std::string_view data) const;

        std::string object;
        std::string method;
    };

    std::string Act(const Receiver& receiver, int id, const std::string& text);
    std::string LogIn();
    std::string CommonQuery() const;

    std::string gameId;
    std::string gameVersion;
    std::string token;
    std::int64_t loginTime = 0;
    int logins = 0;
};
