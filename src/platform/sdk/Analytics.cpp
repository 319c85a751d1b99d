#include "core/config/AppConst.h"
#include "engine/base/Text.h"
#include "platform/modules/Tolvik_Report.h"
#include "platform/sdk/Shorthands.h"
#include "platform/utils/Timer.h"

using namespace Engine;
using namespace SDK::Scripts::Utils;
using namespace Velmor::Manager::Sdk;
using FrameWork::Scripts::Module::Tolvik_Report;

namespace Velmor::Manager {
namespace {

constexpr int gameReportEvent = 20001;

}  // namespace

std::string VelmorSDKManager::Prefixed(std::string_view text) const {
    return fmt::format("{}|{}|{}|{}", gameVersion, phoneType, phoneBrand, text);
}

void VelmorSDKManager::SendEvent(int eventId, std::string_view text) const {
    Module<Tolvik_Report>().SendEvent(eventId, Prefixed(text));
    if (AppConst::serverType == ServerType::ForeignNet)
        Ask(platActionID::ationGoToThirdAppAF,
            fmt::format(R"({{"eventName":"{}","data":[{{"eventParamName":{}}}]}})", eventId, Text::QuoteJson(text)));
}

void VelmorSDKManager::SendEvent(int eventId, const EventData& data) const {
    Log::Info("=======上报数据====eventId= {}==data= {}", eventId, Mask(data.description));
    Module<Tolvik_Report>().SendEvent(eventId, data.items ? Tolvik_Report::Data(*data.items) : Tolvik_Report::Data());
}

void VelmorSDKManager::SendCustomEvent(const std::string& module, const std::string& eventName, int step) const {
    Module<Tolvik_Report>().SendCustomEvent(module, eventName, step);
}

void VelmorSDKManager::InsertReportArray(int id, const std::string& data) {
    if (isInitVelmorSDK)
        SendEvent(gameReportEvent, Prefixed(data));
    else
        reportArray.insert_or_assign(id, data);
}

void VelmorSDKManager::reportGame() const {
    for (const auto& [id, data] : reportArray)
        if (!data.empty()) SendEvent(gameReportEvent, Prefixed(data));
}

void VelmorSDKManager::SetReportTimer() const { Module<Tolvik_Report>().SetReportTime(Timer::GetTimeStamp(false)); }

void VelmorSDKManager::ClearReportTimer() const { Module<Tolvik_Report>().SetReportTime(0); }

}  // namespace Velmor::Manager
