#pragma once

#include "engine/toolkit/Container.h"

namespace Engine::Toolkit {

enum class ListLayout {
    Column,
    Row,
    Flow,  ///< Rows that wrap at its width.
};

/// A container that lines up its visible children, and makes them from one component.
class ListBox : public Container {
public:
    /// A new last child, made from the component at `url`, or else at `itemUrl`. Raises when there is none.
    Element& AddItem(std::string_view url = {});

    /// Adds or discards items at the end, and then has `itemRenderer` fill each.
    void SetItemCount(int count);

    ListLayout GetLayout() const { return layout; }
    void SetLayout(ListLayout value);

    /// Between columns, and between rows.
    Vec2 GetGap() const { return gap; }
    void SetGap(Vec2 value);

    std::string itemUrl;
    Delegate<void(int, Element&)> itemRenderer;
    Signal onClickItem;

private:
    void LayOut() override;

    ListLayout layout = ListLayout::Column;
    Vec2 gap;
};

}  // namespace Engine::Toolkit
