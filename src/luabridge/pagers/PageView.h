#pragma once

#include "engine/widgets/ScrollView.h"
#include "script/Value.h"

/// Makes the scroll view on its object page: after a drag it glides to the next page in the drag's direction, or back
/// after a short one. The pages are the children of the view's content.
class PageView : public Engine::Component, public Engine::DragHandler, public Engine::PressHandler {
public:
    /// For pages as wide as the view. It runs at creation.
    void CalculatePosList();

    /// The same, for a content whose width is not known yet.
    void CalculatePagePosList();

    /// Jumps there, and reports the page. A warning for a page that does not exist.
    void pageTo(int index);

    bool GetIsDrag() const { return isDrag; }
    void SetLuaPageChanged(Script::Function function) { luaPageChanged = std::move(function); }

    void OnBeginDrag(const Engine::PointerEvent&) override;
    void OnEndDrag(const Engine::PointerEvent&) override;

    Engine::Delegate<void(int)> OnPageChanged;
    Script::Function luaPageChanged;
    float smooting = 4;  ///< A glide takes 1 / this many seconds.

    // Only kept, for the scripts.
    float sensitivity = 1;
    Script::Function luaPageChangedCurrentIndex;

private:
    void OnCreate() override { CalculatePosList(); }
    void OnFrame() override;

    const Engine::RectTransform& FindContent();
    void FillPosList(float range);
    int PageCount() const;
    int ChoosePage(float position) const;
    void SetPageIndex(int index);

    Engine::Ref<Engine::ScrollView> rect;
    std::vector<float> posList;
    float targethorizontal = 0;
    float startDragHorizontal = 0;
    float startTime = 0;  ///< Seconds since the glide began.
    bool isDrag = false;
    bool stopMove = true;
};
