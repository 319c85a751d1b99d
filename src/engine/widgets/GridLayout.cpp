/*
 * Turns the number of cells and the constraint into columns and rows, then places each cell by its
 * index. The reported sizes and the placement share ShapeFor and SizeOf, so the two agree for the
 * same rectangle. New settings request a layout, and the cells move when Arrange runs.
 */
#include "engine/widgets/GridLayout.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace Engine {

void GridLayout::SetSettings(const Settings& value) {
    settings = value;
    // ShapeFor divides by a number taken from this, so it must not fall below 1.
    settings.constraintCount = std::max(settings.constraintCount, 1);
    RequestLayoutOf(GetObject());
}

void GridLayout::SetConstraintCount(int count) {
    settings.constraintCount = count;
    SetSettings(settings);
}

std::vector<RectTransform*> GridLayout::Cells() const {
    std::vector<RectTransform*> cells;
    for (Transform* child : GetTransform().Children()) {
        const SceneObject& object = child->GetObject();
        if (RectTransform* cell = RectTransform::Of(child); cell && object.IsActiveSelf() && !object.IsDying())
            cells.push_back(cell);
    }
    return cells;
}

GridLayout::Shape GridLayout::ShapeFor(int count) const {
    if (count == 0) return {0, 0};
    // No more than there are cells: 3 cells with a fixed count of 5 make 3 columns.
    int fixed = std::min(settings.constraintCount, count);
    if (settings.constraint == GridConstraint::Flexible) {
        constexpr float slack = 0.001f;
        // The last column needs no gap after it, so one gap is added to the room. With a width of
        // 320, no padding, cells of 100 and gaps of 10, 330 / 110 gives 3 columns, and the slack
        // keeps rounding from making that 2.
        const float room = GetRectTransform().GetRect().width - SizeOf({0, 0}).x + settings.spacing.x + slack;
        const float fitting = room / (settings.cellSize.x + settings.spacing.x);
        // Limited by the count before the conversion, so that cells and gaps of no width, with an
        // infinite quotient, still give a usable number.
        fixed = fitting > 1 ? FloorToInt(std::min(fitting, static_cast<float>(count))) : 1;
    }
    // Rounds up: 7 cells in 3 columns need 3 rows.
    const int free = (count + fixed - 1) / fixed;
    return settings.constraint == GridConstraint::FixedRowCount ? Shape{free, fixed} : Shape{fixed, free};
}

Vec2 GridLayout::SizeOf(Shape shape) const {
    const Vec2 padding{settings.padding.x + settings.padding.z, settings.padding.y + settings.padding.w};
    if (shape.columns == 0) return padding;
    const Vec2 count{static_cast<float>(shape.columns), static_cast<float>(shape.rows)};
    return padding + (settings.cellSize + settings.spacing) * count - settings.spacing;
}

float GridLayout::GetPreferredWidth() const {
    if (settings.constraint != GridConstraint::Flexible) return GetMinimumSize().x;
    // Flexible columns follow from the width, which is what is being asked for here, so a nearly
    // square grid is proposed: 7 cells ask for 3 columns.
    return SizeOf({CeilToInt(std::sqrt(Cells().size())), 1}).x;
}

Vec2 GridLayout::GetMinimumSize() const { return SizeOf(ShapeFor(static_cast<int>(Cells().size()))); }

void GridLayout::Arrange() {
    const std::vector<RectTransform*> cells = Cells();
    const Shape shape = ShapeFor(static_cast<int>(cells.size()));
    const Vec2 anchor = AnchorOf(settings.childAlignment), spare = GetRectTransform().GetRect().Size() - SizeOf(shape);
    // Counted from the top left corner with y upwards, hence the minus signs. An anchor of (0.5,
    // 1) with 60 to spare across moves the grid 30 to the right and keeps it at the top.
    const Vec2 start{settings.padding.x + spare.x * anchor.x, -settings.padding.w - spare.y * (1 - anchor.y)};
    const bool byColumn = settings.constraint == GridConstraint::FixedRowCount;

    int index = 0;
    for (RectTransform* cell : cells) {
        const int column = byColumn ? index / shape.rows : index % shape.columns;
        const int row = byColumn ? index % shape.rows : index / shape.columns;
        const Vec2 steps{static_cast<float>(column), -static_cast<float>(row)};
        const Vec2 topLeft = start + (settings.cellSize + settings.spacing) * steps;
        cell->SetAnchorMin({0, 1});
        cell->SetAnchorMax({0, 1});
        cell->SetSizeDelta(settings.cellSize);
        // The position is that of the pivot, not the corner: a cell of 100 by 100 with its pivot
        // in the middle goes 50 right and 50 down from its top left.
        cell->SetAnchoredPosition(topLeft + settings.cellSize * (cell->GetPivot() - Vec2{0, 1}));
        ++index;
    }
}

}  // namespace Engine
