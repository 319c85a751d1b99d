-- A roll of the die. The animation always lands the same way; the result is in how the cube is turned inside it.
local Dice = {}

require("Diner")
local Assets, Hud, Town = require("Assets"), require("Hud"), require("Town")
local cameras = BaseBehaviour.cameraMgr
local dicePreset, flightSeconds = 2, 0.8
local faceUp = { { 0, 0, 0 }, { 90, 0, 0 }, { 0, 0, 90 }, { 0, 0, -90 }, { -90, 0, 0 }, { 180, 0, 0 } }
local isRolling = false

function Dice.Roll()
    if Town.isAway then return end
    Town.SetAway(true)
    Engine.StartRoutine(function()
        local view, die = cameras.mainCamera.transform, Assets.Find("Die")
        local position, angles = view.localPosition, view.eulerAngles
        cameras:MoveToPos(dicePreset, true, flightSeconds, flightSeconds)
        Engine.WaitSeconds(flightSeconds)

        local result, animator = Engine.Random.Range(1, 7), die.object:GetComponent(Engine.Animator)
        die:Find("Bip001/Cube").localEulerAngles = Engine.Vec3.New(unpack(faceUp[result]))
        isRolling, animator.enabled = true, true
        animator:Play("line9")
        Engine.WaitUntil(function() return not isRolling end)

        Dice.result = result
        Hud.Earn(result)
        Fgui.FUIMgr.ShowTextTip("You rolled a " .. result)
        Engine.WaitSeconds(1.5)
        cameras:MoveAndRotateToPos2(position, angles, true, flightSeconds, flightSeconds)
        Engine.WaitSeconds(flightSeconds)
        Town.SetAway(false)
    end)
end

function Main.PlayRockStopSound() BaseBehaviour.soundMgr:PlayDiceStop() end
function Main.FinishRockDice() isRolling = false end

return Dice
