#pragma once

#include "engine/widgets/RectTransform.h"

/// Moves its rectangle's anchored position at an even pace, for the scripts.
class TweenMove : public Engine::Component {
public:
    /// Raises before the component has started. Without a callback the move holds its end until `Kill`.
    void DoAnchoredPosition(Engine::Vec2 target, float seconds, Engine::Action callback);

    /// Stops where it is, without the callback.
    void Kill() { canMove = false; }
    bool IsMove() const { return canMove; }

private:
    void OnStart() override;
    void OnFrame() override;

    Engine::Ref<Engine::RectTransform> rt;
    Engine::Vec2 startPos, endPos;
    float duration = 0;
    float totalTime = 0;
    bool canMove = false;
    int moves = 0;
    Engine::Action finishCallBack;
};
