/*
 * Supplies the screens, language tables and settings that the update tests pack as content, and
 * helpers that read the resulting scene. `Screens` returns the sources by path, to be packed
 * before the scene is used; the other helpers find objects by the names that those sources give
 * them, so paths and sources must change together.
 */
#pragma once

#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Root.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace Fixtures {

// The doubled braces come out of the formatting as single ones. The word marks the language: "CN
// 1" and "TC 1" share an id, so a label shows which table was read.
inline std::string Texts(const std::string& table, const std::string& word) {
    return fmt::format(R"({{"name": "{0}", "items": [{{"id": 1, "text": "{1} 1"}}, {{"id": 2, "text": "{1} 2"}},
        {{"id": 3, "text": "{1} 3"}}, {{"id": 10040, "text": "{1} old"}}]}})",
                       table, word);
}

/// The sources of the three screens, and the tables that they read.
inline std::map<std::string, std::string> Screens() {
    // Stands in for each `LABEL` below.
    const std::string label = R"("components": [{"type": "TextLabel"}])";
    const std::string dialog = R"({"children": [{"name": "prefab", "children": [{"name": "2", "children": [
        {"name": "Image", "children": [{"name": "Text", LABEL}, {"name": "Image", "children": [{"name": "Text", LABEL}]}]},
        {"name": "btn_quit", "components": [{"type": "Button"}], "children": [{"name": "Text", LABEL}]}]}]}]})";
    std::map<std::string, std::string> files = {
        {"Resources/Prefabs/UI/NetErrorPanel.template.json", dialog},
        {"Resources/Prefabs/UI/PreloadTipPanel.template.json", dialog},
        {"Resources/Prefabs/UI/LoadingPanel.template.json", R"({"children": [
            {"name": "progress", "components": [{"type": "Image"}]}, {"name": "loadingBarBg"},
            {"name": "#txt_status", LABEL}, {"name": "#txt_content", LABEL, "children": [{"name": "text", LABEL}]}]})"},
        {"Resources/Fairy/NetErrorTips.ui.json", R"({"components": {"NetErrorTipsWin": {}, "LoadingUIWin": {}}})"},
        {"Tables/LanguageTable.json", Texts("LanguageTable", "CN")},
        {"Tables/Language_TCTable.json", Texts("Language_TCTable", "TC")},
        {"Tables/Language_DETable.json", Texts("Language_DETable", "DE")},
        {"Tables/Language_ENTable.json", Texts("Language_ENTable", "EN")},
        {"Tables/PublicClientTable.json", R"({"name": "PublicClientTable", "items": [
            {"key": "LoadingCycleTime", "value": "2"}, {"key": "LoadingTextID", "value": "1,2,3"}]})"}};
    // The search restarts at the beginning after each replacement. It ends because the inserted
    // text holds `TextLabel`, which does not match the upper-case `LABEL`.
    for (auto& [path, text] : files)
        for (std::size_t at; (at = text.find("LABEL")) != text.npos;) text.replace(at, 5, label);
    return files;
}

/// Null unless it is showing.
inline Engine::SceneObject* Shown(std::string_view path) { return Engine::SceneObject::Find(path); }
inline bool TipIsShown() {
    const Engine::Toolkit::Root& root = Engine::Toolkit::Root::Instance();
    const Engine::Toolkit::Element* tip = root.GetChild("NetErrorTipsWin");
    return tip && tip->IsVisible();
}

// Returns the button inside the error panel, so null also means that the dialog is not showing.
inline Engine::SceneObject* Dialog() { return Shown("NetErrorPanel/prefab/2/btn_quit"); }
// Raises the click handler directly, without pointer input. The dialog must be showing, as a null
// object fails in `Require`.
inline void PressButton() { Engine::Require(Dialog(), "the dialog").RequireComponent<Engine::Button>().onClick(); }

inline std::string Label(std::string_view path) {
    return Engine::Require(Shown(path), path).RequireComponent<Engine::TextLabel>().GetText();
}

}  // namespace Fixtures
