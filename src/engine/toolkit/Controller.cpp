/*
 * Builds a controller's pages from a content node and switches its container between them. The
 * constructor checks the paths under "show" against the owner and then shows the first page. Later
 * switches end in SetSelectedIndex, which shows the page before it tells the listeners.
 */
#include "engine/toolkit/Controller.h"

#include <algorithm>

#include "engine/toolkit/Container.h"
#include "engine/types/Authoring.h"

namespace Engine::Toolkit {

void ApplyChanges(Container& container, const ContentNode& changes) {
    for (const auto& [path, fields] : changes.Members()) {
        Element* target = container.Find(path);
        if (!target) fields.Fail("there is no such child");
        LoadFields(*target, fields);
    }
}

Controller::Controller(std::string name, Container& owner, const ContentNode& node,
                       std::shared_ptr<Resolver> references)
    : name(std::move(name)), owner(owner), references(std::move(references)) {
    for (const auto& [pageName, settings] : node.Members()) {
        settings.AllowOnly({"show", "set"});
        Page& page = pages.emplace_back(Page{pageName, {}, settings.Find("set")});
        const auto shown = settings.Find("show");
        for (const ContentNode& path : shown ? shown->Elements() : std::vector<ContentNode>()) {
            if (!owner.Find(path.Text())) path.Fail("there is no such child");
            page.shown.push_back(path.Text());
        }
    }
    if (pages.empty()) node.Fail("a controller needs a page");
    // Calls Show itself, because `selected` is 0 already and SetSelectedIndex(0) would return
    // early. No onChanged is raised for this first page.
    Show(pages.front());
}

int Controller::IndexOf(std::string_view page) const {
    // Gives the number of pages for an unknown name, which is what HasPage tests for.
    return static_cast<int>(std::ranges::find(pages, page, &Page::name) - pages.begin());
}

void Controller::SetSelectedIndex(int index) {
    const Page& page = At(pages, index);
    // The new index is stored before Show and Emit, so listeners read the new selection.
    if (std::exchange(selected, index) == index) return;
    Show(page);
    Emit(onChanged, *owner);
}

void Controller::SetSelectedPage(std::string_view page) {
    if (!HasPage(page)) throw Error("the controller {} has no page \"{}\"", name, page);
    SetSelectedIndex(IndexOf(page));
}

void Controller::Show(const Page& page) const {
    // Goes through the paths of all pages, so a child that no page lists keeps its visibility. If
    // page a lists x and page b lists y, showing b hides x and shows y.
    for (const Page& other : pages)
        for (const std::string& path : other.shown)
            if (Element* child = owner->Find(path)) child->SetVisible(std::ranges::count(page.shown, path) > 0);
    if (page.changes) ApplyChanges(*owner, *page.changes);
}

}  // namespace Engine::Toolkit
