/*
 * Turns this object with the camera each frame, while a routine started at creation hides a
 * figure, shows it and fades between two animations.
 */
#include "camera/behaviours/test.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

Routine test::Perform() {
    constexpr float fade = 0.01f;
    animatorTrans->GetObject().SetActive(false);
    co_await Seconds(waitTime1);
    animatorTrans->GetObject().SetActive(true);
    animatorTrans->GetObject().RequireComponent<Animator>().CrossFade(animName1, fade);
    co_await Seconds(waitTime2);
    animatorTrans->GetObject().RequireComponent<Animator>().CrossFade(animName2, fade);
}

void test::OnStart() {
    // Runs once before use in `OnFrame`; raises if neither a set camera nor a main one exists.
    if (!cameraTrans) cameraTrans = Require(Camera::Main(), "the main camera").GetTransform();
}

void test::OnFrame() {
    if (cameraTrans) GetTransform().SetRotation(cameraTrans->GetRotation());
}
