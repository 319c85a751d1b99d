/*
 * Registers six components with the type describer, each under the name given as a string, and
 * binds the authored fields to their members. State that a component keeps only while running,
 * such as `bDoCheckArrive` in `lujing`, is not described here.
 */
#include "camera/behaviours/EfxMove.h"
#include "camera/behaviours/ModleAni.h"
#include "camera/behaviours/ParticleReal.h"
#include "camera/behaviours/ScaleModel.h"
#include "camera/behaviours/lujing.h"
#include "camera/behaviours/test.h"
#include "engine/types/Describer.h"

using namespace Engine;

void DescribeMotionBehaviourTypes(Types& types) {
    // Of the six, this alone is left without `Unlisted` and has a method described.
    types.Component<EfxMove>("EfxMove")
        .Field<&EfxMove::target>("target", Authored)
        .Field<&EfxMove::duration>("duration", Authored)
        .Method<&EfxMove::SetTarget>("SetTarget");
    types.Component<ScaleModel>("ScaleModel")
        .Unlisted()
        .Field<&ScaleModel::scaleTime>("scaleTime", Authored)
        .Field<&ScaleModel::delayTime>("delayTime", Authored);
    // There are no fields to author, since it collects its particle systems itself at creation.
    types.Component<ParticleReal>("ParticleReal").Unlisted();
    types.Component<ModleAni, Button>("ModleAni").Unlisted();
    types.Component<lujing>("lujing")
        .Unlisted()
        .Field<&lujing::targetPos>("targetPos", Authored)
        .Field<&lujing::walkAnimName>("walkAnimName", Authored)
        .Field<&lujing::idleAnimName>("idleAnimName", Authored)
        .Field<&lujing::_animator>("_animator", Authored)
        .Field<&lujing::exponon>("exponon", Authored);
    // `cameraTrans` may stay unset, because `OnStart` then takes the main camera's.
    types.Component<test>("test")
        .Unlisted()
        .Field<&test::cameraTrans>("cameraTrans", Authored)
        .Field<&test::animatorTrans>("animatorTrans", Authored)
        .Field<&test::waitTime1>("waitTime1", Authored)
        .Field<&test::animName1>("animName1", Authored)
        .Field<&test::waitTime2>("waitTime2", Authored)
        .Field<&test::animName2>("animName2", Authored);
}
