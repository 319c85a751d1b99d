-- The first script to run. The game calls the functions of Main; each module adds those that concern it.
Main = {}

local Util = Velmor.Utility.Util
local Assets, Dice, Hud, Kitchen = require("Assets"), require("Dice"), require("Hud"), require("Kitchen")
local Server, Shop, Slots, Town = require("Server"), require("Shop"), require("Slots"), require("Town")

-- The loading screen stays up until `done` is called.
function Main.Initialize(done)
    AppConst.bNewVersion = false -- The classic camera, which pans and zooms.
    Engine.StartRoutine(function()
        Fgui.FUIMgr.AddPackage("Fairy/Public")
        Assets.Spawn("MapNode")
        Kitchen.Open()
        Town.Open()
        Slots.Open()
        done()
    end)
end

function Main.OnInitOK()
    print(require("Edition").greeting)
    BaseBehaviour.gameMgr:StopIntervalReport()
    local canvas = Engine.SceneObject.FindWithTag("UICanvas").transform
    canvas:Find("BootUI").object:SetActive(false)
    Engine.StartRoutine(function()
        Hud.Open(canvas, { Shop = Shop.Open, Roll = Dice.Roll, Slots = Slots.Visit, Back = Slots.Leave })
        Util.CloseLoadingUI(Main, function() end)
        Server.LogIn()
        Hud.Welcome()
    end)
end

local function ReadMail() Fgui.FUIMgr.ShowTextTip(require("Edition").greeting) end

-- By the buildings' buildingCfgID.
local onTap = { Shop.Open, Dice.Roll, Slots.Visit, Mail = ReadMail }

function Main.ClickFunctionBuild(id) onTap[id]() end

function Main.OnUpdate() end
function Main.OnLateUpdate() end
