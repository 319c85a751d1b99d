-- The shop: a window that is downloaded when it is first opened. It lists the rows of ShopTable, pays through the
-- host, and credits what the game server confirms.
local Shop = {}

local json = require("cjson")
local Hud, Server, Town = require("Hud"), require("Server"), require("Town")
local purchaseCommand = 2001

function Shop.Open()
    if Town.isAway or not Server.isLinked then return end
    Town.SetAway(true)
    local window = Fgui.LuaWindow.New()
    Shop.window = window
    window.isDynamic = true
    window:SetUIPath("Shop", "Main")
    window:ConnectLua(Shop, nil, Shop.OnInit, nil, Shop.OnHide)
    window:Show()
end

function Shop:OnInit()
    BaseBehaviour.cameraMgr:BlurMainCamera(true)
    self.window:AddCloseButton("close")
    self.goods = self.window:GetList("goods")
    self.receipt = self.goods.parent:GetChild("receipt")

    local rows = BaseBehaviour.tableMgr:GetShopTable():GetItems()
    self.goods.itemRenderer = function(index, item)
        local row = rows[index + 1]
        item.text = row.name
        item:GetChild("amount").text = "+" .. row.loot_1
        item:GetChild("price").text = "$" .. row.price
        item.onClick:Add(function() self:Buy(row) end)
    end
    self.goods.itemCount = #rows
end

function Shop:OnHide()
    self.goods, self.receipt = nil, nil
    self.window:Discard()
    BaseBehaviour.cameraMgr:BlurMainCamera(false)
    Town.SetAway(false)
end

function Shop:Say(text)
    if self.receipt then self.receipt.text = text end
end

function Shop:Buy(row)
    self:Say("Paying...")
    local order = { id = row.id, count = 1, name = row.name, desc = row.name, price = row.price, extra = "" }
    BaseBehaviour.velmorsdkMgr:ClickShop(json.encode(order), nil, function(result)
        if result ~= 1 then return self:Say("The payment did not go through") end
        Server.Request(purchaseCommand, { item = row.id, coins = row.loot_1 }, function(reply)
            Hud.Earn(reply.coins)
            self:Say(("The server confirms %d coins"):format(reply.coins))
        end)
    end)
end

return Shop
