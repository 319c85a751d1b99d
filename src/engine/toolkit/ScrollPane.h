#pragma once

#include "engine/toolkit/EventContext.h"
#include "engine/widgets/ScrollView.h"

namespace Engine::Toolkit {

class Container;

/// Scrolls the children of the container on its object.
class ScrollPane final : public ScrollView {
public:
    Container& GetOwner() const;

    /// How far the view is from the children's top left corner. Setting it stays within the ends, and stops a glide.
    Vec2 GetScrollPosition() const { return content->GetAnchoredPosition() * Vec2{-1, 1}; }
    void SetScrollPosition(Vec2 position);

    Vec2 GetContentSize() const { return content->GetRect().Size(); }

    /// Makes the content reach to the end of the last child.
    void FitContent();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    Signal onScroll;     ///< In each frame in which it has moved.
    Signal onScrollEnd;  ///< Once it has been let go and has come to rest.

private:
    void OnAttach() override;
    void OnDisable() override;
    void OnFrame() override;

    Vec2 reported;
    bool held = false;
    bool moved = false;     ///< Since the last frame hook.
    bool underWay = false;  ///< Since the last `onScrollEnd`.
};

}  // namespace Engine::Toolkit
