-- The camera, the strollers and the traffic.
local Town = { carsPassed = 0, isAway = false }

local Assets, Hud = require("Assets"), require("Hud")
local ai, cameras = BaseBehaviour.aiManager, BaseBehaviour.cameraMgr
local shirts = { { 0.36, 0.6, 0.86 }, { 0.93, 0.45, 0.5 }, { 0.98, 0.76, 0.3 }, { 0.62, 0.5, 0.82 } }

function Town.Dress(person, shirt)
    person.transform:Find("Body").object:GetComponent(Engine.MeshRenderer).color = Engine.Color.New(unpack(shirts[shirt]))
end

-- Gives the stroller a new goal on the square whenever it has come to rest.
local function Stroll(stroller)
    stroller:SetActive(true)
    while true do
        local goal = Engine.Vec3.New(Engine.Random.Range(-8, 9), 0, Engine.Random.Range(10, 14))
        ai:SetBehaviorTreeVector3Variable(stroller, "TargetPosition", goal)
        local animator = stroller:GetComponent(Engine.Animator)
        Engine.WaitUntil(function() return animator:GetCurrentState():IsName("Walk") end)
        Engine.WaitUntil(function() return not animator:GetCurrentState():IsName("Walk") end)
    end
end

function Town.Open()
    cameras:SetCameraMsg()
    cameras:SetCameraCanMove(true)
    for id = 1, #shirts do
        local stroller = Assets.Find("Square/Stroller" .. id).object
        Town.Dress(stroller, id)
        ai:SetBehaviorTreeIntVariable(stroller, "MyId", id)
        ai:ResetGObjExternalBehaviorTree(stroller, "Promenader", Town, function() Engine.StartRoutine(Stroll, stroller) end)
    end
    Diner.SendCar(1, 1)
end

-- Takes the camera from the player, or gives it back. While it is away the buttons are hidden.
function Town.SetAway(isAway)
    Town.isAway = isAway
    cameras:SetCameraCanMove(not isAway)
    if not isAway then cameras:ResetTargetPos() end
    for _, button in ipairs { "Shop", "Roll", "Slots" } do Hud.Show(button, not isAway) end
end

function Main.CarRecovery(_, id, kind)
    Town.carsPassed = Town.carsPassed + 1
    Engine.StartRoutine(function()
        Engine.WaitSeconds(2)
        Diner.SendCar(id + 1, kind)
    end)
end

return Town
