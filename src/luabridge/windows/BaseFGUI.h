#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/toolkit/Window.h"
#include "script/Value.h"

namespace Engine {
class Bundle;
}

namespace Engine::Toolkit {
class Graph;
}

/// A window that loads what it needs before it makes its content: its templates, then its extra packages, then its
/// main package, one at a time. It counts each, and `Dispose` releases exactly the counts that it took.
class BaseFGUI : public Engine::Toolkit::Window {
public:
    using Element = Engine::Toolkit::Element;
    using Container = Engine::Toolkit::Container;
    using Graph = Engine::Toolkit::Graph;
    using ClickAction = Engine::Delegate<void(Element&)>;
    using OptionalText = std::optional<std::string>;

    // What it is made of.

    /// Without a package's name, the package is "Component".
    void SetUIPath(const OptionalText& package, const OptionalText& component);
    void AddPack(const std::string& name) { packList.push_back(name); }
    void AddPrefab(const std::string& name) { prefabList.push_back(name); }

    /// For one show only.
    void AddShowPack(const std::string& name) { showAddPackList.push_back(name); }

    /// Adopts a component as its content, and loads nothing.
    void SetUI(Container* content);

    // Showing and releasing.

    virtual void Show() {}

    /// `Show`, with the window's data and an action that runs once, after the next `OnShown`.
    void ShowData(Script::Value value, Engine::Action comFun);
    void OpenShow();
    bool IsShow() const { return IsShowing() && isInit; }

    /// Discards the content and releases the counts; the window can be shown again. During a load it only ends the
    /// chain, which the next show takes up at the entry that it was waiting for.
    virtual void Dispose();

    /// Shows or hides the content's child "select".
    bool IsSelected() const { return m_select; }
    void Select(bool value);

    // The loading chain (BaseFGUILoading.cpp).

    void LoadePrefabRes();
    void LoadePaskRes();
    void AddLoadingRes(const std::string& url) { loadDic.emplace(url, true); }
    void DeleteLoadingRes(const std::string& url) { loadDic.erase(url); }
    void ClearLoadingRes() { loadDic.clear(); }

    /// Shows the overlay while any window's download is pending, and hides it otherwise.
    void CheckLoadingUI();

    // Timers. `Dispose` stops all but those of `SetTimerOut`.

    void AddTimer(float interval, int repeat, const Engine::Action& callback);
    void AddUpdate(const Engine::Action& callback) { AddTimer(0, 0, callback); }
    void SetTimerOut(float interval, const Engine::Action& callback);
    void RemoveTimer(const Engine::Action& callback);

    // Its content (BaseFGUIContent.cpp).

    /// The child of `uiObj`, or else of the content. Null when there is none.
    Element* GetGObject(std::string_view name, Container* uiObj) const;

    /// Null too for a child of another kind.
    template <class Kind>
    Kind* GetAs(std::string_view name, Container* uiObj) const {
        return dynamic_cast<Kind*>(GetGObject(name, uiObj));
    }

    // These three need the content.
    Element* GetChild(std::string_view name) const { return ui->GetChild(name); }
    Element& GetChildAt(int index) const { return ui->GetChildAt(index); }
    auto GetTransition(std::string_view name) const { return ui->GetTransition(name); }

    /// The window's own while it has no content.
    auto GetController(std::string_view name) const { return (ui ? ui.Get() : this)->Container::GetController(name); }

    // Its place among its parent's children.
    void BringDownFront() { SetChildIndex(0); }
    void SetChildIndex(int index);
    int GetChildIndex() const;

    /// Puts the content straight onto the stage, outside the root.
    void ShowStage();

    /// Without an action, the click goes to `OnClick`.
    virtual void AddClick(std::string_view btnPathName, ClickAction clickFun, Container* uiObj);

    /// A click anywhere on the content. Before that exists the action is only stored.
    void AddUiClick(Engine::Delegate<void(BaseFGUI&)> clickFun);
    void RemoveUiClick();

    /// Shows a dynamic template in the graph; `fn` hears of it only if the window is showing then.
    void CreateUIPrefabDynamic(const std::string& resUrl, Graph* graph, Script::Function fn);

    /// Loads the template from its bundle, and leaves the graph hidden.
    void CreateUIPrefab(const std::string& resUrl, Graph& graph);

    OptionalText showLoadingInfo = "正在努力加载界面。。";
    bool isShowLoading = true;  ///< A slow download may show the overlay.
    OptionalText packName;
    Engine::Ref<Container> ui;
    bool isDynamic = false;  ///< Its packages are dynamic resources, and not bundles of the manifest.
    OptionalText FguiPackPath, FguiPrefabPath;  ///< Fixed by the first show.
    Script::Table scriptEnv;
    bool IsOpen = false;     ///< From `Show` until it leaves the stage.
    bool isInit = false;     ///< The content exists.
    bool isDispose = false;  ///< The next show loads again.

    /// The downloads, of all windows, that may show the overlay.
    static inline Engine::OrderedMap<std::string, bool> loadDic;

protected:
    void OnInit() override;
    virtual void InitUI() {}
    virtual void OnShown() {}
    virtual void DoShowAnimation();
    virtual void OnClick(Element&) {}
    void Dismantle() override;

    /// As `GetGObject`, with an error line for a missing child.
    Element* FindButton(std::string_view name, Container* uiObj) const;

private:
    /// Stands for one request of the chain. It lapses when the window is released or asks for anything else.
    struct Ticket {
        /// Null once it has lapsed.
        BaseFGUI* Holder() const;

        Engine::Ref<BaseFGUI> window;
        unsigned request;
    };

    enum class PackageRole { Extra, Main };

    void FixPaths();
    Ticket NewTicket() { return {*this, ++requests}; }

    void RequestTemplate(const std::string& url);

    /// Counts the package if it needs no load, and answers true. Otherwise the chain goes on when it has arrived.
    bool TakePackage(const std::string& name, PackageRole role);
    static void OnPackageLoaded(const Ticket& ticket, const std::string& prefix, const std::string& name,
                                PackageRole role, Engine::Bundle* bundle);
    static void OnPackageFailed(const Ticket& ticket, const std::string& key, PackageRole role);
    void GoOnAfter(PackageRole role);
    void WatchDownload(const std::string& url, int site);
    static void EndWaiting();

    void LoadeRes();
    void CreatePane();

    /// Without its main package or component it hides, and the next show starts over.
    void GiveUp();
    void ReleaseCounts();
    void StopTimers();

    OptionalText uiName;
    std::vector<std::string> packList, prefabList, showAddPackList;
    std::size_t packListIndex = 0, prefabListIndex = 0;  ///< Of the first entries that have neither loaded nor failed.
    unsigned requests = 0;
    std::vector<Engine::Action> releases;  ///< One for each count that it holds.

    Engine::Action showComFun;
    std::vector<Engine::Action> timerMap;
    Engine::Delegate<void(BaseFGUI&)> UiClickFun;
    Engine::Toolkit::Signal::Listener uiClickListener;
    bool m_select = false;
};
