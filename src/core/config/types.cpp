/*
 * Registers the configuration types with the engine's type table under their names.
 * DescribeConfigTypes is the one entry point: it runs the three helpers, enums first, then the
 * pack rules, then the settings asset that holds lists of them, and ends with AppConst. Each name
 * is a text beside a C++ pointer or value, and the compiler does not check that the two agree, so
 * a renamed or added member needs its line here changed by hand.
 */
#include "core/config/AppConst.h"
#include "core/config/GameSettings.h"
#include "engine/types/Describer.h"

using namespace Engine;
using namespace Velmor::Manager;

namespace {

// AppState and TextureSize lie in the global namespace and are registered bare; the other three
// carry their namespace with dots, Velmor::Manager as "Velmor.Manager.".
void DescribeEnums(Types& types) {
    types.Enum<AppState>(
        "AppState", {{"None", AppState::None}, {"IsPlaying", AppState::IsPlaying}, {"Exiting", AppState::Exiting}});
    types.Enum<DomainType>("Velmor.Manager.DomainType", {{"domain_Marrin", DomainType::domain_Marrin},
                                                         {"domain_Pellux", DomainType::domain_Pellux}});
    // ResetAppConst casts a number to this enum and takes ForeignNet as the upper end, so a kind
    // added after it needs that bound moved as well as an entry here.
    types.Enum<ServerType>(
        "Velmor.Manager.ServerType",
        {{"Develop", ServerType::Develop}, {"InterNet", ServerType::InterNet}, {"ForeignNet", ServerType::ForeignNet}});
    // The texts from Android to iOSPre are the same ones that ResetAppConst looks up in its own
    // list, where the position gives the value. A new enumerator therefore has to go into the
    // enum, that list and this table, and at matching places in the first two.
    types.Enum<GameResServerType>("Velmor.Manager.GameResServerType", {{"None", GameResServerType::None},
                                                                       {"Android", GameResServerType::Android},
                                                                       {"AndroidTest", GameResServerType::AndroidTest},
                                                                       {"iOS", GameResServerType::iOS},
                                                                       {"iOSTest", GameResServerType::iOSTest},
                                                                       {"AndroidPre", GameResServerType::AndroidPre},
                                                                       {"iOSPre", GameResServerType::iOSPre}});
    types.Enum<TextureSize>("TextureSize", {{"MAX_1024", TextureSize::MAX_1024},
                                            {"MAX_2048", TextureSize::MAX_2048},
                                            {"MAX_4096", TextureSize::MAX_4096}});
}

// PackType and PackCompressType are registered ahead of the two classes whose packType fields use
// them.
void DescribePackRules(Types& types) {
    types.Enum<PackType>("PackType", {{"PackSingleFile", PackType::PackSingleFile},
                                      {"PackMultiFile", PackType::PackMultiFile},
                                      {"PackMultiDirectory", PackType::PackMultiDirectory}});
    types.Enum<PackCompressType>("PackCompressType",
                                 {{"PackCompressDirectory", PackCompressType::PackCompressDirectory}});
    types.Class<AssetBundlePackInfo>("AssetBundlePackInfo")
        .Unlisted()
        .Field<&AssetBundlePackInfo::isPack>("isPack", Authored)
        .Field<&AssetBundlePackInfo::assetPath>("assetPath", Authored)
        .Field<&AssetBundlePackInfo::packType>("packType", Authored)
        .Field<&AssetBundlePackInfo::fileExtName>("fileExtName", Authored);
    // Its packType is a PackCompressType, while the field of the same name in AssetBundlePackInfo
    // is a PackType, so the two classes cannot share one field list.
    types.Class<DataBundlePackInfo>("DataBundlePackInfo")
        .Unlisted()
        .Field<&DataBundlePackInfo::dataPath>("dataPath", Authored)
        .Field<&DataBundlePackInfo::packType>("packType", Authored)
        .Field<&DataBundlePackInfo::fileExtName>("fileExtName", Authored);
}

// TextureCompressInfo goes ahead of GameSettings, which holds a list of it. The element types of
// the other two lists come from DescribePackRules, and TextureSize comes from DescribeEnums, so
// both have run by now.
void DescribeSettings(Types& types) {
    types.Class<TextureCompressInfo>("TextureCompressInfo")
        .Unlisted()
        .Field<&TextureCompressInfo::assetPath>("assetPath", Authored)
        .Field<&TextureCompressInfo::textureSize>("textureSize", Authored)
        .Field<&TextureCompressInfo::isDynamic>("isDynamic", Authored);

    // Object is named as the base, as in the class itself. Each field is reached through its
    // member pointer, so the order here need not follow the declaration: GameFrameRate stands
    // after texturePackerPath here, but before updateMode there.
    types.Class<GameSettings, Object>("GameSettings")
        .Unlisted()
        .Field<&GameSettings::debugMode>("debugMode", Authored)
        .Field<&GameSettings::logMode>("logMode", Authored)
        .Field<&GameSettings::updateMode>("updateMode", Authored)
        .Field<&GameSettings::guideMode>("guideMode", Authored)
        .Field<&GameSettings::luaByteMode>("luaByteMode", Authored)
        .Field<&GameSettings::uiAtlasPath>("uiAtlasPath", Authored)
        .Field<&GameSettings::uiTexturePath>("uiTexturePath", Authored)
        .Field<&GameSettings::texturePackerPath>("texturePackerPath", Authored)
        .Field<&GameSettings::GameFrameRate>("GameFrameRate", Authored)
        .Field<&GameSettings::oggSoundName>("oggSoundName", Authored)
        .Field<&GameSettings::selectedAtlasIndex>("selectedAtlasIndex", Authored)
        .Field<&GameSettings::atlasSettings>("atlasSettings", Authored)
        .Field<&GameSettings::selectedABIndex>("selectedABIndex", Authored)
        .Field<&GameSettings::assetBundlePackSetting>("assetBundlePackSetting", Authored)
        .Field<&GameSettings::selectedDatasIndex>("selectedDatasIndex", Authored)
        .Field<&GameSettings::datasBundlePackSetting>("datasBundlePackSetting", Authored);
}

}  // namespace

void DescribeConfigTypes(Types& types) {
    DescribeEnums(types);
    DescribePackRules(types);
    DescribeSettings(types);

    // The members are static, so each pointer leads to the one process-wide value that the C++
    // code uses too. &AppConst::AppState means the data member, which hides the enum of that name
    // inside the struct. ApplyDeployment, ServedRelease, BatchProcCount, SocketPort and
    // BindingScriptDir have no entry in this list. Unlike the fields of the settings asset, none
    // here is marked Authored.
    types.Class<AppConst>("AppConst")
        .Static<&AppConst::ResetAppConst>("ResetAppConst")
        .Static<&AppConst::IsOfficialServer>("IsOfficialServer")
        .Field<&AppConst::DebugMode>("DebugMode")
        .Field<&AppConst::LogMode>("LogMode")
        .Field<&AppConst::GMMode>("GMMode")
        .Field<&AppConst::UpdateMode>("UpdateMode")
        .Field<&AppConst::isDynamic>("isDynamic")
        .Field<&AppConst::JumpGuide>("JumpGuide")
        .Field<&AppConst::LuaByteMode>("LuaByteMode")
        .Field<&AppConst::AppState>("AppState")
        .Field<&AppConst::iocCamSwitch>("iocCamSwitch")
        .Field<&AppConst::GameFrameRate>("GameFrameRate")
        .Field<&AppConst::GameVersion>("GameVersion")
        .Field<&AppConst::NetServerAddr>("NetServerAddr")
        .Field<&AppConst::domainType>("domainType")
        .Field<&AppConst::DebugLua>("DebugLua")
        .Field<&AppConst::IsFocus>("IsFocus")
        .Field<&AppConst::IsLiuhai>("IsLiuhai")
        .Field<&AppConst::CDNCfgURL>("CDNCfgURL")
        .Field<&AppConst::CdnResUrl>("CdnResUrl")
        .Field<&AppConst::gameResServerType>("gameResServerType")
        .Field<&AppConst::serverType>("serverType")
        .Field<&AppConst::ResUrlPath>("ResUrlPath")
        .Field<&AppConst::ResDomain>("ResDomain")
        .Field<&AppConst::ResUrlFront>("ResUrlFront")
        .Field<&AppConst::ResUrlNoChannelFront>("ResUrlNoChannelFront")
        .Field<&AppConst::Channel>("Channel")
        .Field<&AppConst::ResUrl>("ResUrl")
        .Field<&AppConst::PatchUrl>("PatchUrl")
        .Field<&AppConst::TablePath>("TablePath")
        .Field<&AppConst::DataPrefixs>("DataPrefixs")
        .Field<&AppConst::AssetPaths>("AssetPaths")
        .Field<&AppConst::useVers>("useVers")
        .Field<&AppConst::bDoCutFirstPackage>("bDoCutFirstPackage")
        .Field<&AppConst::bWhitePlayer>("bWhitePlayer")
        .Field<&AppConst::bResetAppConst>("bResetAppConst")
        .Field<&AppConst::bIOSCheck>("bIOSCheck")
        .Field<&AppConst::bNewVersion>("bNewVersion")
        .Field<&AppConst::WaitForSeconds_01>("WaitForSeconds_01")
        .Field<&AppConst::WaitForEndOfFrame>("WaitForEndOfFrame")
        .Field<&AppConst::AppName>("AppName")
        .Field<&AppConst::AppPrefix>("AppPrefix")
        .Field<&AppConst::ExtName>("ExtName")
        .Field<&AppConst::LuaTempDir>("LuaTempDir")
        .Field<&AppConst::ABDir>("ABDir")
        .Field<&AppConst::ResIndexFile>("ResIndexFile")
        .Field<&AppConst::GameSettingPath>("GameSettingPath")
        .Field<&AppConst::CdnResUrlPostFix>("CdnResUrlPostFix")
        .Field<&AppConst::SocketAddress>("SocketAddress");
}
