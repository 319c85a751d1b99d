/*
 * Plays the platform's side of the game's bridge on a desktop, with a guest account and fixed or
 * measured device values. Call picks a method by name and passes actions on to Act, which picks
 * them by number. Some results are returned at once as text, while others are sent to the object
 * and method that the caller named, and the call then returns an empty text. Logins and the
 * setting actions leave state behind that later queries report.
 */
#include "player/DesktopHost.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/base/Clock.h"
#include "engine/base/Device.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Md5.h"
#include "engine/base/Text.h"
#include "platform/bridge/platActionID.h"
#include "platform/utils/Util.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;
using enum SDK::Scripts::Plat::platActionID;
using SDK::Scripts::Plat::platActionID;

namespace {

// Serves both as the envelope's code for logins and payments and as "ret" in the data.
constexpr int success = 1;
// A fixed figure that MemoryInfo reports without measuring: 128 * 1024 makes 131072 MB.
constexpr int storageMegabytes = 128 * 1024;
constexpr int gameMegabytes = 512;

/// Each data folder counts as a device of its own.
std::string DeviceId() { return Md5::Hex(Device::Current().persistentDataPath).substr(0, 16); }

// Parses the request anew for each member, so an event that echoes three of them parses it three
// times.
std::string MemberOf(std::string_view request, std::string_view key) {
    return Util::JsonData<std::string>(Json::Parse(request), key);
}

std::string MemoryInfo() {
    const int memory = Device::Current().systemMemory;
    // Only the total comes from the device. Half of it is given as available, so 8192 is reported
    // with 4096, and the other two are the constants above.
    return Json::Serialize({{"totalRunMemory", memory},
                            {"availMemory", memory / 2},
                            {"runMemory", gameMegabytes},
                            {"totalMemory", storageMegabytes}});
}

std::string Receipt(std::string_view order) {
    JsonValue receipt = Json::Parse(order);
    // Checked first, since members can be set by name only in an object.
    if (!receipt.is_object()) throw Error("the order is no JSON object");
    // The order goes back with its own members, and these two are added or overwritten. The
    // envelope around the receipt carries its own code.
    receipt["errorCode"] = 0;
    receipt["errorMsg"] = "";
    return Json::Serialize(receipt);
}

// An answer sent under the method name "action". The id travels as the envelope's error code,
// which is how the receiver can tell events apart, and the data as its text.
struct Event {
    platActionID id;
    JsonValue data;
};

/// What follows an action that is answered later.
std::optional<Event> EventAfter(platActionID action, std::string_view request) {
    // The id of the event differs from that of the action, so each case names both. Each event
    // listed here reports success.
    switch (action) {
        case action_CreateAdvert:
            // The request's values come back under other names: "appAdTypes" as "adType" and
            // "appExtra" as "callbackExtra".
            return Event{event_CreateAdvert,
                         {{"placementId", MemberOf(request, "placementId")},
                          {"ret", success},
                          {"adType", MemberOf(request, "appAdTypes")},
                          {"callbackExtra", MemberOf(request, "appExtra")}}};
        case action_ShowAdvert:
            return Event{event_ShowAdvert, {{"placementId", MemberOf(request, "placementId")}, {"ret", success}}};
        case action_XWBind: return Event{eventPlatXWBind, {{"ret", success}, {"wxAppId", "desktop"}}};
        case actionGameShare: return Event{eventPlatShareNotify, {{"ret", success}}};
        case actionBindFaceBook: return Event{eventBindFaceBook, {{"ret", success}}};
        case actionFaceBookFriends:
            return Event{eventFaceBookFriends, {{"ret", success}, {"friends", JsonValue::array()}}};
        case ationFaceBookInviteFriend: return Event{eventInviteFaceBook, {{"ret", success}}};
        case actionAccessToken: return Event{eventBindFaceBookOverdue, {{"ret", success}, {"overdue", false}}};
        // Act falls back on this method for what it does not handle itself, so an unknown action
        // ends here without an event or an error.
        default: return std::nullopt;
    }
}

/// The device, its memory, the free memory and the app's own, joined by "-".
std::string MemoryFigures() {
    constexpr long megabyte = 1 << 20;
    const long page = ::sysconf(_SC_PAGESIZE);
    // The second field of statm is the resident memory in pages. With pages of 4096 bytes, 25600
    // of them come out as 100 MB.
    const long resident = Text::ParseOr<long>(At(Text::Split(Files::Read("/proc/self/statm"), ' '), 1));
    // Multiplies before dividing, because a page is smaller than a megabyte and dividing it first
    // would give 0.
    return fmt::format("desktop-{}MB-{}MB-{}MB", ::sysconf(_SC_PHYS_PAGES) * page / megabyte,
                       ::sysconf(_SC_AVPHYS_PAGES) * page / megabyte, resident * page / megabyte);
}

}  // namespace

std::string DesktopHost::Envelope(std::string_view methodName, int code, std::string_view data) {
    // The data is a string within the JSON even when it is JSON itself, so the receiver has to
    // parse it a second time. The code is sent as text too.
    return Json::Serialize(
        {{"methodName", methodName}, {"callbackId", 0}, {"data", data}, {"errorCode", std::to_string(code)}});
}

void DesktopHost::Receiver::Answer(std::string_view methodName, int code, std::string_view data) const {
    Send(object, method, Envelope(methodName, code, data));
}

std::string DesktopHost::Call(const std::string& method, const std::vector<Argument>& arguments) {
    // Answered before the arguments are looked at, since the other methods need a receiver in the
    // first two.
    if (method == "getMemoryInfo") return MemoryFigures();

    // std::get throws when the argument holds another type than the one asked for.
    const auto textAt = [&](int index) { return std::get<std::string>(At(arguments, index)); };
    const Receiver receiver{textAt(0), textAt(1)};
    // An action has its number and its text after the receiver, whereas a payment has its order in
    // the third place.
    if (method == "action") return Act(receiver, std::get<int>(At(arguments, 2)), textAt(3));

    // Both methods log in the same guest. The answer bears the name of the method that was called.
    if (method == "login" || method == "switchAccount")
        receiver.Answer(method, success, LogIn());
    else if (method == "pay")
        receiver.Answer(method, success, Receipt(textAt(2)));
    else
        throw Error("the host has no method \"{}\"", method);
    // The result has already gone to the receiver.
    return "";
}

std::string DesktopHost::Act(const Receiver& receiver, int id, const std::string& text) {
    // The number may match no enumerator, in which case the default branch takes it.
    const auto action = static_cast<platActionID>(id);
    switch (action) {
        case actionGetVersionName:
        // Both queries return what action_SetGameVersion stored last.
        case actionGetGameVer: return gameVersion;
        case actionGetImei: return DeviceId();
        case actionGetChannelId: return channel;
        case actionConnectStatus: return Device::Current().reachability == Reachability::NotReachable ? "0" : "1";
        case actionMobileOS: return "Linux";
        case actionLangugang: return "English";
        case actionGet_WebCommomUrlStr: return CommonQuery();
        case actionMemoryInfo: return MemoryInfo();
        case actionQueryPhoneType: return model;
        case actionPackage: return R"({"installed":false})";
        case action_Plat_Login_Type: return R"({"loginsdk":["guest_88"]})";
        case action_GetAdvertType: return "{}";
        case action_SreenSize: return "0";

        // The stored id shows up again in CommonQuery.
        case action_SetGameId: gameId = MemberOf(text, "gameId"); break;
        case action_SetGameVersion: gameVersion = MemberOf(text, "gameVersion"); break;
        // Answered under the name "login", so it reaches the receiver in the same form as a call
        // of that method.
        case actionNewLoginByYSDK: receiver.Answer("login", success, LogIn()); break;
        // An empty token is what marks the user as logged out in CommonQuery.
        case actionLogOut: token.clear(); break;
        default:
            // The condition holds only when the action has an event. The event's id takes the
            // place of the success code here.
            if (const auto event = EventAfter(action, text))
                receiver.Answer("action", static_cast<int>(event->id), Json::Serialize(event->data));
    }
    return "";
}

std::string DesktopHost::LogIn() {
    // Whole seconds, cut down from milliseconds: 1999 becomes 1.
    loginTime = Clock::UnixMilliseconds() / 1000;
    // The counter keeps the tokens of two logins within the same second apart.
    token = Md5::Hex(fmt::format("{}/{}/{}", DeviceId(), loginTime, ++logins));
    // The user and the password stay the same from one login to the next in the same data folder,
    // while the token, and the key derived from it, change each time.
    return Json::Serialize({{"ret", success},
                            {"userId", guestId},
                            {"username", fmt::format("guest{}", guestId)},
                            {"password", Md5::Hex("password/" + DeviceId())},
                            {"token", token},
                            {"key", Md5::Hex("key/" + token)},
                            {"time", loginTime},
                            {"accountName", "Guest"},
                            {"gender", "F"},
                            {"icon", 1},
                            {"iconUrl", ""},
                            {"platCoin", 0}});
}

std::string DesktopHost::CommonQuery() const {
    // The user's id is 0 without a token, so before a login and after a logout. The fifth index
    // appears twice because the device id fills both "imei" and "zaid".
    return fmt::format("userId={0}&gameId={1}&gameVersion={2}&channel={3}&mfr={4}&imei={5}&zaid={5}&token={6}&time={7}",
                       token.empty() ? 0 : guestId, gameId, gameVersion, channel, maker, DeviceId(), token, loginTime);
}
