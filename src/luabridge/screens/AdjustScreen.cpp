/*
 * Sets an element's height from its parent's height and its anchor line, leaving the width alone.
 */
#include "luabridge/screens/AdjustScreen.h"

#include "engine/base/Log.h"

using namespace Engine;

void AdjustScreen::ReCalculate() {
    RectTransform& rt = GetRectTransform();
    if (!parent) parent = RectTransform::Of(rt.GetParent());
    if (!parent) return Log::Error("!!!!!!!!!!!!!!!!!：AdjustScreen parent == null");
    const float anchor = rt.GetAnchorMin().y;
    if (aujustType != AujustType::Bottom_Bottom || rt.GetAnchorMax().y != anchor) return;
    // With a parent 1000 high, an anchor at 0.8, a position of -50 and an offset of 20, the height
    // is 800 - 50 - 20 = 730.
    const float height = parent->GetRect().height * anchor - std::abs(rt.GetAnchoredPosition().y) - offsetY;
    rt.SetSizeDelta({rt.GetSizeDelta().x, height});
}
