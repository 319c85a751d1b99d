/*
 * Keeps a list at a given number of items and lines up the visible ones. SetItemCount discards or
 * adds at the end, fills the items and lays them out at once.
 */
#include "engine/toolkit/ListBox.h"

#include <algorithm>

#include "engine/toolkit/UiPackage.h"

namespace Engine::Toolkit {

Element& ListBox::AddItem(std::string_view url) {
    if (url.empty()) url = itemUrl;
    return AddChild(Require(UiPackage::CreateFromUrl(url), fmt::format("the item \"{}\"", url)));
}

void ListBox::SetItemCount(int count) {
    constexpr int mostItems = 100'000;
    if (count < 0 || count > mostItems) throw Error("a list cannot have {} items", count);
    std::vector<Element*> items = Children();
    // `items` is a copy, so it has to shrink along with the children.
    for (; std::ssize(items) > count; items.pop_back()) items.back()->Discard();
    while (std::ssize(items) < count) items.push_back(&AddItem());
    int index = 0;
    for (Element* item : items)
        if (itemRenderer && item->IsAlive()) itemRenderer(index++, *item);
    // The renderer may have destroyed the list itself.
    if (IsAlive()) LayOut();
}

void ListBox::SetLayout(ListLayout value) {
    layout = value;
    RequestLayout();
}

void ListBox::SetGap(Vec2 value) {
    gap = value;
    RequestLayout();
}

void ListBox::LayOut() {
    const float width = GetSize().x;
    Vec2 pen;
    float rowHeight = 0;
    for (Element* item : Children()) {
        if (!item->IsVisible()) continue;
        const Vec2 size = item->GetSize();
        // In a Flow 100 wide with a gap of 10, items of 40 by 20 go to x 0 and 50. The third would
        // reach 140, so it starts a row at y 30.
        const bool wraps = layout == ListLayout::Column || (layout == ListLayout::Flow && pen.x + size.x > width);
        // A row without height yet does not wrap, which keeps a first item that is too wide at the
        // top.
        if (wraps && rowHeight > 0) pen = {0, pen.y + std::exchange(rowHeight, 0) + gap.y};
        item->SetOffset(pen);
        if (layout != ListLayout::Column) pen.x += size.x + gap.x;
        rowHeight = std::max(rowHeight, size.y);
    }
    Container::LayOut();
}

}  // namespace Engine::Toolkit
