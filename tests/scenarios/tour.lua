-- Plays the sample through injected touches, checks each outcome, and photographs it into the working folder.
local Assets, Dice, Hud = require("Assets"), require("Dice"), require("Hud")
local Server, Shop, Town = require("Server"), require("Shop"), require("Town")
local Inject, Vec2 = Engine.Inject, Engine.Vec2.New
local camera = Engine.Camera.main

local function say(text) print("tour: " .. text) end

-- Patient in real time too, because headless game time outruns the network.
local function expect(what, condition)
    local began, beganReally = Engine.Clock.time, os.time()
    while not condition() do
        assert(Engine.Clock.time - began < 120 or os.time() - beganReally < 60, "never happened: " .. what)
        Engine.WaitFrames(1)
    end
    say(what)
end

local function photograph(name)
    Engine.Display.Screenshot(name .. ".png", 540)
    Engine.WaitFrames(2)
    say("wrote " .. name .. ".png")
end

local function tap(point) Engine.WaitFor(Inject.Tap(Vec2(point.x, point.y))) end
local function tapInTown(name) tap(camera:WorldToScreenPoint(Assets.Find(name).position + Engine.Vec3.New(0, 0.8, 0))) end
local function tapButton(name)
    local uiCamera = Engine.SceneObject.Find("/MainGame/UICamera"):GetComponent(Engine.Camera)
    tap(uiCamera:WorldToScreenPoint(Hud.root:Find(name).position))
end
local function isShown(name) return Hud.root and Hud.root:Find(name).object.activeSelf end
local function isBlurred() return camera.object:GetComponent("Blur").enabled end
local function distance(a, b) return Engine.Vec3.Distance(a, b) end
local function isGrey(name)
    return Hud.root:Find(name).object:GetComponent(Engine.Image).material.shader.name == "UIEffect/ImageGray"
end

assert(require("Edition").patched, "the patch has not been installed")
say("the patch has arrived, and the scripts have started")
local function isLoading() return Engine.SceneObject.Find("LoadingPanel") ~= nil end
assert(isLoading(), "the loading screen should have been up")
expect("the loading screen has closed", function() return not isLoading() end)
expect("logged in, and linked to the game server", function() return Server.isLinked and isShown("Guide") end)
assert(isGrey("Roll") and isGrey("Slots") and not isGrey("Shop"), "the guide should grey all but the shop's button")
Engine.WaitSeconds(3)
photograph("guide")
tapButton("Roll")
assert(not Town.isAway, "the guide let a tap through beside its hole")

tapButton("Shop")
expect("the shop has been downloaded, and is open", function() return Shop.goods end)
assert(Shop.goods.itemCount == 4 and isBlurred() and not isShown("Guide") and not isGrey("Roll"))
Engine.WaitFrames(2)
tap(Shop.goods:GetChildAt(1).screenCenter)
expect("paid, and the server has confirmed it", function() return Shop.receipt.text == "The server confirms 300 coins" end)
assert(Hud.coins >= 300)
Engine.WaitSeconds(1)
photograph("shop")
tap(Shop.goods.parent:GetChild("close").screenCenter)
expect("the shop is closed", function() return not Town.isAway and not isBlurred() end)

local stroller, car = Assets.Find("Square/Stroller1"), Assets.Find("Car")
local start = stroller.position
expect("three guests have been cooked for, and have eaten", function() return Diner.served >= 3 end)
expect("a stroller has strolled", function() return distance(stroller.position, start) > 1 end)
expect("a car has passed, and the next is here", function() return Town.carsPassed > 0 and math.abs(car.position.x) < 2 end)
photograph("town")

local home = camera.transform.position
local function isHome() return not Town.isAway and distance(camera.transform.position, home) < 0.01 end

tapInTown("Tray")
expect("the die has been rolled", function() return Dice.result end)
Engine.WaitSeconds(0.5)
photograph("dice")
expect("the camera is back", isHome)

tapInTown("SlotMachine")
expect("the camera has flown to the slot machine", function() return isShown("Back") end)
assert(math.abs(distance(camera.transform.position, Assets.Find("SlotScreen").position) - 11) < 0.01)
photograph("slots")
tapButton("Back")
expect("the camera is back", isHome)

tapInTown("Shop")
expect("a tap on its building opens the shop too", function() return Shop.goods end)
Engine.WaitFrames(2)
tap(Shop.goods.parent:GetChild("close").screenCenter)
expect("the shop is closed", isHome)

Engine.WaitFor(Inject.Pinch(Vec2(540, 960), 200, 500, 15))
expect("a pinch zooms in", function() return camera.transform.position.y < home.y - 1 end)
for _ = 1, 8 do Engine.WaitFor(Inject.Drag(Vec2(1000, 960), Vec2(80, 960), 15)) end
Engine.WaitSeconds(3)
local x = camera.transform.position.x
assert(x > 5 and x < 12.5, "the camera should have stopped at the east border, not at " .. x)
say("drags move the camera as far as the border")
say("done")
