-- What there is to see of the diner: guests who keep coming, steam over the chefs, and the dishes that are served.
local Kitchen = {}

require("Diner")
local Assets, Hud, Town = require("Assets"), require("Hud"), require("Town")
local secondsBetweenGuests, priceOfADish = 5, 5

local function Show(person, part, isShown) person.transform:Find(part).object:SetActive(isShown) end

-- Puts the food's model, and no other, in the guest's hands.
local function Hand(guest, food)
    for _, id in ipairs(Diner.menu) do
        Show(guest, "Body/" .. BaseBehaviour.tableMgr:GetFoodTableConfig():GetItemByKey(id).model, id == food)
    end
end

function Kitchen.Open()
    Diner.Open(Assets.Load("Kitchen1", Engine.TextAsset).text)
    for chef = 1, 2 do
        Show(Diner.Chef(chef), "Body/Hat", true)
        Diner.Hire(chef)
    end
    Engine.StartRoutine(function()
        while true do
            local id = Diner.Admit()
            if id then
                Town.Dress(Diner.Customer(id), id)
                Hand(Diner.Customer(id), nil)
            end
            Engine.WaitSeconds(secondsBetweenGuests)
        end
    end)
end

function Main.DOChefAction(_, _, chef) Show(Diner.Chef(chef), "Steam", true) end
function Main.DOChefActionOver(_, chef) Show(Diner.Chef(chef), "Steam", false) end
function Main.BeginPickFood(_, id, food) Hand(Diner.Customer(id), food) end

local countTheDish = Main.CustomerEatFood
function Main.CustomerEatFood(id)
    countTheDish(id)
    Hand(Diner.Customer(id), nil)
    Hud.Earn(priceOfADish)
end

return Kitchen
