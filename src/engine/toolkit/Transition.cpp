/*
 * Animates elements along a timeline made from authored steps. The constructor turns each step
 * into one track per property that it names, and stretches the length to the latest end. Play
 * hands a tween copies of the tracks and the length, so that a running tween reads nothing from
 * the transition. Each share of the length becomes a time, from which Show works out the values
 * afresh.
 */
#include "engine/toolkit/Transition.h"

#include <algorithm>

#include "engine/toolkit/Container.h"
#include "engine/types/Authoring.h"

namespace Engine::Toolkit {
namespace {

constexpr float defaultDuration = 0.3f;

constexpr std::pair<std::string_view, void (*)(Element&, float)> channels[] = {
    {"x", [](Element& element, float x) { element.SetOffset({x, element.GetOffset().y}); }},
    {"y", [](Element& element, float y) { element.SetOffset({element.GetOffset().x, y}); }},
    {"alpha", [](Element& element, float alpha) { element.SetAlpha(alpha); }},
    {"scale", [](Element& element, float scale) { element.SetScale({scale, scale}); }},
    {"rotation", [](Element& element, float degrees) { element.SetRotation(degrees); }},
};

template <class T>
T Member(const ContentNode& node, std::string_view key, T otherwise) {
    const auto member = node.Find(key);
    return member ? member->As<T>() : otherwise;
}

}  // namespace

Transition::Transition(std::string name, Container& owner, const ContentNode& node)
    : name(std::move(name)), owner(owner) {
    node.AllowOnly({"steps", "times", "auto"});
    times = Member(node, "times", times);
    playsOnStage = Member(node, "auto", playsOnStage);
    for (const ContentNode& step : node["steps"].Elements()) AddStep(step);
}

void Transition::AddStep(const ContentNode& step) {
    step.AllowOnly({"target", "start", "duration", "ease", "x", "y", "alpha", "scale", "rotation"});
    Element* target = owner->Find(Member(step, "target", std::string()));
    if (!target) step["target"].Fail("there is no such child");
    const float start = Member(step, "start", 0.0f), duration = Member(step, "duration", defaultDuration);
    length = std::max(length, start + duration);
    for (const auto& [key, set] : channels) {
        if (!step.Find(key)) continue;
        // The two parts of the vector are not a position: x is the value at the start and y the
        // value at the end.
        const auto ends = step[key].As<Vec2>();
        // Among equal starts the new track goes last, so Show applies it last and its value wins.
        tracks.insert(std::ranges::upper_bound(tracks, start, {}, &Track::start),
                      {target, set, ends.x, ends.y, start, duration, Member(step, "ease", Ease::Default)});
    }
}

void Transition::Play(Action onComplete) {
    // The rewind below runs backwards so that a property's earliest track writes last: with one
    // from 0 at 0 s and another from 50 at 1 s, it waits at 0.
    Stop();
    // Until its first step begins, a value waits at that step's start.
    for (auto track = tracks.rbegin(); track != tracks.rend(); ++track)
        if (track->target) track->set(*track->target, track->from);

    const Tween::Apply apply = [tracks = tracks, length = length](float share) { Show(tracks, share * length); };
    tween = Tween::Start(&*owner, length, [apply]() -> const Tween::Apply& { return apply; });
    tween.SetEase(Ease::Linear).SetLoops(times).OnComplete(std::move(onComplete));
}

void Transition::Show(const std::vector<Track>& tracks, float time) {
    for (const Track& track : tracks) {
        if (time < track.start || !track.target) continue;
        // A track without duration takes the first branch, so nothing is divided by zero. Start 1,
        // duration 2 and time 2 give 0.5.
        const float share = time >= track.start + track.duration ? 1 : (time - track.start) / track.duration;
        track.set(*track.target, LerpUnclamped(track.from, track.to, Eased(track.ease, share)));
    }
}

}  // namespace Engine::Toolkit
