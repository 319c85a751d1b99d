#pragma once

#include <any>

#include "engine/toolkit/EventContext.h"
#include "engine/types/Type.h"
#include "engine/widgets/PointerEvent.h"
#include "engine/widgets/RaycastFilter.h"
#include "engine/widgets/Widget.h"

namespace Engine::Toolkit {

class Container;
class Group;

/// The base of the toolkit's objects. Each has a scene object of its own, which is inactive while it is off the stage.
/// The engine owns it until `Discard`. Lengths are in design units, from the parent's top left, with y running down.
class Element : public Widget, public PressHandler, public RaycastFilter {
public:
    /// A new one without a parent.
    template <class T>
    static T& Make(std::string_view name = {}) {
        return static_cast<T&>(Make(TypeOf<T>(), name));
    }
    static Element& Make(const Type& type, std::string_view name);

    /// The nearest one, at that transform or above.
    static Element* Nearest(const Transform* transform);

    Container* GetParent() const;
    bool IsOnStage() const;
    void RemoveFromParent();

    /// Leaves its parent at once. It and all below it are destroyed at the frame's end, so that the event that is
    /// being raised can finish.
    void Discard();
    bool IsDiscarded() const { return discarded; }

    /// Of its top left corner.
    Vec2 GetPosition() const { return offset + anchor * (GetParentSize() - GetSize()); }
    void SetPosition(Vec2 position) { SetOffset(offset + position - GetPosition()); }
    Vec2 GetSize() const { return ownSize + stretch * GetParentSize(); }
    void SetSize(Vec2 size) { Adjust(ownSize, size - stretch * GetParentSize()); }

    /// The point of itself, from (0, 0) to (1, 1), that stays `offset` away from the same point of its parent.
    Vec2 GetAnchor() const { return anchor; }
    void SetAnchor(Vec2 value) { Adjust(anchor, value); }
    Vec2 GetOffset() const { return offset; }
    void SetOffset(Vec2 value) { Adjust(offset, value); }

    /// The shares of its parent's width and height that are added to its own.
    Vec2 GetStretch() const { return stretch; }
    void SetStretch(Vec2 value) { Adjust(stretch, value); }
    Vec2 GetOwnSize() const { return ownSize; }

    /// What it scales and turns about.
    Vec2 GetPivot() const { return pivot; }
    void SetPivot(Vec2 value) { Adjust(pivot, value); }

    /// Puts it in the middle of its parent, where it stays whatever their sizes become.
    void Center();

    Vec2 GetScale() const { return ToVec2(GetTransform().GetLocalScale()); }
    void SetScale(Vec2 scale) { GetTransform().SetLocalScale(ToVec3(scale, 1)); }

    /// Clockwise, in degrees.
    float GetRotation() const { return rotation; }
    void SetRotation(float degrees);

    float GetAlpha() const { return alpha; }
    void SetAlpha(float value);

    /// Its own switch, whatever its group and its ancestors say.
    bool IsVisible() const { return visible; }
    void SetVisible(bool value);

    Group* GetGroup() const;
    void SetGroup(Ref<Group> value);

    /// Empty, and ignored, where an element has no text.
    virtual std::string GetText() const { return {}; }
    virtual void SetText(std::string_view) {}

    /// The screen point of its middle.
    Vec2 GetScreenCenter() const;

    bool touchable = true;    ///< With false, touches pass through it and all below it.
    std::string resourceUrl;  ///< Of the package's component that it was made from.
    std::any data;            ///< Its user's.

    /// These go from the touched element up to the stage. Moves and the end follow the element that was pressed.
    Signal onClick, onTouchBegin, onTouchMove, onTouchEnd;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsRaycast(Vec2, const Camera*) const override { return touchable; }

protected:
    void OnAttach() override;

    virtual void OnEnterStage() {}
    virtual void OnLeaveStage() {}

    /// After a change of its place, its visibility or its alpha.
    virtual void OnChanged(Vec2 /*movedBy*/) {}

    /// A child object that covers the element, for what it draws with.
    SceneObject& AddPart(std::string_view name);

private:
    friend class Container;
    friend class Group;

    /// The inactive parent of the elements that have none.
    static Transform& Shelf();

    Vec2 GetParentSize() const;
    void Adjust(Vec2& field, Vec2 value);
    void Place();
    void ShowAppearance();

    /// Runs the stage hook that is due, here and below.
    void FollowStage();

    Vec2 offset, ownSize, anchor, stretch, pivot{0.5f, 0.5f};
    float rotation = 0;
    float alpha = 1;
    Ref<Group> group;
    bool visible = true;
    bool discarded = false;
    bool toldOnStage = false;
};

}  // namespace Engine::Toolkit
