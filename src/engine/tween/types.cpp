/*
 * Describes the eases, the loop modes and the tween handle to the type system, under the names
 * scripts and content use. The functions of Tweens become static members of the tween type, beside
 * those of Tween itself.
 */
#include "engine/tween/Tweens.h"
#include "engine/types/Describer.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"

namespace Engine {
namespace {

void DescribeEases(Types& types) {
    types.Enum<Ease>("Engine.Ease", {{"Default", Ease::Default}, {"Linear", Ease::Linear}});
    auto& members = TypeOf<Ease>().enumerators;
    // Builds the names from family and form, and gives each the count of members before it as its
    // value. `Default` and `Linear` come first, so `InSine` gets 2 and `OutSine` 3. Both lists
    // must therefore follow the order of the enum, which they repeat.
    for (const char* family : {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Elastic", "Back", "Bounce"})
        for (const std::string form : {"In", "Out", "InOut"}) members.push_back({form + family, std::ssize(members)});
}

}  // namespace

void DescribeTweenTypes(Types& types) {
    DescribeEases(types);
    types.Enum<LoopMode>("Engine.LoopMode", {{"Restart", LoopMode::Restart},
                                             {"BackAndForth", LoopMode::BackAndForth},
                                             {"Incremental", LoopMode::Incremental}});

    // A pointer to a function carries no default arguments, so the `LoopMode::Restart` that
    // Tween.h gives to SetLoops is stated again here. Tween::Start is not described, so scripts
    // make their tweens with the other static functions.
    types.Value<Tween>("Engine.Tween")
        .Static<&Tweens::Move>("Move")
        .Static<&Tweens::LocalMove>("LocalMove")
        .Static<&Tweens::Scale>("Scale")
        .Static<&Tweens::Rotate>("Rotate")
        .Static<&Tweens::LocalRotate>("LocalRotate")
        .Static<&Tweens::LookAt>("LookAt")
        .Static<&Tweens::Size>("Size")
        .Static<&Tweens::AnchoredPosition>("AnchoredPosition")
        .Static<&Tweens::Tint>("Tint")
        .Static<&Tweens::Fade>("Fade")
        .Static<&Tweens::Float>("Float")
        .Static<&Tween::Sequence>("Sequence")
        .Static<&Tween::KillAll>("KillAll")
        .Method<&Tween::Append>("Append")
        .Method<&Tween::Join>("Join")
        .Method<&Tween::AppendInterval>("AppendInterval")
        .Method<&Tween::SetEase>("SetEase")
        .Method<&Tween::SetDelay>("SetDelay")
        .Method<&Tween::SetLoops>("SetLoops", LoopMode::Restart)
        .Method<&Tween::OnComplete>("OnComplete")
        .Method<&Tween::Kill>("Kill")
        .Property<&Tween::IsPlaying>("isPlaying");
}

}  // namespace Engine
