#pragma once

namespace Engine {
class SceneObject;
}

/// The reasons for which a press on a widget is refused. Each writes a log line when it holds.
namespace ClickGuard {

/// Whether the object's tag lets it take presses that also hit the toolkit.
bool IgnoresToolkit(const Engine::SceneObject& object);

bool HitsToolkit();

/// Asks the scripts' UI manager.
bool WindowIsOpening();

}  // namespace ClickGuard
