/*
 * Gathers widgets that need a layout in one shared queue, emptied in the layout phase or by an
 * early flush.
 */
#include "engine/widgets/Widget.h"

#include "engine/base/Lasting.h"
#include "engine/base/Log.h"
#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace Engine {
namespace {

struct LayoutQueue {
    LayoutQueue() { Loop::Add(Phase::Layout, &Widget::FlushLayouts); }

    std::vector<Ref<Widget>> due;
};

}  // namespace

Canvas* Widget::GetCanvas() const { return Canvas::Nearest(&GetTransform()); }

void Widget::RequestLayout() {
    // The exchange stands last, so that a widget turned away by the other tests is not marked as
    // queued, which would block its later requests.
    if (laysOut && IsActive() && !std::exchange(queued, true)) Lasting<LayoutQueue>().due.emplace_back(this);
}

void Widget::RequestLayoutOf(SceneObject& object) {
    for (Component* component : object.Components())
        if (auto* widget = dynamic_cast<Widget*>(component)) widget->RequestLayout();
}

void Widget::FlushLayouts() {
    // One layout may call for another. Those that never agree go on in the next frame.
    constexpr int mostRounds = 16;
    auto& due = Lasting<LayoutQueue>().due;
    for (int round = 0; round < mostRounds && !due.empty(); ++round) {
        // Taking the list out lets layouts add requests for the next round while this one is
        // walked.
        for (const Ref<Widget>& widget : std::exchange(due, {})) {
            if (!widget) continue;
            widget->queued = false;
            if (widget->IsActive()) Guarded([&] { widget->LayOut(); });
        }
    }
}

}  // namespace Engine
