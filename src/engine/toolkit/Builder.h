#pragma once

#include <string_view>
#include <vector>

#include "engine/types/Object.h"

namespace Engine {
class ContentNode;
}

namespace Engine::Toolkit {

class Container;
class Element;
class UiPackage;

/// Makes elements from a package's descriptions. It raises for a fault, and then leaves nothing behind.
class Builder {
public:
    static Element& Create(const UiPackage& package, std::string_view component);

    /// Makes the component, with stand-ins for what other packages supply, tries all its pages and destroys it.
    static void Check(const UiPackage& package, std::string_view component);

private:
    explicit Builder(bool checks) : checks(checks) {}
    ~Builder();

    Element& BuildComponent(const UiPackage& package, std::string_view component);
    Element& Build(const UiPackage& package, const ContentNode& node);

    /// The element that `node` then changes: a plain one, or the component that it comes `from`.
    Element& Begin(const UiPackage& package, const ContentNode& node);
    void Fill(const UiPackage& package, Container& container, const ContentNode& node);
    void AddChildren(const UiPackage& package, Container& container, const ContentNode& children);

    const bool checks;
    int depth = 0;
    std::vector<Ref<Element>> made;  ///< Destroyed with the builder.
};

}  // namespace Engine::Toolkit
