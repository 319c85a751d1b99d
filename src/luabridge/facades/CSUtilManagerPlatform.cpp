/*
 * Connects scripts to the game platform, the resource updater, the ping probe and the log viewer.
 * Platform actions are passed on to the current GamePlat, with a missing text sent as an empty
 * one.
 */
#include "content/ping/PingProbe.h"
#include "content/update/UpdateManager.h"
#include "core/config/AppConst.h"
#include "core/config/Deployment.h"
#include "engine/base/Text.h"
#include "engine/render/LogViewer.h"
#include "engine/scene/SceneObject.h"
#include "luabridge/facades/CSUtilManager.h"
#include "platform/bridge/BaseGamePlat.h"
#include "platform/bridge/GameSDK.h"

using namespace Engine;
using SDK::Scripts::App::GameSDK;

std::string CSUtilManager::DoPlatAction(SDK::Scripts::Plat::platActionID iD, OptionalText str) {
    return GameSDK::GamePlat().DoAction(iD, str.value_or(""));
}

std::string CSUtilManager::DoPlatActionStr(int iD, OptionalText str) {
    return GameSDK::GamePlat().DoActionStr(iD, str.value_or(""));
}

std::string CSUtilManager::GetSupportLoginTypes() { return Text::Join(GameSDK::GamePlat().GetLoginTypes(), "|"); }

bool CSUtilManager::isOpenGM() { return AppConst::GMMode; }

void CSUtilManager::CheckUpdateRes(Script::Table table, Script::Function luafunc, bool isContinue) {
    // Shared by all three paths below. Table and function are moved into the closure because a
    // download finishes after this call has returned. If either is missing, the version text is
    // not refreshed either.
    const Action completion = [table = std::move(table), luafunc = std::move(luafunc)] {
        if (!table || !luafunc) return;
        luafunc(table);
        updateMgr()->SetVersionText();
    };
    // Debug mode downloads nothing and reports completion at once, before this function returns.
    if (AppConst::DebugMode) return completion();
    StartCoroutine(isContinue ? updateMgr()->ContinueDownloadRes(completion)
                              : updateMgr()->StartDownloadRes(completion));
}

void CSUtilManager::GetPingProbe(Script::Function cb, OptionalText ip) {
    PingProbe::CreatePing(std::string(ip.value_or("")), std::move(cb));
}

// Without an address from the script, the deployment's pingAddress setting is used.
void CSUtilManager::GetPingProbe(Script::Function cb) { GetPingProbe(std::move(cb), Deployment::Get("pingAddress")); }

void CSUtilManager::CreateReporter() {
    if (const SceneObject* reporter = SceneObject::Find("Reporter")) reporter->RequireComponent<LogViewer>().Show();
}
