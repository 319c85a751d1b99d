/*
 * Registers the two developer components, with the authored fields that steer the dice
 * calibration. The rig's resultlist is left out, as is TestDemo, which is not a component.
 */
#include "camera/tools/TestRaycast.h"
#include "camera/tools/TestRig.h"
#include "engine/types/Describer.h"

using namespace Engine;

void DescribeDeveloperToolTypes(Types& types) {
    types.Component<TestRaycast>("TestRaycast").Unlisted();
    types.Component<TestRig>("TestRig")
        .Unlisted()
        .Field<&TestRig::torque1>("torque1", Authored)
        .Field<&TestRig::force1>("force1", Authored)
        .Field<&TestRig::torque2>("torque2", Authored)
        .Field<&TestRig::force2>("force2", Authored)
        .Field<&TestRig::torque3>("torque3", Authored)
        .Field<&TestRig::force3>("force3", Authored)
        .Field<&TestRig::timeScale>("timeScale", Authored)
        .Field<&TestRig::mode>("mode", Authored)
        .Field<&TestRig::spinLimit>("spinLimit", Authored);
}
