-- Runs kitchen 1: hands out the trees, lets customers in, passes their orders to the chefs, and serves the dishes.
Diner = { served = 0 }

local ai = BaseBehaviour.aiManager
local ORDER_FOOD, WALK = 122, 124
local CHEFS, CUSTOMERS = 2, 3

-- For each food, its branch in the chefs' tree. Without AppConst.bNewVersion the food table's kitchenid decides.
local BRANCH_OF = { [11] = 1, [12] = 2, [13] = 3 }
Diner.menu = { 11, 12, 13 }

local orders = {}  -- Those that no chef has taken: { customer, food }.
local cooking = {} -- By chef.
local chairs = {}  -- By customer: the chair that is kept for them.

local function Find(path) return Engine.SceneObject.Find("/MapNode").transform:Find(path).object end
function Diner.Chef(id) return Find("kitchen/MapNpc/KitchenNpc/Npc_Chef" .. id) end
function Diner.Customer(id) return Find("kitchen/MapNpc/KitchenNpc/Customer_" .. id) end

local function PassOrdersOn()
    for chef = 1, CHEFS do
        if #orders > 0 and not cooking[chef] and Diner.Chef(chef).activeSelf then
            local order = table.remove(orders, 1)
            cooking[chef] = order
            ai:SetBehaviorTreeIntVariable(Diner.Chef(chef), "GreatFoodType", BRANCH_OF[order.food])
            ai:PatchOrderToChef(order.food, chef, 1, 1)
        end
    end
end

local function FreeChairOf(customer)
    if chairs[customer] then ai:UseEatFoodPos(chairs[customer], false) end
    chairs[customer] = nil
end

local function Dismiss(customer)
    FreeChairOf(customer)
    for i = #orders, 1, -1 do
        if orders[i].customer == customer then table.remove(orders, i) end
    end
    for _, order in pairs(cooking) do
        if order.customer == customer then order.customer = nil end
    end
    ai:CustomerPickFoodOver(customer)
    Diner.Customer(customer):SetActive(false)
end

-- Waits for the trees, so it must run in a coroutine.
function Diner.Open(layout)
    BaseBehaviour.kitchenManager:LoadKitchenCfg(1, layout)
    ai:PreloadExternalBT(1)
    Engine.WaitUntil(function() return ai.chefBT and ai.customerBT and ai.carBT end)
end

function Diner.Hire(chef)
    ai:ResetExternalBehaviorTree(Diner.Chef(chef), 1, "chef", nil, nil)
    ai:SetBehaviorTreeIntVariable(Diner.Chef(chef), "MyId", chef)
    ai:BeginKitchenNpcBehaviour(chef)
end

-- Answers the new customer's number; nil when the house is full.
function Diner.Admit()
    for id = 1, CUSTOMERS do
        local customer = Diner.Customer(id)
        if not customer.activeSelf then
            ai:ResetExternalBehaviorTree(customer, 1, "customer", nil, nil)
            ai:SetBehaviorTreeIntVariable(customer, "MyId", id)
            customer.transform.position = Engine.Vec3.New(-20, 0, -5) -- Out of sight until it appears.
            customer:SetActive(true)
            return id
        end
    end
end

function Diner.SendCar(id, kind)
    local car = Find("Car")
    ai:ResetExternalBehaviorTree(car, 1, "car", nil, nil)
    ai:SetBehaviorTreeIntVariable(car, "CarId", id)
    ai:SetBehaviorTreeIntVariable(car, "CarType", kind)
    ai:BeginBehaviourTree(car)
end

-- The trees only look at the flag when they start over. After a panic the customers are gone.
function Diner.SetPanic(on)
    ai:SetGlobalBoolValue("IsEscapeState", on)
    for id = 1, CHEFS do ai:RestartBehaviourTree(Diner.Chef(id)) end
    for id = 1, CUSTOMERS do
        local customer = Diner.Customer(id)
        if on then ai:RestartBehaviourTree(customer) elseif customer.activeSelf then Dismiss(id) end
    end
end

-- What the trees tell the scripts.

function Main.CustomerAppear(id, position, angles)
    local transform = Diner.Customer(id).transform
    transform.position, transform.eulerAngles = position, angles
end

function Main.DOCustomerAction(action, id)
    if action == WALK then
        FreeChairOf(id)
        chairs[id] = ai:GetBehaviorTreeIntVariable(Diner.Customer(id), "EatFoodPosType")
        ai:UseEatFoodPos(chairs[id], true)
    elseif action == ORDER_FOOD then
        table.insert(orders, { customer = id, food = Diner.menu[Engine.Random.Range(1, #Diner.menu + 1)] })
        PassOrdersOn()
    end
end

function Main.ChefCookOver(chef, food)
    local customer = cooking[chef].customer
    cooking[chef] = nil
    ai:ChefEndCook(chef)
    if customer then ai:CallCustomerToPickFood(food, BRANCH_OF[food], customer) end
    PassOrdersOn()
end

function Main.AcceptFood(id) ai:CustomerPickFoodOver(id) end

function Main.CustomerEatFood(id)
    chairs[id] = nil -- Standing up has freed it.
    Diner.served = Diner.served + 1
end

function Main.CustomerRecovery(id) Dismiss(id) end

function Main.MapNpcSayHello(_, stroller) ai:SetBehaviorTreeBoolVariable(stroller, "CanSayHello", false) end

-- The trees call these too; whoever has something to show for one replaces it.
for _, name in ipairs { "StartCook", "SetChefUseCookType", "DOChefAction", "DOChefActionOver", "DOCustomerActionOver",
    "BeginPickFood", "DONpcAngry", "CheckBigEaterAction", "CarRecovery", "MapMoveThingBlockFront", "FinishRockDice",
    "PlayRockStopSound" } do
    Main[name] = function() end
end
