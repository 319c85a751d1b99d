/*
 * Serves scripts with the version text, button clicks, level changes and guide canvases. A change
 * by way of the loader takes two rounds of ChangeLevel: the first adds the loader's scene and
 * calls `onLeave`, and the second, started when the script runs the continuation, adds the level
 * in newLevel and calls `onEnter`. The level changes share newLevel and existLevel, so a later
 * request affects one that is still loading. Button functions are kept in a lasting map until they
 * are removed or their button is found destroyed.
 */
#include "luabridge/behaviours/LuaHelper.h"

#include <bit>
#include <map>

#include "core/config/AppConst.h"
#include "core/util/Util.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Lasting.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/GraphicRaycaster.h"

using namespace Engine;
using Velmor::Data::LevelType;

namespace Velmor::Utility::LuaHelper {
namespace {

/// Seconds from a scene's arrival to the call of the scripts.
constexpr float settlingTime = 0.1f;

struct ClickBinding {
    Ref<Button> button;
    Script::Function func;
};

/// What a script handed over for a level change. A continuation shares the references, and so sees their release.
struct Callbacks {
    Script::Table self;
    Script::Function onLeave, onEnter;
};

LevelType newLevel = LevelType::Init;    ///< The one last asked for.
LevelType existLevel = LevelType::Init;  ///< Which of the two resident levels is loaded.

/// By the button's instance id.
std::map<int, ClickBinding>& btnClickEvents() { return Lasting<std::map<int, ClickBinding>>(); }

Routine AddScene(LevelType level) {
    co_await SceneLoader::LoadAsync(static_cast<int>(level));
    co_await Seconds(settlingTime);
}

void SwitchResidentLevel(LevelType loaded) {
    // Goes by the level last asked for, not by the one just loaded. Going from Main to Building
    // activates "Train" and unloads Main; going back to Main unloads Building and activates
    // "main".
    if (newLevel == LevelType::Building) {
        SceneLoader::SetActive("Train");
        UnloadLevel(LevelType::Main);
        existLevel = LevelType::Building;
        return;
    }
    // When Main is loaded while Main is resident, nothing is unloaded: unloading goes by build
    // index and could hit the scene just added.
    if (existLevel == LevelType::Building || (existLevel == LevelType::Main && loaded != LevelType::Main))
        UnloadLevel(existLevel);
    existLevel = LevelType::Main;
    SceneLoader::SetActive("main");
}

Routine ChangeLevel(LevelType level, Callbacks calls) {
    co_await AddScene(level);
    if (level == LevelType::Loader) {
        // newLevel is read when the script runs this, not when it is made, so a request that came
        // in between decides what is loaded.
        const Action loadNewLevel = [calls] { Util::StartCoroutine(ChangeLevel(newLevel, calls)); };
        if (calls.onLeave) calls.onLeave(calls.self, level, loadNewLevel);
        // Only this reference is finished with. The table and `onEnter` are shared with the
        // continuation, whose round still needs them.
        calls.onLeave.Release();
    } else if (calls.onEnter) {
        // Reached only with an `onEnter`: without one the scene is added, but the resident levels
        // stay as they are.
        SwitchResidentLevel(level);
        // Holds nothing but the level, so the script can run it after the references below have
        // been released.
        const Action enterScene = [level] { Util::CallLuaMethod("EnterScene", static_cast<int>(level)); };
        calls.onEnter(calls.self, level, enterScene);
        calls.onEnter.Release();
        calls.self.Release();
    }
}

Routine AddLevel(LevelType level, Script::Table self, Script::Function onEnter) {
    co_await AddScene(level);
    if (onEnter) onEnter(self, level, Action([] {}));
}

}  // namespace

std::string GetVersionInfo() {
    if (AppConst::DebugMode) return AppConst::GameVersion;
    // Read anew at each call, so a file replaced while the game runs is noticed.
    const std::string file = Util::DataPath() + "version.txt";
    return Files::Exists(file) ? Files::ReadText(file) : "";
}

void AddButtonClick(Button* button, Script::Function func) {
    if (!button || !func) return;
    button->onClick.Clear();
    // The function is tested at each click because RemoveButtonClick can release it while a copy
    // is still held here.
    button->onClick.Add([func, object = Ref(button->GetObject())] {
        if (func) func(object);
    });
    // Now and then, forget the buttons that were destroyed while bound.
    auto& bindings = btnClickEvents();
    // True at sizes 1, 2, 4, 8 and so on, and false for an empty map. The sweep visits every
    // entry, so it runs more rarely as the map grows.
    if (std::has_single_bit(bindings.size()))
        std::erase_if(bindings, [](const auto& entry) { return !entry.second.button; });
    bindings[button->GetInstanceId()] = {button, func};
}

void RemoveButtonClick(Button* button) {
    if (!button) return;
    // A button without an entry has nothing to release, but still loses its listeners below.
    if (const auto entry = btnClickEvents().extract(button->GetInstanceId())) entry.mapped().func.Release();
    button->onClick.Clear();
}

void DisableButton(Button& btn) { btn.SetInteractable(false); }

void LoadLevel(LevelType levelType, Script::Table self, std::uint32_t, Script::Function onLeave,
               Script::Function onEnter) {
    // Set before the routine starts, because the loader's continuation and SwitchResidentLevel
    // read it once the scene has arrived.
    newLevel = levelType;
    Util::StartCoroutine(ChangeLevel(levelType, {self, onLeave, onEnter}));
}

void LoadLevelMuti(LevelType levelType, Script::Table self, std::uint32_t, Script::Function, Script::Function onEnter) {
    newLevel = levelType;
    Util::StartCoroutine(AddLevel(levelType, self, onEnter));
}

void UnloadLevel(LevelType levelType) { SceneLoader::UnloadAsync(static_cast<int>(levelType)); }

void AddGuideComponent(SceneObject& go, int sortingOrder) {
    go.SetActive(true);
    // A second call does not change the order: a canvas made here with 10 keeps 10 when 20 is
    // asked for.
    if (!go.GetComponent<Canvas>()) {
        Canvas& canvas = go.AddComponent<Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = sortingOrder;
        canvas.shaderChannels = Canvas::Uv1 | Canvas::Uv2 | Canvas::Uv3 | Canvas::Normal | Canvas::Tangent;
    }
    go.GetOrAddComponent<GraphicRaycaster>();
}

void DestroyGuideComponent(SceneObject& go) {
    // Takes the two components off in the reverse of the order in which AddGuideComponent adds
    // them. The object stays active.
    Destroy(go.GetComponent<GraphicRaycaster>());
    Destroy(go.GetComponent<Canvas>());
}

}  // namespace Velmor::Utility::LuaHelper
