/*
 * Describes the animation classes to the type system and registers importers for three file
 * suffixes. Clip and skeleton files are registered by their type alone, while a controller file
 * goes through ImportController, which builds layers with LoadLayer, states with LoadState and
 * their clips with LoadClip. During that import, state names are hashed and the names of following
 * states become indices into their layer.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkeletonState.h"
#include "engine/assets/Importer.h"
#include "engine/types/Describer.h"

namespace Engine {
namespace {

/// A reference, or the clip's own fields.
AnimationClip* LoadClip(Import& import, const ContentNode& node, const std::string& stateName) {
    // Anything but an object is taken as a reference to a clip that exists elsewhere. An object
    // makes a new clip for this state alone, so two states that spell out equal clips get two of
    // them.
    if (!node.IsObject()) return node.As<AnimationClip*>();
    auto& clip = import.Make<AnimationClip>();
    // The clip has no name of its own at this point, so it takes that of its state before its
    // fields are loaded.
    clip.SetName(stateName);
    LoadFields(clip, node);
    return &clip;
}

AnimatorController::State LoadState(Import& import, const ContentNode& node, const std::string& layerName) {
    node.AllowOnly({"name", "clip", "speed", "next", "behaviours"});
    const std::string& name = node["name"].Text();
    // The three values fill the first members of State in their declared order, so that order must
    // not change. A state "Idle" in the layer "Base" gets the hashes of "Idle" and of "Base.Idle",
    // the two forms that StateInfo::IsName accepts.
    AnimatorController::State state{name, StateHash(name), StateHash(layerName + "." + name)};
    // A state may lack a clip; its pointer then stays null, and GetClips passes over it.
    if (const auto clip = node.Find("clip")) state.clip = LoadClip(import, *clip, name);
    if (const auto speed = node.Find("speed")) {
        state.speed = speed->As<float>();
        // The negated test also turns down a value that is not a number, for which a plain
        // comparison with zero would be false. Without the field the speed stays 1.
        if (!(state.speed > 0)) speed->Fail("a positive number expected");
    }
    // One object is made for each type named here, during the import, and belongs to the state.
    // The null test is on the element just added, since emplace_back returns it.
    if (const auto behaviours = node.Find("behaviours"))
        for (const ContentNode& type : behaviours->Elements())
            if (!state.behaviours.emplace_back(CreateShared<StateBehaviour>(type.NamedType(TypeOf<StateBehaviour>()))))
                type.Fail("it cannot be made");
    return state;
}

AnimatorController::Layer LoadLayer(Import& import, const ContentNode& node) {
    node.AllowOnly({"name", "states"});
    // The layer does not keep its name. It only enters the full path hashes of the states, so
    // renaming a layer changes those hashes and leaves the short ones as they were.
    const std::string name = node.Find("name") ? node["name"].Text() : "Base";
    const std::vector<ContentNode> nodes = node["states"].Elements();
    // An animator starts in a layer's first state, so an empty layer would have nowhere to start.
    if (nodes.empty()) node.Fail("a layer needs a state");

    AnimatorController::Layer layer;
    for (const ContentNode& state : nodes) layer.states.push_back(LoadState(import, state, name));
    // Following states are resolved in a second pass, when the whole layer is loaded, so that a
    // state can name a later one or itself. The index i serves both lists because states were
    // added in the order of the nodes. With the states Idle, Run and Jump, a next of "Jump"
    // becomes 2.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto next = nodes[i].Find("next");
        for (int j = 0; next && j < std::ssize(nodes); ++j)
            if (layer.states[j].name == next->Text()) layer.states[i].next = j;
        // The index still has its default of -1 when no name matched. A state without the field
        // keeps -1 too, and that is no fault.
        if (next && layer.states[i].next < 0) next->Fail("the layer has no such state");
    }
    return layer;
}

void ImportController(Import& import) {
    const ContentNode node = import.Json();
    node.AllowOnly({"layers"});
    auto& controller = import.Make<AnimatorController>();
    // Layers keep the order of the file, which gives them their indices.
    for (const ContentNode& layer : node["layers"].Elements()) controller.layers.push_back(LoadLayer(import, layer));
}

void DescribeClips(Types& types) {
    using Track = AnimationClip::Track;
    types.Class<Track>("Engine.AnimationClip.Track")
        .Unlisted()
        .Field<&Track::path>("path", Authored)
        .Field<&Track::position>("position", Authored)
        .Field<&Track::rotation>("rotation", Authored)
        .Field<&Track::scale>("scale", Authored)
        .Field<&Track::smooth>("smooth", Authored);
    types.Class<AnimationClip::Cue>("Engine.AnimationClip.Cue")
        .Unlisted()
        .Field<&AnimationClip::Cue::time>("time", Authored)
        .Field<&AnimationClip::Cue::name>("name", Authored);
    types.Class<AnimationClip, Object>("Engine.AnimationClip")
        .Field<&AnimationClip::length>("length", Authored | ReadOnly)
        .Field<&AnimationClip::loop>("loop", Authored | ReadOnly)
        .Field<&AnimationClip::tracks>("tracks", Authored)
        .Field<&AnimationClip::events>("events", Authored);

    // Play has two overloads, so its plain address would be ambiguous; Pick names the signature,
    // and both are bound under one name.
    types.Component<ClipPlayer>("Engine.ClipPlayer")
        .Field<&ClipPlayer::clip>("clip", Authored | Scripted)
        .Field<&ClipPlayer::clips>("clips", Authored)
        .Field<&ClipPlayer::playAutomatically>("playAutomatically", Authored | Scripted)
        .Property<&ClipPlayer::IsPlaying>("isPlaying")
        .Method<Pick<bool()>(&ClipPlayer::Play)>("Play")
        .Method<Pick<bool(std::string_view)>(&ClipPlayer::Play)>("Play")
        .Method<&ClipPlayer::Stop>("Stop");
}

void DescribeAnimator(Types& types) {
    types.Class<StateBehaviour>("Engine.StateBehaviour").Unlisted();
    // The clips property calls GetClips, so each read builds the list anew from the states.
    types.Class<AnimatorController, Object>("Engine.AnimatorController")
        .Property<&AnimatorController::GetClips>("clips");
    // The short name's hash is not among the bound fields. A script that knows only the short name
    // can ask IsName.
    types.Value<StateInfo>("Engine.StateInfo")
        .Field<&StateInfo::fullPathHash>("fullPathHash", ReadOnly)
        .Field<&StateInfo::length>("length", ReadOnly)
        .Field<&StateInfo::normalizedTime>("normalizedTime", ReadOnly)
        .Field<&StateInfo::loop>("loop", ReadOnly)
        .Method<&StateInfo::IsName>("IsName");

    // The controller is bound through its getter and setter, so an assignment runs SetController,
    // while speed is written directly.
    types.Component<Animator>("Engine.Animator")
        .Property<&Animator::GetController, &Animator::SetController>("controller", Authored | Scripted)
        .Field<&Animator::speed>("speed", Authored | Scripted)
        .Method<Pick<void(std::string_view, int, float)>(&Animator::Play)>("Play", Animator::anyLayer,
                                                                           Animator::noStartTime)
        .Method<&Animator::CrossFade>("CrossFade", Animator::anyLayer, Animator::noStartTime)
        .Method<&Animator::GetCurrentState>("GetCurrentState", 0)
        .Method<&Animator::GetNextState>("GetNextState", 0)
        .Method<&Animator::Update>("Update");
}

void DescribeSkeletons(Types& types) {
    types.Class<SkeletonData, Object>("Engine.SkeletonData")
        .Field<&SkeletonData::animations>("animations", Authored)
        .Field<&SkeletonData::skins>("skins", Authored);
    // A receiver of completed sees the track and the animation's name; the entry's times and flags
    // are not bound.
    types.Class<SkeletonState::TrackEntry>("Engine.SkeletonState.TrackEntry")
        .Field<&SkeletonState::TrackEntry::track>("track", ReadOnly)
        .Field<&SkeletonState::TrackEntry::animation>("animation", ReadOnly);
    // Advance is not bound here, so scripts choose what plays but do not move its time through
    // this description.
    types.Class<SkeletonState>("Engine.SkeletonState")
        .Method<&SkeletonState::SetAnimation>("SetAnimation")
        .Method<&SkeletonState::GetAnimation>("GetAnimation")
        .Method<&SkeletonState::ClearTracks>("ClearTracks")
        .Field<&SkeletonState::completed>("completed", ReadOnly);
}

}  // namespace

void DescribeAnimationTypes(Types& types) {
    DescribeClips(types);
    DescribeAnimator(types);
    DescribeSkeletons(types);
    Importers::AddDescribed<AnimationClip>(".clip.json");
    Importers::AddDescribed<SkeletonData>(".skeleton.json");
    // A controller needs its own function because its states refer to each other by name within
    // the file.
    Importers::Add(".controller.json", &ImportController);
}

}  // namespace Engine
