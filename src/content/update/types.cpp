/*
 * Registers the update classes with the engine's type table, pairing each C++ member with the name
 * by which scripts reach it. The members are bound by pointer, so scripts work on the same state
 * that the C++ update steps read and write. The function only describes types; it runs no update
 * step itself.
 */
#include <list>

#include "content/update/CZip.h"
#include "content/update/ExtractManager.h"
#include "content/update/UpdateManager.h"
#include "engine/base/Lasting.h"
#include "engine/types/Describer.h"

using namespace Engine;
using namespace Velmor::Manager;

// The quoted names are what a lookup uses. Renaming a C++ member needs only its pointer changed
// here, while changing a quoted name breaks the scripts that use it.
void DescribeUpdateTypes(Types& types) {
    types.Component<Velmor::Component::CZip>("Velmor.Component.CZip").Unlisted();

    // New hands out a pointer into a lasting list. A std::list never moves its elements as it
    // grows, so earlier pointers stay valid when more managers are made; a vector could move them.
    // Each call adds another manager, and nothing here removes one.
    types
        .Class<ExtractManager, BaseManager>("Velmor.Manager.ExtractManager")
        // Its routines outlive a script's reference, so it lasts as the registered one does.
        .Static<[] { return &Lasting<std::list<ExtractManager>>().emplace_back(); }>("New")
        .Method<&ExtractManager::ReadPackageVersion>("ReadPackageVersion")
        .Method<&ExtractManager::IsResNeedExtract>("IsResNeedExtract")
        .Method<&ExtractManager::OnResExtract>("OnResExtract");

    // No New is registered here, unlike for ExtractManager, so this table gives scripts no way to
    // make a second UpdateManager. Steps such as CalculateRes, InstallPatches, ForgetFile and
    // RecordPackageFile are not listed either and are left to C++ callers. The three digest maps
    // are filled by GetDownloadRes, and updateFiles and updateResCount by CalculateRes, so a
    // script that reads them before DownloadFilesAndHandle has finished may see them empty or out
    // of date.
    types.Class<UpdateManager, BaseManager>("Velmor.Manager.UpdateManager")
        .Method<&UpdateManager::GetLocalVerInfo>("GetLocalVerInfo")
        .Method<&UpdateManager::GetRemoteVerInfo>("GetRemoteVerInfo")
        .Method<&UpdateManager::GetRemoteMinVerInfo>("GetRemoteMinVerInfo")
        .Method<&UpdateManager::GetRemoteMaxVerInfo>("GetRemoteMaxVerInfo")
        .Method<&UpdateManager::ReadLocalAndRemoteVersion>("ReadLocalAndRemoteVersion")
        .Method<&UpdateManager::NeedUpdatePatchZip>("NeedUpdatePatchZip")
        .Method<&UpdateManager::OnResUpdate>("OnResUpdate")
        .Method<&UpdateManager::DownloadFilesAndHandle>("DownloadFilesAndHandle")
        .Method<&UpdateManager::ContinueDownloadFile>("ContinueDownloadFile")
        .Method<&UpdateManager::StartDownloadRes>("StartDownloadRes")
        .Method<&UpdateManager::SetVersionText>("SetVersionText")
        .Method<&UpdateManager::ContinueDownloadRes>("ContinueDownloadRes")
        .Method<&UpdateManager::CheckInnerFileContain>("CheckInnerFileContain")
        .Method<&UpdateManager::CheckLocalFileContain>("CheckLocalFileContain")
        .Method<&UpdateManager::IsAssetBundleNeedUpdate>("IsAssetBundleNeedUpdate")
        .Method<&UpdateManager::CheckSaveFile>("CheckSaveFile")
        .Method<&UpdateManager::DownloadFileWithoutCheck>("DownloadFileWithoutCheck", nullptr)
        .Method<&UpdateManager::DownloadFile>("DownloadFile")
        .Method<&UpdateManager::SetGMConfig>("SetGMConfig")
        .Field<&UpdateManager::interFileNameAndMD5>("interFileNameAndMD5")
        .Field<&UpdateManager::localFileNameAndMD5>("localFileNameAndMD5")
        .Field<&UpdateManager::remoteFileNameAndMD5>("remoteFileNameAndMD5")
        .Field<&UpdateManager::reLoadUrlCount>("reLoadUrlCount")
        .Field<&UpdateManager::updateFiles>("updateFiles")
        .Field<&UpdateManager::localVerInfo>("localVerInfo")
        .Field<&UpdateManager::remoteMinVerInfo>("remoteMinVerInfo")
        .Field<&UpdateManager::remoteMaxVerInfo>("remoteMaxVerInfo")
        .Field<&UpdateManager::remoteVerInfo>("remoteVerInfo")
        .Field<&UpdateManager::localPatchVer>("localPatchVer")
        .Field<&UpdateManager::remoteVerText>("remoteVerText")
        .Field<&UpdateManager::isNewestVersion>("isNewestVersion")
        .Field<&UpdateManager::maxMainVersion>("maxMainVersion")
        .Field<&UpdateManager::maxPrimaryVersion>("maxPrimaryVersion")
        .Field<&UpdateManager::BeginCheckTime>("BeginCheckTime")
        .Field<&UpdateManager::bIsCheckHttp>("bIsCheckHttp")
        .Field<&UpdateManager::bResUpdateOK>("bResUpdateOK")
        .Field<&UpdateManager::bIsContinueUpdateRes>("bIsContinueUpdateRes")
        .Field<&UpdateManager::completeCount>("completeCount")
        .Field<&UpdateManager::updateResCount>("updateResCount");
}
