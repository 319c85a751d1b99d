-- A long evening: round after round of a window, two downloads and a dropped link, after which nothing has piled up.
-- The test sets `minutes` of game time, the game server's `port`, and the address of a `picture`.

local roundSeconds, warmRounds = 10, 6
local echo, hangUp = 1, 2

local net = ManagementCenter.GetManager("NetworkManager")
local linked, heard = false, nil
function Main.OnConnectStateChanged(up) linked = up end
function Main.OnReceived(_, body) heard = body end

local function visitWindow()
    local view, window = {}, Fgui.LuaWindow.New()
    window:SetUIPath("Evening", "Main")
    window:ConnectLua(view, nil, function() view.ready = true end)
    window:Show()
    Engine.WaitUntil(function() return view.ready end)
    Engine.WaitSeconds(1)
    window:Hide()
    window:Discard()
end

local function showPictures()
    local panel, photo = Engine.SceneObject.New("Album"), Engine.SceneObject.New("Photo")
    photo.transform:SetParent(panel.transform)
    local album = panel:AddComponent(Velmor.Behaviour.LuaBehaviour)
    local image, raw = panel:AddComponent(Engine.Image), photo:AddComponent(Engine.RawImage)
    Engine.WaitFor(album:DownSprite(image, picture))
    Engine.WaitFor(album:DownTexture(raw, picture, function() end))
    assert(image.sprite.texture.width == raw.texture.width)
    Engine.Object.Destroy(panel)
end

local function loseLink(round)
    Engine.WaitUntil(function() return linked end)
    net:SendData(echo, "round " .. round)
    Engine.WaitUntil(function() return heard == "round " .. round end)
    net:SendData(hangUp, "")
    Engine.WaitUntil(function() return not linked end)
end

local function measure()
    for _ = 1, 3 do
        collectgarbage()
        Engine.WaitFrames(1)
    end
    local figures = { references = 0, files = 0, luaKilobytes = math.floor(collectgarbage("count")) }
    for _, value in pairs(debug.getregistry()) do
        if type(value) ~= "number" then figures.references = figures.references + 1 end
    end
    for descriptor = 0, 1023 do
        local file = io.open("/proc/self/fdinfo/" .. descriptor)
        if file and file:close() then figures.files = figures.files + 1 end
    end
    figures.objects = Engine.Object.liveCount
    local status = assert(io.open("/proc/self/status"))
    figures.kilobytes = tonumber(status:read("*a"):match("VmRSS:%s*(%d+)"))
    status:close()
    return figures
end

local function play(rounds)
    for round = 1, rounds do
        visitWindow()
        showPictures()
        loseLink(round)
        Engine.WaitSeconds(roundSeconds - 1)
    end
    return measure()
end

net:SetAddrAndPort("127.0.0.1", port)
net:Connect()
local early, late = play(warmRounds), play(minutes * 60 / roundSeconds)

-- Less than one a round, for what is counted.
local allowed = { objects = 0, references = 4, files = 4, luaKilobytes = 512, kilobytes = allowedKilobytes }
for figure, growth in pairs(allowed) do
    local change = ("%s: %d -> %d"):format(figure, early[figure], late[figure])
    io.stderr:write(change, "\n")
    assert(late[figure] - early[figure] <= growth, change)
end
