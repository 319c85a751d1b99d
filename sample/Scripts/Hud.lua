-- The coins, the buttons, and the guide to the first tap. They are widgets; the shop is a toolkit window.
local Hud = { coins = 0 }

local Assets = require("Assets")
local brown = Engine.Color.New(0.35, 0.2, 0.1, 1)

function Hud.Open(canvas, actions)
    Hud.root = Assets.Spawn("Hud", canvas).transform
    ComponentUtil.SetAsFirstSibling(Hud.root) -- Behind the loading screen.
    for name, action in pairs(actions) do
        Hud.root:Find(name .. "/Label").object:GetComponent(Engine.TextLabel).text = name
        Hud.root:Find(name).object:GetComponent(Engine.Button).onClick:Add(action)
    end
    for _, path in ipairs { "Coins", "Guide/Hint" } do
        BaseBehaviour.utilMgr:AddOutlineCustom(Hud.root:Find(path).object, brown, 4)
    end
    ComponentUtil.SetImgGrey(true, Hud.root, "Shop") -- Until the player has logged in.
    Hud.Earn(0)
end

-- Darkens all but the shop's button, and greys the others, until that is tapped.
function Hud.Welcome()
    local function greyOthers(isGrey)
        for _, name in ipairs { "Roll", "Slots" } do ComponentUtil.SetImgGrey(isGrey, Hud.root, name) end
    end
    ComponentUtil.SetImgGrey(false, Hud.root, "Shop")
    greyOthers(true)
    Hud.Show("Guide", true)
    Hud.root:Find("Shop").object:GetComponent(Engine.Button).onClick:Add(function()
        Hud.Show("Guide", false)
        greyOthers(false)
    end)
end

function Hud.Show(name, isShown) Hud.root:Find(name).object:SetActive(isShown) end

function Hud.Earn(coins)
    Hud.coins = Hud.coins + coins
    if coins > 0 then BaseBehaviour.soundMgr:Play("Audios/Coin") end
    if Hud.root then Hud.root:Find("Coins").object:GetComponent(Engine.TextLabel).text = Hud.coins .. " coins" end
end

return Hud
