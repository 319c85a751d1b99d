/*
 * Switches the terrain component as a whole, on by a ray and off by the delay.
 */
#pragma once

#include "camera/culling/IOCcomp.h"
#include "engine/render/Terrain.h"
#include "engine/scene/SceneObject.h"

/// The occludee of a terrain, which is off until a ray hits it.
class IOCterrain : public IOCcomp {
public:
    void Init() override {
        FindCamera();
        terrain = GetObject().RequireComponent<Engine::Terrain>();
        SetEnabled(true);
    }

    void UnHide(const Engine::RaycastHit&) override {
        // Without this, the next overdue check would hide the terrain again.
        CountAsHit();
        SetHidden(false);
    }

private:
    // `hidden` stays false, so the first overdue frame still goes through `SetHidden`.
    void OnStart() override { terrain->SetEnabled(false); }

    void OnFrame() override {
        if (!hidden && IsOverdue()) SetHidden(true);
    }

    void SetHidden(bool hide) {
        hidden = hide;
        if (terrain) terrain->SetEnabled(!hide);
    }

    Engine::Ref<Engine::Terrain> terrain;
};
