#pragma once

#include "script/Value.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace Velmor::Data {

/// The number is the build index of the level's scene.
enum class LevelType { Init = 0, Loader = 1, Main = 2, Login = 3, Building = 4, WorldMap = 5 };

}  // namespace Velmor::Data

/// Small services for the scripts: the content version, plain clicks, level changes and the guide's canvas.
namespace Velmor::Utility::LuaHelper {

/// The text of the data folder's version file; empty without one. In debug mode, the game's version.
std::string GetVersionInfo();

/// In place of every listener added at run time. The function gets the button's object.
void AddButtonClick(Engine::Button* button, Script::Function func);
void RemoveButtonClick(Engine::Button* button);
void DisableButton(Engine::Button& btn);

/// Adds the level's scene, and a moment later calls a function with (self, level, continuation).
/// For the loader that is `onLeave`, whose continuation loads the level that was last asked for. For any other it is
/// `onEnter`, after the resident scenes have been switched; its continuation calls the scripts' "Main.EnterScene".
void LoadLevel(Data::LevelType levelType, Script::Table self, std::uint32_t mapid, Script::Function onLeave,
               Script::Function onEnter);

/// Adds the level's scene and calls `onEnter`, with a continuation that does nothing. No scene is switched.
void LoadLevelMuti(Data::LevelType levelType, Script::Table self, std::uint32_t mapid, Script::Function onLeave,
                   Script::Function onEnter);

void UnloadLevel(Data::LevelType levelType);

/// Lifts a widget above the rest with a canvas of its own. One that it already has is left as it is.
void AddGuideComponent(Engine::SceneObject& go, int sortingOrder);

/// Removes the object's raycaster and canvas, whoever added them.
void DestroyGuideComponent(Engine::SceneObject& go);

}  // namespace Velmor::Utility::LuaHelper
