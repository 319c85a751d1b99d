#pragma once

#include "engine/toolkit/Element.h"

namespace Engine {
class Graphic;
}

namespace Engine::Toolkit {

class Controller;
class ScrollPane;
class Transition;

enum class Overflow { Visible, Hidden, ScrollVertical, ScrollHorizontal, ScrollBoth };

/// An element with children, which are drawn in order; what a package's component becomes. Indices count from 0.
class Container : public Element {
public:
    std::vector<Element*> Children() const;
    int GetChildCount() const { return static_cast<int>(Children().size()); }

    /// The first of that name, or null.
    Element* GetChild(std::string_view name) const;

    /// By names joined with "/". The empty path is the container itself.
    Element* Find(std::string_view path);

    /// Raises when there is none.
    Element& GetChildAt(int index) const;

    /// -1 for what is not its child.
    int GetChildIndex(const Element& child) const;

    /// An index past the end means the last place. A child that it has already only changes its place.
    Element& AddChildAt(Element& child, int index);
    Element& AddChild(Element& child);
    void SetChildIndex(Element& child, int index);

    /// Nothing for what is not its child.
    void RemoveChild(Element& child);
    void DiscardChildren();

    // Null when there is none.
    std::shared_ptr<Controller> GetController(std::string_view name) const;
    std::shared_ptr<Transition> GetTransition(std::string_view name) const;

    /// Raises when there is none.
    std::shared_ptr<Transition> GetTransitionAt(int index) const { return At(transitions, index); }

    /// That of its child "title".
    std::string GetText() const override;
    void SetText(std::string_view text) override;

    /// Whether its whole rectangle takes touches, and not only its children.
    bool IsOpaque() const;
    void SetOpaque(bool value);

    Overflow GetOverflow() const { return overflow; }
    void SetOverflow(Overflow value);

    /// Null unless it scrolls.
    ScrollPane* GetScrollPane() const;

    std::vector<std::shared_ptr<Controller>> controllers;
    std::vector<std::shared_ptr<Transition>> transitions;

protected:
    void OnEnable() override { RequestLayout(); }
    void LayOut() override;
    void OnEnterStage() override;
    void OnLeaveStage() override;

private:
    friend class Element;

    /// The parent of the children's objects.
    Transform& GetHolder() const;

    Overflow overflow = Overflow::Visible;
    Ref<ScrollPane> scrollPane;
    Ref<Graphic> backing;
};

}  // namespace Engine::Toolkit
