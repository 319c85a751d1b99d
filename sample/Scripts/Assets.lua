-- Loads from the bundles in Bundles/Town/. These functions wait, so they must run in a routine.
local Assets = {}

function Assets.Load(name, type)
    local loaded
    ManagementCenter.GetManager("ResourceManager"):LoadAssetAsync("Town/" .. name, { name }, type, function(objects)
        loaded = objects
    end)
    Engine.WaitUntil(function() return loaded end)
    return loaded[1]
end

function Assets.Spawn(name, parent)
    local object = Assets.Load(name, Engine.SceneObject):Clone(parent)
    object.name = name
    return object
end

-- A transform of the town, whether it is active or not.
function Assets.Find(path) return Engine.SceneObject.Find("/MapNode").transform:Find(path) end

return Assets
