/*
 * Registers the small screen components, their authored settings and the video helper with the
 * type describer.
 */
#include "engine/types/Describer.h"
#include "luabridge/screens/AdjustScreen.h"
#include "luabridge/screens/TestText.h"
#include "luabridge/screens/UIDepth.h"
#include "luabridge/screens/VideoUtil.h"

using namespace Engine;

void DescribeScreenPartTypes(Types& types) {
    types.Enum<AdjustScreen::AujustType>("AdjustScreen.AujustType",
                                         {{"Bottom_Bottom", AdjustScreen::AujustType::Bottom_Bottom}});
    types.Extend<AdjustScreen::AujustType>().Unlisted();
    types.Component<AdjustScreen, Widget>("AdjustScreen")
        .Unlisted()
        .Field<&AdjustScreen::aujustType>("aujustType", Authored)
        .Field<&AdjustScreen::offsetY>("offsetY", Authored);

    // `UIDepth` reads these values only when it is enabled, so a later change waits for the next
    // enabling.
    types.Component<UIDepth>("UIDepth")
        .Unlisted()
        .Field<&UIDepth::order>("order", Authored)
        .Field<&UIDepth::isUI>("isUI", Authored)
        .Field<&UIDepth::hasRaycaster>("hasRaycaster", Authored);

    types.Component<TestText>("TestText").Unlisted();
    // The helper holds no state, and its one function is static, so scripts need no instance to
    // call it.
    types.Class<VideoUtil>("VideoUtil").Constructor<>().Static<&VideoUtil::AddCompleteListen>("AddCompleteListen");
}
