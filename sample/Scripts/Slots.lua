-- The flight to the slot machine, one spin, and the flight back.
local Slots = {}

local Assets, Hud, Town = require("Assets"), require("Hud"), require("Town")
local position, angles -- Where the camera came from.

local function View() return BaseBehaviour.cameraMgr.mainCamera.transform end

local function Spin()
    local reels = Assets.Find("SlotScreen/Reels").object:GetComponent(Engine.TextLabel)
    for _ = 1, 12 do
        local range = Engine.Random.Range
        reels.text = ("%d  %d  %d"):format(range(1, 8), range(1, 8), range(1, 8))
        Engine.WaitSeconds(0.08)
    end
    Hud.Show("Back", true)
end

function Slots.Open() SlotMachineCamera.SetCamToSlotDistance(11) end

function Slots.Visit()
    if Town.isAway then return end
    Town.SetAway(true)
    position, angles = View().position, View().eulerAngles
    SlotMachineCamera.Play(View(), true, function() Engine.StartRoutine(Spin) end)
end

function Slots.Leave()
    Hud.Show("Back", false)
    SlotMachineCamera.PlayInverse(View(), true, function()
        Engine.StartRoutine(function()
            Engine.WaitFrames(1) -- The camera takes its last step after this call.
            Town.SetAway(false)
        end)
    end, position, angles)
end

return Slots
