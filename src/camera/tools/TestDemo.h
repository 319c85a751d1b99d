/*
 * Sender and listener share no pointer here; both ask for an event by its name and argument type.
 * The enable and disable callbacks add and remove the same listener in pairs.
 */
#pragma once

#include "engine/base/Broadcaster.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

/// Shows how named messages are used.
class TestDemo {
public:
    void Start() { GameStarted().Add(startGame); }

    void StartButtonPressed() {
        GameStarted().Remove(startGame);
        GameStarted()();
    }

    void OnEnable() { PropCollected().Add(onPropCollected); }
    void OnDisable() { PropCollected().Remove(onPropCollected); }
    void OnTriggerEnter(Engine::Collider& other) { PropCollected()(other.GetObject()); }

private:
    static Engine::Event<>& GameStarted() { return Engine::Broadcast<>("start game"); }
    static Engine::Event<Engine::SceneObject&>& PropCollected() {
        return Engine::Broadcast<Engine::SceneObject&>("prop collected");
    }

    // Kept as members so that Remove is given the very object that Add was given. Neither captures
    // anything, so they don't depend on this object's state.
    const Engine::Action startGame = [] { Engine::Log::Info("StartGame called in"); };
    const Engine::Delegate<void(Engine::SceneObject&)> onPropCollected = [](Engine::SceneObject& prop) {
        Engine::Log::Error(prop.GetName());
    };
};
