/*
 * Registers the culling components with the engine's type system, giving each a text name, its
 * base where it has one, and the members reachable by name. The member names are separate strings,
 * so renaming a C++ member does not change the name that content and scripts use.
 */
#include "camera/culling/CameraCulling.h"
#include "camera/culling/CullingRegister.h"
#include "camera/culling/IOCcam.h"
#include "camera/culling/IOCcomp.h"
#include "camera/culling/IOClight.h"
#include "camera/culling/IOClod.h"
#include "camera/culling/IOCterrain.h"
#include "engine/types/Describer.h"

using namespace Engine;
using namespace Velmor::Component;

void DescribeCullingTypes(Types& types) {
    types.Component<CameraCulling, GameBehaviour>("Velmor.Component.CameraCulling").Unlisted();
    types.Component<CullingRegister, GameBehaviour>("Velmor.Component.CullingRegister").Unlisted();
    // The settings are open to authored content and to scripts, while `cGroup` is registered
    // without either flag. `HaltonSequence` is static, so a lambda that ignores its instance gives
    // it the shape of a method.
    types.Component<IOCcam>("IOCcam")
        .Field<&IOCcam::tags>("tags", Authored | Scripted)
        .Field<&IOCcam::layerMsk>("layerMsk", Authored | Scripted)
        .Field<&IOCcam::occludeeLayer>("occludeeLayer", Authored | Scripted)
        .Field<&IOCcam::samples>("samples", Authored | Scripted)
        .Field<&IOCcam::raysFov>("raysFov", Authored | Scripted)
        .Field<&IOCcam::preCullCheck>("preCullCheck", Authored | Scripted)
        .Field<&IOCcam::viewDistance>("viewDistance", Authored | Scripted)
        .Field<&IOCcam::hideDelay>("hideDelay", Authored | Scripted)
        .Field<&IOCcam::realtimeShadows>("realtimeShadows", Authored | Scripted)
        .Field<&IOCcam::lod1Distance>("lod1Distance", Authored | Scripted)
        .Field<&IOCcam::lod2Distance>("lod2Distance", Authored | Scripted)
        .Field<&IOCcam::lightProbes>("lightProbes", Authored | Scripted)
        .Field<&IOCcam::probeRadius>("probeRadius", Authored | Scripted)
        .Field<&IOCcam::cGroup>("cGroup")
        .Method<&IOCcam::UpdateInfo>("UpdateInfo")
        .Method<&IOCcam::ClearCGroup>("ClearCGroup")
        .Method<[](IOCcam&, int index, int base) { return IOCcam::HaltonSequence(index, base); }>("HaltonSequence");
    types.Component<IOCcomp>("IOCcomp").Unlisted();
    // The three occludees name `IOCcomp` as their base, matching the C++ inheritance.
    types.Component<IOClod, IOCcomp>("IOClod").Unlisted();
    types.Component<IOCterrain, IOCcomp>("IOCterrain").Unlisted();
    // `IOCcam` equips objects with the other two only, so a light has this component just when
    // content brings it.
    types.Component<IOClight, IOCcomp>("IOClight").Unlisted();
}
