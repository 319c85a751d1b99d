/*
 * Registers the two camera motion components with the describer, under the names given as strings.
 */
#include "camera/motion/ShakeCamera.h"
#include "camera/motion/SlotMachineCamera.h"
#include "engine/scene/Transform.h"
#include "engine/types/Describer.h"

using namespace Engine;

void DescribeCameraMotionTypes(Types& types) {
    // `Shake` is the whole interface; the amplitude and rest position are private state that it
    // sets up itself.
    types.Component<ShakeCamera>("ShakeCamera").Method<&ShakeCamera::Shake>("Shake");

    // `Stop` acts on one instance and is therefore a `Method`, while the `Static` entries need no
    // instance from the caller and find the registered one or the shared status. `SetChildActive`
    // and `delayFadeIn` are public in C++ but not described.
    types.Component<SlotMachineCamera>("SlotMachineCamera")
        .Field<&SlotMachineCamera::curveY>("curveY", Authored | Scripted)
        .Field<&SlotMachineCamera::curveInverseY>("curveInverseY", Authored | Scripted)
        .Field<&SlotMachineCamera::duration>("duration", Authored | Scripted)
        .Field<&SlotMachineCamera::camSlotDistance>("camSlotDistance", Authored | Scripted)
        .Method<&SlotMachineCamera::Stop>("Stop")
        .Static<&SlotMachineCamera::Play>("Play")
        .Static<&SlotMachineCamera::ForcePlay>("ForcePlay")
        .Static<&SlotMachineCamera::PlayInverse>("PlayInverse")
        .Static<&SlotMachineCamera::SetCamToSlotDistance>("SetCamToSlotDistance")
        .Static<&SlotMachineCamera::Reset>("Reset")
        .Static<&SlotMachineCamera::IsPlay>("IsPlay")
        .Static<&SlotMachineCamera::IsPlayIng>("IsPlayIng")
        .Static<&SlotMachineCamera::IsMoving>("IsMoving");
}
