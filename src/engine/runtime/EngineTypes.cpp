/*
 * Fills one Types object by passing it through the describing function of each engine module in
 * turn.
 */
#include "engine/runtime/EngineTypes.h"

#include <initializer_list>

namespace Engine {

// Declared here by hand and defined in the modules, so a signature that differs shows up only when
// linking. A new module needs a declaration here and an entry in the list below.
void DescribeBaseTypes(Types&);
void DescribeMathTypes(Types&);
void DescribeRoutineTypes(Types&);
void DescribeSceneTypes(Types&);
void DescribeNetTypes(Types&);
void DescribeAssetTypes(Types&);
void DescribeInputTypes(Types&);
void DescribeAnimationTypes(Types&);
void DescribeAudioTypes(Types&);
void DescribeRenderTypes(Types&);
void DescribePhysicsTypes(Types&);
void DescribeNavigationTypes(Types&);
void DescribeWidgetTypes(Types&);
void DescribeTweenTypes(Types&);
void DescribeToolkitTypes(Types&);
void DescribeTreeTypes(Types&);

void DescribeEngineTypes(Types& types) {
    // They run in the order listed, base types first.
    for (const auto describe : {DescribeBaseTypes, DescribeMathTypes, DescribeRoutineTypes, DescribeSceneTypes,
                                DescribeNetTypes, DescribeAssetTypes, DescribeInputTypes, DescribeAnimationTypes,
                                DescribeAudioTypes, DescribeRenderTypes, DescribePhysicsTypes, DescribeNavigationTypes,
                                DescribeWidgetTypes, DescribeTweenTypes, DescribeToolkitTypes, DescribeTreeTypes})
        describe(types);
}

}  // namespace Engine
