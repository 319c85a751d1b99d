// Widgets that do not change: without a display they must cost nothing, and with one far less than building them.

#include "engine/base/Clock.h"
#include "engine/base/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DrawList.h"
#include "engine/widgets/GraphicRaycaster.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"
#include "support/Ratio.h"

using namespace Engine;

namespace {

/// Times `work` beside a grid of that many buttons, each with a label.
Bench::Body WithButtons(int count, std::function<void(std::span<Graphic* const>)> work) {
    // The grid is built inside the body but before the timed loop, so each run has a fresh one and
    // its construction is not measured.
    return [=](benchmark::State& run) {
        SceneObject& root = SceneObject::Create("canvas");
        root.AddComponent<Canvas>().referenceResolution = {720, 1280};
        root.AddComponent<GraphicRaycaster>();
        root.AddComponent<GridLayout>();
        for (int i = 0; i < count; ++i) {
            SceneObject& button = SceneObject::Create("button", &root.GetTransform());
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            SceneObject::Create("label", &button.GetTransform())
                .AddComponent<TextLabel>()
                .SetText(fmt::format("招牌菜 {}", i));
        }
        // A few frames let the new widgets settle first; otherwise the first iterations would
        // include the work that follows their creation.
        for (int frame = 0; frame < 3; ++frame) Loop::RunFrame();

        const std::vector<Graphic*> graphics = root.GetComponentsInChildren<Graphic>();
        for (auto _ : run) work(graphics);
        // Without this the grid would stay in the scene and add its cost to the benchmarks that
        // run later.
        Destroy(&root);
    };
}

// Gives the loop's frame the signature that `WithButtons` expects; the graphics are not needed.
void RunFrame(std::span<Graphic* const>) { Loop::RunFrame(); }

// Using the size keeps the compiler from dropping the result.
void List(std::span<Graphic* const>) { benchmark::DoNotOptimize(BuildDrawList(nullptr).size()); }

// Marks every graphic as changed before each listing, so the measured time includes the marking as
// well as the rebuilding.
void ChangeAndList(std::span<Graphic* const> graphics) {
    for (Graphic* graphic : graphics) graphic->SetVerticesDirty();
    List(graphics);
}

}  // namespace

void Bench::Register() {
    Clock::SetStep(0.02);
    // A frame with a thousand idle buttons may take at most half as long again as one with a
    // single button, so nearly all its cost must be independent of their number.
    Compare({"An idle frame with 1,000 buttons", WithButtons(1'000, RunFrame)}, {"with 1", WithButtons(1, RunFrame)},
            1.5);
    Compare({"The draw list of 1,000 unchanged buttons", WithButtons(1'000, List)},
            {"all changed", WithButtons(1'000, ChangeAndList)}, 0.5);
}
