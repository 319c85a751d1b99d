#pragma once

#include "engine/widgets/Button.h"
#include "script/Value.h"

/// A button that shrinks while it is pressed, and calls a Lua function when it is released under the pointer.
class ScaleButton : public Engine::Button {
public:
    void SetDownScale(float x, float y, float z) { downScale = {x, y, z}; }
    void SetUpScale(float x, float y, float z) { upScale = {x, y, z}; }
    void SetBigScale(float x, float y, float z) { bigScale = {x, y, z}; }
    void SetDoUpScaleRevert(bool bDoRevert) { bDoUpScaleRevert = bDoRevert; }
    void SetScaleTime(float time1, float time2, float time3);

    /// For every scale button: with false, a release only returns to the scale at the press.
    static void SetPointUpMakeEffect(bool makeEffect) { pointUpMakeEffect = makeEffect; }

    /// The function is asked, without arguments, at each press. The table goes to the click function.
    void SetCheckEvent(Script::Table paramLuaT, Script::Function paramLuaFunc);
    void AddClick(Script::Function function) { clickLuaEventFunc = std::move(function); }

    /// Whether a press may take effect now.
    bool CheckCanMakeEf() const;
    void DoPointerUpScaleEF(bool makeEffect);
    virtual bool IsPointEffectMakeEffect() const { return pointUpMakeEffect; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    std::string soundName;  ///< Only kept, for the scripts.
    float downScaleTime = 0.05f, upScaleTime = 0.05f, bigScaleTime = 0.05f;
    bool bDoUpScaleRevert = false;  ///< A release passes through `bigScale`.
    Engine::Vec3 downScale{0.9f, 0.9f, 0.9f}, upScale{1, 1, 1}, bigScale{1, 1, 1};
    bool bCheckClickFgui = true;  ///< Only kept, for the scripts.

private:
    void OnCreate() override;

    void ScaleTo(Engine::Vec3 scale, float duration, Engine::Action then = {});

    static inline bool pointUpMakeEffect = true;

    Engine::Vec3 beginScale{1, 1, 1};
    Script::Table luaT;
    Script::Function luaFunc, clickLuaEventFunc;
    bool bMakeEf = false;                            ///< The current press was allowed.
    Engine::Ref<Engine::Transform> btnGraphicTrans;  ///< Is scaled the other way, and so keeps its size.
};
