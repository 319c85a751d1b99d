// A message from the host, and the login answer that one may carry.

#include "platform/bridge/GameSDK.h"
#include "support/Fuzz.h"

void Fuzz::Read(const std::string& bytes) {
    using SDK::Scripts::App::GameSDK;
    GameSDK::ModuleMgr();  // The modules listen to the events.
    Attempt([&] { GameSDK::GamePlat().OnCallBack(bytes); });
    GameSDK::GamePlat().ParseLoginMsg(bytes);
}
