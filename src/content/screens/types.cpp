#include "content/screens/BootUI.h"
#include "content/screens/LoadingPanel.h"
#include "content/screens/NetErrorPanel.h"
#include "engine/scene/Transform.h"
#include "engine/types/Describer.h"

using namespace Engine;
using namespace Velmor::UI::View;

// Registers the screen components with the engine under fixed type names. Only `BootUI` lists
// fields here, its download switch and the transform of its image; the two panels find their parts
// by path when they wake.
void DescribeScreenTypes(Types& types) {
    types.Component<LoadingPanel, GameBehaviour>("Velmor.UI.View.LoadingPanel").Unlisted();
    types.Component<NetErrorPanel, GameBehaviour>("Velmor.UI.View.NetErrorPanel").Unlisted();
    types.Component<BootUI>("BootUI")
        .Unlisted()
        .Field<&BootUI::bDoDownload>("bDoDownload", Authored)
        .Field<&BootUI::imgTrans>("imgTrans", Authored);
}
