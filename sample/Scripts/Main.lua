local Util = Velmor.Utility.Util

Main = {}

function Main.Initialize(done) done() end

function Main.OnInitOK()
    print(require("Edition").greeting)
    BaseBehaviour.gameMgr:StopIntervalReport()
    Engine.SceneObject.Find("/MainGame/UICanvas").transform:Find("BootUI").object:SetActive(false)
    Util.CloseLoadingUI(Main, function() end)
end

function Main.OnUpdate() end
function Main.OnLateUpdate() end
