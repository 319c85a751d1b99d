/*
 * Gives the update steps their common helpers: start-up events for analytics, questions to the
 * host platform, the reading of stored exceptions, and the loading screen during unpacking. The
 * failure and page reports both go out through Report.
 */
#include "content/update/Road.h"

#include <algorithm>

#include "content/downloads/BodyKind.h"
#include "content/update/CZip.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "core/framework/BaseBehaviour.h"
#include "core/util/Util.h"
#include "engine/base/Files.h"
#include "engine/net/WebRequest.h"
#include "platform/bridge/GameSDK.h"
#include "platform/sdk/VelmorSDKManager.h"
#include "platform/utils/Mask.h"

namespace Road {

using namespace Engine;
using Velmor::Manager::VelmorSDKManager;
using Velmor::Utility::Util;

void Report(std::string_view text) { BaseBehaviour::velmorsdkMgr()->SendEvent(VelmorSDKManager::startupEvent, text); }

void ReportFailure(const WebRequest& request) {
    Report(
        fmt::format("链接内容获取失败:{},reason:{}", SDK::Scripts::Utils::Mask(request.GetUrl()), request.GetError()));
}

bool ReportIfPage(std::string_view text) {
    constexpr int reportedLength = 400;
    if (!BodyKind::IsPageAnswer(text)) return false;
    // The length is capped by the text's own, so an answer of 90 characters is reported whole and
    // one of 5000 only by its first 400.
    Report("读到html页面:" + Util::GetSubString(text, std::min(reportedLength, Util::GetStringLen(text))));
    return true;
}

std::string AskHost(SDK::Scripts::Plat::platActionID action) {
    return SDK::Scripts::App::GameSDK::GamePlat().DoAction(action, "");
}

std::string ResourceHost() {
    return Deployment::Get(AppConst::IsOfficialServer() ? "resourceHostOverseas" : "resourceHostHome");
}

bool LacksRoom(const std::exception_ptr& fault) {
    try {
        // An exception_ptr does not reveal its type, so it is thrown again and sorted by the
        // handlers. A null pointer means no fault and gives false.
        if (fault) std::rethrow_exception(fault);
    } catch (const NoRoom&) {
        return true;
    } catch (...) {
        return false;
    }
    return false;
}

std::string What(const std::exception_ptr& fault) {
    try {
        if (fault) std::rethrow_exception(fault);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unknown fault";
    }
    return "";
}

void UnpackOnScreen(Velmor::Component::CZip& unpacker, const Delegate<void(const std::exception_ptr&)>& done) {
    const auto show = [](bool unpacking) {
        Util::ChangeProgressUpdateState(unpacking);
        Util::ShowLoadingText(unpacking);
        Util::SetIsRealLoadingBar(unpacking);
    };
    // Switched on before the job starts and off before `done` runs, so `done` can set up the
    // loading screen for the next step without having it undone.
    show(true);
    unpacker.DoUnzip([](float current, float total) { Util::UpdateLoadingProgress(current, total, false); },
                     [=](const std::exception_ptr& fault) {
                         show(false);
                         done(fault);
                     });
}

}  // namespace Road
