#include "platform/modules/ModuleManager.h"

#include "engine/base/Text.h"
#include "engine/types/Type.h"
#include "platform/modules/Tolvik_Advert.h"
#include "platform/modules/Tolvik_GameItemMgr.h"
#include "platform/modules/Tolvik_GameWEBMgr.h"
#include "platform/modules/Tolvik_Login.h"
#include "platform/modules/Tolvik_Report.h"
#include "platform/modules/Tolvik_SwitchKey.h"
#include "platform/modules/Tolvik_ZhiFu.h"
#include "platform/utils/Debuger.h"

using namespace FrameWork::Scripts::Module;
namespace Debuger = SDK::Scripts::Utils::Debuger;

namespace SDK::Scripts::Module {
namespace {

template <class T>
std::unique_ptr<BaseModule> Make() {
    return std::make_unique<T>();
}

constexpr std::pair<const char*, std::unique_ptr<BaseModule> (*)()> factories[] = {
    {"SDK.Scripts.Module.BaseModule", &Make<BaseModule>},
    {"FrameWork.Scripts.Module.Tolvik_Advert", &Make<Tolvik_Advert>},
    {"FrameWork.Scripts.Module.Tolvik_GameItemMgr", &Make<Tolvik_GameItemMgr>},
    {"FrameWork.Scripts.Module.Tolvik_GameWEBMgr", &Make<Tolvik_GameWEBMgr>},
    {"FrameWork.Scripts.Module.Tolvik_Login", &Make<Tolvik_Login>},
    {"FrameWork.Scripts.Module.Tolvik_ZhiFu", &Make<Tolvik_ZhiFu>},
    {"FrameWork.Scripts.Module.Tolvik_Report", &Make<Tolvik_Report>},
    {"FrameWork.Scripts.Module.Tolvik_SwitchKey", &Make<Tolvik_SwitchKey>},
};

}  // namespace

ModuleManager::ModuleManager() {
    try {
        for (const auto& [className, make] : factories) moduleList.push_back({className, make()});
    } catch (const std::exception& error) {
        Debuger::Log(fmt::format("Exception:{}", error.what()));
    }
    Debuger::Log(fmt::format("启动模块数:{}", moduleList.size()));
}

void ModuleManager::OnInit() {
    for (const auto& [className, module] : moduleList) {
        module->OnInit();
        Debuger::LogError("打印模块=" + className);
    }
}

BaseModule* ModuleManager::Find(const std::type_info& type) const {
    Debuger::LogError("寻找类型=" + Engine::Text::Replace(Engine::NativeName(type), "::", "."));
    for (const auto& [className, module] : moduleList) {
        Debuger::LogError("类型是=" + className);
        BaseModule& candidate = *module;
        if (typeid(candidate) == type) return &candidate;
    }
    return nullptr;
}

}  // namespace SDK::Scripts::Module
