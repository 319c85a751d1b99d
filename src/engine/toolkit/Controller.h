#pragma once

#include <optional>

#include "engine/toolkit/EventContext.h"
#include "engine/types/ContentNode.h"

namespace Engine::Toolkit {

class Container;

/// Sets the fields that `changes` gives, by the path of each descendant.
void ApplyChanges(Container& container, const ContentNode& changes);

/// Switches a container between pages, each of which shows some children and sets some fields.
class Controller {
public:
    /// Selects the first page. Raises for a fault in `node`, whose resolver is `references`.
    Controller(std::string name, Container& owner, const ContentNode& node, std::shared_ptr<Resolver> references);

    int GetPageCount() const { return static_cast<int>(pages.size()); }
    bool HasPage(std::string_view page) const { return IndexOf(page) < GetPageCount(); }

    // The setters raise when there is no such page.
    int GetSelectedIndex() const { return selected; }
    void SetSelectedIndex(int index);
    const std::string& GetSelectedPage() const { return At(pages, selected).name; }
    void SetSelectedPage(std::string_view page);

    const std::string name;
    Signal onChanged;

private:
    struct Page {
        std::string name;
        std::vector<std::string> shown;
        std::optional<ContentNode> changes;
    };

    int IndexOf(std::string_view page) const;
    void Show(const Page& page) const;

    Ref<Container> owner;
    std::shared_ptr<Resolver> references;
    std::vector<Page> pages;
    int selected = 0;
};

}  // namespace Engine::Toolkit
