// What scripts do with a window's content.

#include "content/bundles/ResourceManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/toolkit/Graph.h"
#include "engine/toolkit/Stage.h"
#include "luabridge/windows/BaseFGUI.h"
#include "luabridge/windows/FUIMgr.h"

using namespace Engine;
using namespace Engine::Toolkit;

Element* BaseFGUI::GetGObject(std::string_view name, Container* uiObj) const {
    const Container* parent = uiObj ? uiObj : ui.Get();
    return parent ? parent->GetChild(name) : nullptr;
}

void BaseFGUI::SetChildIndex(int index) { Require(GetParent(), "the window's parent").SetChildIndex(*this, index); }

int BaseFGUI::GetChildIndex() const { return Require(GetParent(), "the window's parent").GetChildIndex(*this); }

void BaseFGUI::ShowStage() {
    // Read before the move and written back after it, so that the change of parent cannot alter
    // them. The scale is copied from the root because the content no longer sits under it.
    const Vec2 position = ui->GetPosition(), size = ui->GetSize();
    Stage::GetContainer().AddChild(*ui);
    ui->SetSize(size);
    ui->SetPosition(position);
    ui->SetScale(Root::Instance().GetScale());
}

Element* BaseFGUI::FindButton(std::string_view name, Container* uiObj) const {
    Element* button = GetGObject(name, uiObj);
    if (!button) Log::Error("找不到buttion_{}", name);
    return button;
}

void BaseFGUI::AddClick(std::string_view btnPathName, ClickAction clickFun, Container* uiObj) {
    Element* button = FindButton(btnPathName, uiObj);
    if (!button) return;
    // The listener holds a `Ref` and tests it, since a click may arrive after the window has gone.
    // No handle is kept, so `RemoveUiClick` does not reach these listeners.
    button->onClick.Add([self = Ref(*this), clickFun](const Context& context) {
        if (self && context->sender) clickFun ? clickFun(*context->sender) : self->OnClick(*context->sender);
    });
}

void BaseFGUI::AddUiClick(Delegate<void(BaseFGUI&)> clickFun) {
    UiClickFun = std::move(clickFun);
    if (!ui) return;
    // The previous listener goes first, so repeated calls leave one. The new one reads
    // `UiClickFun` at the time of the click and not at registration.
    ui->onClick.Remove(uiClickListener);
    uiClickListener = ui->onClick.Add([self = Ref(*this)](const Context&) {
        if (self && self->UiClickFun) self->UiClickFun(*self);
    });
}

void BaseFGUI::RemoveUiClick() {
    // Only the listener goes; `UiClickFun` keeps its action.
    if (ui && UiClickFun) ui->onClick.Remove(uiClickListener);
}

void BaseFGUI::CreateUIPrefabDynamic(const std::string& resUrl, Graph* graph, Script::Function fn) {
    Fgui::FUIMgr::CreateUIPrefab(Fgui::FUIMgr::PrefabsPath + resUrl, graph,
                                 [self = Ref(*this), fn](SceneObject* instance) {
                                     // The instance can be null, for a missing template or a graph
                                     // that has lost its parent, and the script is called with it
                                     // all the same.
                                     if (fn && self && self->IsShow()) fn(self->scriptEnv, instance);
                                 });
}

void BaseFGUI::CreateUIPrefab(const std::string& resUrl, Graph& graph) {
    graph.SetVisible(false);
    // The callback is empty: the asset is loaded, but no instance is made or put into the graph
    // here.
    Require(BaseBehaviour::resMgr(), "the resource manager")
        .LoadAssetAsync<SceneObject>("Prefabs/" + resUrl, std::vector{Fgui::LastSegment(resUrl)},
                                     [](const AssetList&, bool) {});
}
