/*
 * Moves, sizes, activates and re-parents objects. Nearly all methods get their target from Target,
 * or from On when they need a RectTransform, and do nothing more when that gives null, the report
 * having been made by then. Methods for a single axis read the current value, replace one part and
 * write the whole back, so the other parts keep what they had at that moment.
 */
#include "core/util/LogUtil.h"
#include "engine/widgets/RectTransform.h"
#include "luabridge/facades/ComponentUtil.h"

using namespace Engine;

namespace {

// Larger than any real sibling index, so it stands for the place after all the others.
constexpr int lastPlace = std::numeric_limits<int>::max();

// Works on a copy, so the caller has to write the result back. With({1, 2, 3}, &Vec3::y, 9) gives
// {1, 9, 3}.
Vec3 With(Vec3 vector, float Vec3::* axis, float value) {
    vector.*axis = value;
    return vector;
}

}  // namespace

void ComponentUtil::InitTrans(Transform* trans, Path path) {
    // Uses GetTrans, which makes no report, because Target would report by the error level and
    // could raise or drop the message that has to be logged here.
    Transform* target = GetTrans(trans, path);
    if (!target) return LogUtil::LogError(NullText(__func__, "trans", trans, path));
    target->SetLocalPosition(Vec3::zero);
    target->SetLocalRotation({});
    target->SetLocalScale(Vec3::one);
}

void ComponentUtil::SetTransLocalPos(float x, float y, float z, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetLocalPosition({x, y, z});
}

void ComponentUtil::SetTransLocalPosX(float x, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path))
        target->SetLocalPosition(With(target->GetLocalPosition(), &Vec3::x, x));
}

void ComponentUtil::SetTransLocalPosY(float y, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path))
        target->SetLocalPosition(With(target->GetLocalPosition(), &Vec3::y, y));
}

void ComponentUtil::SetTransLocalPosZ(float z, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path))
        target->SetLocalPosition(With(target->GetLocalPosition(), &Vec3::z, z));
}

void ComponentUtil::SetTransWorldPos(float x, float y, float z, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetPosition({x, y, z});
}

void ComponentUtil::SetTransLocalScale(float x, float y, float z, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetLocalScale({x, y, z});
}

void ComponentUtil::SetTransLocalRotation(float x, float y, float z, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetLocalEulerAngles({x, y, z});
}

void ComponentUtil::SetEulerAngles(float x, float y, float z, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetEulerAngles({x, y, z});
}

void ComponentUtil::SetRTAnchor(float anchorMinX, float anchorMinY, float anchorMaxX, float anchorMaxY,
                                float offsetMinX, float offsetMinY, float offsetMaxX, float offsetMaxY,
                                Transform* trans, Path path) {
    auto* rect = On<RectTransform>(__func__, trans, path);
    if (!rect) return;
    // The offsets are distances from these anchors: anchors (0, 0) and (1, 1) with offsets (10,
    // 10) and (-10, -10) leave a margin of 10 on every side of the parent.
    rect->SetAnchorMin({anchorMinX, anchorMinY});
    rect->SetAnchorMax({anchorMaxX, anchorMaxY});
    rect->SetOffsetMin({offsetMinX, offsetMinY});
    rect->SetOffsetMax({offsetMaxX, offsetMaxY});
}

void ComponentUtil::SetAnchorPosition(float x, float y, Transform* trans, Path path) {
    if (auto* rect = On<RectTransform>(__func__, trans, path)) rect->SetAnchoredPosition({x, y});
}

void ComponentUtil::SetAnchorPositionX(float x, Transform* trans, Path path) {
    if (auto* rect = On<RectTransform>(__func__, trans, path))
        rect->SetAnchoredPosition({x, rect->GetAnchoredPosition().y});
}

void ComponentUtil::SetAnchorPositionY(float y, Transform* trans, Path path) {
    if (auto* rect = On<RectTransform>(__func__, trans, path))
        rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, y});
}

void ComponentUtil::SetRTSize(float width, float height, Transform* trans, Path path) {
    // The size is relative to the span of the anchors and equals the real size only where they
    // coincide. In a parent 400 wide, with anchors at 0 and 1, a width of -20 gives 380.
    if (auto* rect = On<RectTransform>(__func__, trans, path)) rect->SetSizeDelta({width, height});
}

void ComponentUtil::SetRTWidth(float width, Transform* trans, Path path) {
    // The height is read back because width and height can only be written as a pair here;
    // SetRTHeight does the reverse.
    if (auto* rect = On<RectTransform>(__func__, trans, path)) rect->SetSizeDelta({width, rect->GetSizeDelta().y});
}

void ComponentUtil::SetRTHeight(float height, Transform* trans, Path path) {
    if (auto* rect = On<RectTransform>(__func__, trans, path)) rect->SetSizeDelta({rect->GetSizeDelta().x, height});
}

void ComponentUtil::SetPivot(float x, float y, Transform* trans, Path path) {
    if (auto* rect = On<RectTransform>(__func__, trans, path)) rect->SetPivot({x, y});
}

void ComponentUtil::SetPivotX(float x, Transform* trans, Path path) {
    if (auto* rect = On<RectTransform>(__func__, trans, path)) rect->SetPivot({x, rect->GetPivot().y});
}

void ComponentUtil::SetPivotY(float y, Transform* trans, Path path) {
    if (auto* rect = On<RectTransform>(__func__, trans, path)) rect->SetPivot({rect->GetPivot().x, y});
}

void ComponentUtil::SetActive(bool isActive, Transform* trans, Path path) {
    // Sets the object's own flag; under an inactive parent it still does not show.
    if (Transform* target = Target(__func__, trans, path)) target->GetObject().SetActive(isActive);
}

void ComponentUtil::SetAsFirstSibling(Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetSiblingIndex(0);
}

void ComponentUtil::SetAsLastSibling(Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetSiblingIndex(lastPlace);
}

void ComponentUtil::SetSiblingIndex(int index, Transform* trans, Path path) {
    if (Transform* target = Target(__func__, trans, path)) target->SetSiblingIndex(index);
}

void ComponentUtil::SetParent(Transform* parent, Transform* trans, Path path) {
    // The target is looked up first, so if both it and the parent are missing, only the target is
    // reported.
    Transform* target = Target(__func__, trans, path);
    if (!target) return;
    // A null parent does not move the target to the top of the hierarchy: it is reported and the
    // target stays where it is.
    if (!parent) return Report(NullText(__func__, "parent", trans, path));
    target->SetParent(parent);
}
