#include "luabridge/windows/FUIMgr.h"

#include "engine/toolkit/Element.h"
#include "engine/toolkit/Stage.h"

using namespace Engine;
using namespace Engine::Toolkit;

namespace Fgui {

bool FUIMgr::IsClickUI() {
    const Element* target = Stage::GetTouchTarget();
    if (!target) return false;
    Log::Info("点中fgui====={}", target->GetName());
    if (const Transform* parent = target->GetTransform().GetParent()) Log::Info("点中fgui====={}", parent->GetName());
    return true;
}

}  // namespace Fgui
