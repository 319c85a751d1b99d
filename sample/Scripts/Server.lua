-- The login, and requests to the game server, which answers each under its command.
local Server = { isLinked = false }

local json = require("cjson")
local waiting = {} -- By command: the callbacks, oldest first.

local function Link() return ManagementCenter.GetManager("NetworkManager") end

-- Waits until the link is up, so it must run in a routine.
function Server.LogIn()
    BaseBehaviour.velmorsdkMgr:Login(nil, false, function(succeeded)
        if not succeeded then return Fgui.FUIMgr.ShowTextTip("The login failed") end
        Link():Connect()
    end)
    Engine.WaitUntil(function() return Server.isLinked end)
end

function Server.Request(command, request, onReply)
    waiting[command] = waiting[command] or {}
    table.insert(waiting[command], onReply)
    Link():SendData(command, json.encode(request))
end

function Main.OnReceived(head, body)
    local onReply = table.remove(waiting[json.decode(head).mCmd] or {}, 1)
    if onReply then onReply(json.decode(body)) end
end

function Main.OnConnectStateChanged(up)
    Server.isLinked = up
    if not up then waiting = {} end
end

return Server
