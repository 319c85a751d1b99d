/*
 * Describes the navigation components to the type system: which members content may set, which
 * scripts may use, and under what names. DescribeNavigationTypes is the entry point and hands the
 * bodies to DescribeBodies. The Authoring specialization lets content give an area by name while
 * the component stores its index.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "engine/types/Describer.h"

namespace Engine {

template <>
struct Authoring<NavArea::Id> : AuthoredValue<NavArea::Id> {
    static void Load(const ContentNode& node, NavArea::Id& area) {
        // "Walkable" gives 0 and an unknown name gives -1. The look-up happens at loading, so a
        // name must be set before the content that uses it is read.
        area.index = Navigation::FindArea(node.Text());
        if (area.index < 0) node.Fail(fmt::format("unknown area \"{}\"", node.Text()));
    }
};

namespace {

// A namespace cannot be a template argument, so this empty type stands for it.
struct NavigationScope {};

void DescribeBodies(Types& types) {
    constexpr auto open = Authored | Scripted;
    types.Component<NavBody>("Engine.NavBody")
        .Property<&NavBody::GetRadius, &NavBody::SetRadius>("radius", open)
        .Property<&NavBody::GetHeight, &NavBody::SetHeight>("height", open);

    types.Component<NavObstacle, NavBody>("Engine.NavObstacle");

    // The properties without `open` have a getter alone: they report what the agent is doing and
    // cannot be set.
    types.Component<NavAgent, NavBody>("Engine.NavAgent")
        .Property<&NavAgent::GetSpeed, &NavAgent::SetSpeed>("speed", open)
        .Property<&NavAgent::GetAcceleration, &NavAgent::SetAcceleration>("acceleration", open)
        .Property<&NavAgent::GetStoppingDistance, &NavAgent::SetStoppingDistance>("stoppingDistance", open)
        .Property<&NavAgent::GetAvoidancePriority, &NavAgent::SetAvoidancePriority>("avoidancePriority", open)
        .Field<&NavAgent::angularSpeed>("angularSpeed", open)
        .Property<&NavAgent::IsOnMesh>("isOnMesh")
        .Property<&NavAgent::HasPath>("hasPath")
        .Property<&NavAgent::IsPathPending>("pathPending")
        .Property<&NavAgent::GetRemainingDistance>("remainingDistance")
        .Property<&NavAgent::GetVelocity>("velocity")
        .Method<&NavAgent::SetDestination>("SetDestination")
        .Method<&NavAgent::ResetPath>("ResetPath");
}

}  // namespace

void DescribeNavigationTypes(Types& types) {
    // A pointer to a function does not carry its default arguments, so the default mask is given
    // again here.
    types.Class<NavigationScope>("Engine.Navigation")
        .Static<&Navigation::Sample>("Sample", Navigation::allAreas)
        .Static<&Navigation::FindArea>("FindArea");

    types.Class<NavSettings>("Engine.NavSettings")
        .Unlisted()
        .Field<&NavSettings::agentRadius>("agentRadius", Authored)
        .Field<&NavSettings::agentHeight>("agentHeight", Authored)
        .Field<&NavSettings::stepHeight>("stepHeight", Authored)
        .Field<&NavSettings::steepestSlope>("steepestSlope", Authored)
        .Field<&NavSettings::cellSize>("cellSize", Authored);

    // Both fields are read only while building, so a script that changes layerMask sees no effect
    // until the next Build.
    types.Component<NavSurface>("Engine.NavSurface")
        .Field<&NavSurface::settings>("settings", Authored)
        .Field<&NavSurface::layerMask>("layerMask", Authored | Scripted)
        .Method<&NavSurface::Build>("Build");

    types.Component<NavArea>("Engine.NavArea")
        .Field<&NavArea::area>("area", Authored)
        .Field<&NavArea::ignored>("ignored", Authored);

    DescribeBodies(types);
}

}  // namespace Engine
