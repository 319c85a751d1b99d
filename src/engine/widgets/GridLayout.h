#pragma once

#include "engine/assets/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace Engine {

enum class GridConstraint {
    Flexible,  ///< As many columns as fit.
    FixedColumnCount,
    FixedRowCount,  ///< Fills column by column.
};

/// Places the active children that have rectangles in cells of one size, from the top left.
class GridLayout : public Widget, public LayoutElement {
public:
    struct Settings {
        Vec4 padding;  ///< Left, bottom, right and top.
        Vec2 cellSize{100, 100};
        Vec2 spacing;
        GridConstraint constraint = GridConstraint::Flexible;
        int constraintCount = 2;  ///< Less than 1 counts as 1.
        Alignment childAlignment = Alignment::UpperLeft;
    };

    const Settings& GetSettings() const { return settings; }
    void SetSettings(const Settings& value);
    void SetConstraintCount(int count);

    /// Places the children now, along both axes, without waiting for the layout phase.
    void Arrange();

    float GetPreferredWidth() const override;
    float GetPreferredHeight() const override { return GetMinimumSize().y; }
    Vec2 GetMinimumSize() const override;

private:
    struct Shape {
        int columns, rows;
    };

    void OnEnable() override { RequestLayoutOf(GetObject()); }
    void LayOut() override { Arrange(); }

    std::vector<RectTransform*> Cells() const;
    Shape ShapeFor(int count) const;
    Vec2 SizeOf(Shape shape) const;

    Settings settings;
};

}  // namespace Engine
