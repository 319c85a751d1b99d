/*
 * Makes a dialog from a template and fills three of its labels from the language tables. `SetTip`
 * works on the object that `Open` made, so it needs an `Open` that found its template, with no
 * `Close` since.
 */
#include "content/screens/PreloadTipUI.h"

#include <utility>

#include "content/screens/Screens.h"
#include "content/update/Road.h"
#include "engine/base/Lasting.h"
#include "engine/widgets/TextLabel.h"
#include "tables/TableManager.h"

namespace Velmor::UI {

using namespace Engine;

namespace {

constexpr std::pair<const char*, int> textOfLabel[] = {
    {"prefab/2/Image/Image/Text", 10039}, {"prefab/2/Image/Text", 10040}, {"prefab/2/btn_quit/Text", 10041}};

}  // namespace

PreloadTipUI& PreloadTipUI::Instance() { return Lasting<PreloadTipUI>(); }

void PreloadTipUI::Open(const Action& execOK) {
    // Reads the old flag and sets it in one step; only `Close` clears it here, so a second `Open`
    // before that does nothing.
    if (std::exchange(isOpen, true)) return;
    gameObj = Screens::Create("PreloadTipPanel");
    if (gameObj && execOK) execOK();
}

void PreloadTipUI::SetTip() {
    // Just this exact answer of the host selects Chinese; any other gives English.
    const bool isChinese = Road::AskHost(SDK::Scripts::Plat::platActionID::actionLangugang) == "中文";
    for (const auto& [path, id] : textOfLabel) {
        const Tables::Text text =
            isChinese ? tableMgr()->GetChineseTextByCode(id) : tableMgr()->GetEnglishTextByCode(id);
        Require(Screens::Part<TextLabel>(*gameObj, path), path).SetText(text.value_or(""));
    }
}

void PreloadTipUI::Close() {
    if (gameObj) Screens::Release(*gameObj);
    isOpen = false;
}

}  // namespace Velmor::UI
