#pragma once

#include "core/framework/BaseManager.h"
#include "engine/math/Vector.h"
#include "script/Value.h"

/// The scripts' facade of engine, platform and content operations. Each family has a source file of its own.
class CSUtilManager : public Velmor::Manager::BaseManager {
public:
    // Constants of the build.
    static bool isEditor() { return false; }
    static bool isiOSSys() { return false; }

    // The main-thread task queue: CSUtilManagerTasks.cpp.

    /// A routine that runs the action and waits once. It is not queued.
    static Engine::Routine AddTask(Engine::Action action);

    /// From any thread: runs the action on the main thread, after those queued before it, at most one a frame.
    static void AddCoroutineTask(Engine::Action action);

    /// Queues the call `fn(table)`.
    static void AddLuaCoroutineTask(Script::Table table, Script::Function fn);

    // Navigation points, picking and input: CSUtilManagerPicking.cpp.

    /// A point of the navigation mesh near `center`; the zero vector, with an error line, when there is none.
    static Engine::Vec3 RandomPoint(Engine::Vec3 center, float distance);

    /// The same, where each try looks at least `shortestReach` far for the mesh.
    static Engine::Vec3 RandomPointWithReach(Engine::Vec3 center, float distance, int shortestReach);
};
