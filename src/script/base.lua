-- What every script finds in place: files through the loader, printing, waits and beats. See docs/scripting.md.
local readFile, drive, start, keep = ...

local Engine, Wait = Engine, Engine.Wait
local create, resume, running, status, yield =
    coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield

-- Files

function loadfile(name)
    local source = readFile(name)
    if not source then return nil, "cannot open " .. name .. ": no such file" end
    return loadstring(source, "@" .. name)
end

function dofile(name)
    return assert(loadfile(name))()
end

local function searchScripts(module)
    local name = module:gsub("%.lua$", ""):gsub("%.", "/")
    local source = readFile(name)
    if not source then return "\n\tno script '" .. name .. "'" end
    return assert(loadstring(source, "@" .. name))
end

for i = #package.loaders, 2, -1 do package.loaders[i] = nil end
package.loaders[2] = searchScripts

function print(...)
    local texts = { ... }
    for i = 1, select("#", ...) do texts[i] = tostring(texts[i]) end
    Engine.Log.Info(table.concat(texts, "\t"))
end

-- Routines

local driven = setmetatable({}, { __mode = "k" })

-- The function that a native routine calls to take the coroutine to its next wait.
local function stepper(thread, ...)
    driven[thread] = true
    local arguments, count = { ... }, select("#", ...)
    return function()
        if status(thread) ~= "suspended" then return nil end
        local given = count
        count = 0
        local ok, wait = resume(thread, unpack(arguments, 1, given))
        if not ok then error(debug.traceback(thread, tostring(wait)), 0) end
        if status(thread) == "dead" then return nil end
        return type(wait) == "userdata" and Wait.For(wait) or Wait.Frames(1)
    end
end

local function newRoutine(body, ...)
    return drive(stepper(create(body), ...))
end

-- A coroutine that a script made itself gets its routine at its first wait.
local function adopt(thread, firstWait)
    local step = stepper(thread)
    start(drive(function()
        local wait = firstWait
        firstWait = nil
        return wait or step()
    end))
end

local function waitTimed(wait)
    local thread = running()
    if not thread then error("a wait is only possible inside a coroutine", 2) end
    if not driven[thread] then adopt(thread, wait) end
    yield(wait)
end

-- These may be over at once, and a coroutine cannot be resumed before it has yielded.
local function waitFor(wait)
    if not driven[running() or false] then waitTimed(Wait.Frames(1)) end
    yield(wait)
end

rawset(Engine.Routine, "New", newRoutine)

function Engine.StartRoutine(body, ...)
    local routine = newRoutine(body, ...)
    start(routine)
    return routine
end

function Engine.WaitFrames(count) return waitTimed(Wait.Frames(count or 1)) end
function Engine.WaitSeconds(seconds) return waitTimed(Wait.Seconds(seconds)) end
function Engine.WaitFixedStep() return waitTimed(Wait.FixedStep()) end
function Engine.WaitEndOfFrame() return waitTimed(Wait.EndOfFrame()) end
function Engine.WaitUntil(condition) return waitFor(Wait.Until(condition)) end
function Engine.WaitFor(awaited) return waitFor(Wait.For(awaited)) end

-- Beats

local beats = {}

for _, name in ipairs({ "frameBeat", "lateFrameBeat", "fixedStepBeat" }) do
    local beat = { listeners = {} }

    -- The list is replaced, never changed, so a listener may add or remove while it is called. A function is called
    -- through a native callback, which keeps the watch of routines in force where it was added.
    function beat:Add(listener)
        local listeners = { unpack(self.listeners) }
        listeners[#listeners + 1] = { listener, type(listener) == "function" and keep(listener) or listener }
        self.listeners = listeners
    end

    function beat:Remove(listener)
        local listeners = {}
        for _, other in ipairs(self.listeners) do
            if other[1] ~= listener then listeners[#listeners + 1] = other end
        end
        self.listeners = listeners
    end

    beats[name], Engine[name] = beat, beat
end

local function beat(name, deltaTime)
    for _, listener in ipairs(beats[name].listeners) do listener[2](deltaTime) end
end

return { newRoutine = newRoutine, beat = beat }
