/*
 * Exercises the C++ to Lua binding mostly from the script's side. The fixture registers a few
 * small local types before a test body runs, and the tests then feed Lua snippets to a state and
 * check the results, the error texts or the native side effects. The first half covers
 * conversions, overloads, errors, coroutines and script loading. The second half covers lifetime:
 * it drives the garbage collector by full collections or small steps and compares counts of
 * holders, cycles and settling visits. Snippets share globals with their test, so a value stays
 * reachable until the test sets its global to nil.
 */
#include <map>

#include "engine/assets/Texture.h"
#include "engine/base/ScopeExit.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/Describer.h"
#include "script/State.h"
#include "support/ScriptTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values leave a gap on purpose of matching by value: Cross is the second entry, yet the
// script's 5 has to become Cross.
enum class Mood { Calm = 1, Cross = 5 };

// Polymorphic, since Zoo::kept holds a Cat through a pointer to this base and a script reading it
// back must get the very same Cat value.
struct Animal {
    virtual ~Animal() = default;
    std::string name;
};

// The name is assigned in the body because it belongs to the base, which a derived class's
// initialiser list cannot reach.
struct Cat : Animal {
    explicit Cat(std::string given) { name = std::move(given); }

    // A script that reads this gets a view of the vector and not a snapshot: an element written
    // through the view shows up in the cat.
    std::vector<int> meals;
    std::map<std::string, float> weights;
    // Empty reads as nil in Lua, while an empty string is a value of its own; the two must stay
    // distinct.
    std::optional<std::string> nickname;
    Mood mood = Mood::Calm;
    Event<int> purred;
};

struct Zoo {
    // The counter goes up when the scope is left, by return or by error, so it shows whether C++
    // destructors ran while an error passed through this frame.
    static void Guard(const Script::Function& body) {
        const ScopeExit count([] { ++unwound; });
        body();
    }

    // Nothing sets this back to zero, so a test that expects an exact count also counts all
    // earlier Guard calls in the same process.
    static inline int unwound = 0;
    static inline std::shared_ptr<Animal> kept;
};

class BindingTest : public Support::ScriptTest {
protected:
    // GoogleTest builds a new fixture for each test, so this registration is repeated and has to
    // tolerate that.
    BindingTest() {
        Types types;
        types.Enum<Mood>("Pets.Mood", {{"Calm", Mood::Calm}, {"Cross", Mood::Cross}});
        types.Class<Animal>("Pets.Animal").Field<&Animal::name>("name", ReadOnly);
        // The trailing arguments are defaults. Pets.Cat.New() names its cat Tom, and Feed(5) takes
        // twice as false and appends 5, which is why Feed accepts one or two arguments.
        types.Class<Cat, Animal>("Pets.Cat")
            .Constructor<std::string>("Tom")
            .Field<&Cat::meals>("meals")
            .Field<&Cat::weights>("weights")
            .Field<&Cat::nickname>("nickname")
            .Field<&Cat::mood>("mood")
            .Field<&Cat::purred>("purred", ReadOnly)
            .Method<[](Cat& cat, int grams, bool twice) { cat.meals.push_back(twice ? 2 * grams : grams); }>("Feed",
                                                                                                             false);
        // Pick is registered three times under one name, and the arguments choose: (1, 2) fits the
        // integers, (1, 2.5) falls to the reals, and a cat with a string takes the third. Halve,
        // Scale and Check have numbers as their whole parameter list, which is what the
        // numbers-alone test below depends on.
        types.Class<Zoo>("Zoo")
            .Field<&Zoo::kept>("kept")
            .Static<&Zoo::Guard>("Guard")
            .Static<[] { throw Error("native fault"); }>("Fail")
            .Static<[](int, int) { return "integers"; }>("Pick")
            .Static<[](float, float) { return "reals"; }>("Pick")
            .Static<[](const Animal&, std::string_view) { return "animal"; }>("Pick")
            .Static<[](int a, const Rest<int>& rest) { return std::tuple(a, rest.values.size()); }>("Count")
            .Static<[](std::int64_t wide) { return wide + 1; }>("Next")
            .Static<[](int n) { return n / 2; }>("Halve")
            .Static<[](float a, double b) { return a * b; }>("Scale")
            .Static<[](int n) {
                // Lets a function of numbers alone fail in native code; for zero and above it
                // returns nothing, which a script sees as no results at all.
                if (n < 0) throw Error("negative");
            }>("Check")
            .Static<[](Delegate<int(int)> twice) { return Delegate<int(int)>([=](int n) { return twice(n) + 1; }); }>(
                "Wrap");
    }
};

}  // namespace

TEST_F(BindingTest, ValuesCrossAsTheRulesSay) {
    // The arithmetic behind the expected values: Count(1, 2, 3) keeps 1 as its own argument and
    // leaves two in the rest. 2 ^ 40 exceeds 32 bits, so Next proves the wide path. Wrap doubles 4
    // in Lua and adds 1 in C++, giving 9. Negating (1, 2, 3) and doubling gives (-2, -4, -6), and
    // three times up adds 3 to the middle, leaving -1.
    Lua(R"lua(
        local cat = Pets.Cat.New()
        Zoo.kept = cat
        assert(rawequal(Zoo.kept, cat) and cat.name == "Tom")
        equal(cat.nickname, nil); cat.nickname = ""; equal(cat.nickname, "")

        cat.mood = 5
        assert(rawequal(cat.mood, Pets.Mood.Cross) and cat.mood == Pets.Mood.IntToEnum(5))
        equal(tostring(cat.mood), "Cross"); equal(cat.mood:ToInt(), 5)

        equal(Zoo.Pick(1, 2), "integers"); equal(Zoo.Pick(1, 2.5), "reals"); equal(Zoo.Pick(cat, "x"), "animal")
        equal(select(2, Zoo.Count(1, 2, 3)), 2); equal(select(2, Zoo.Count(1)), 0)
        equal(Zoo.Next(2 ^ 40), 2 ^ 40 + 1)
        equal(Zoo.Wrap(function(n) return 2 * n end)(4), 9)

        local Vec3 = Engine.Vec3
        equal(-Vec3.New(1, 2, 3) * 2 + 3 * Vec3.up, Vec3.New(-2, -1, -6))
        near(Engine.Quat.Euler(0, 90, 0) * Vec3.forward, Vec3.right)
        equal(tostring(Vec3.New(0.99, 0, 1)), "(0.99, 0, 1)")
    )lua");
}

TEST_F(BindingTest, ListsMapsAndEventsAreLiveAndKeepTheirOwner) {
    // The list starts as 1 2; Feed(4, "truthy") appends 8, because a non-boolean counts by its
    // truth, and Feed(5) appends 5. Writing 7 through the earlier view changes the first element,
    // hence "7 2 8 5". After the cat's own variable is cleared, the two views must still keep the
    // cat alive through two full collections.
    Lua(R"lua(
        local cat = Pets.Cat.New()
        cat.meals, cat.weights = { 1, 2 }, { may = 3.5 }
        local meals, weights = cat.meals, cat.weights
        cat:Feed(4, "truthy"); cat:Feed(5)
        meals[1] = 7
        equal(table.concat(cat.meals:ToTable(), " "), "7 2 8 5")

        local heard = 0
        local function listen(n) heard = heard + n end
        cat.purred:Add(listen); cat.purred:Raise(2); cat.purred:Remove(listen); cat.purred:Raise(2)
        equal(heard, 2)

        cat = nil
        collectgarbage(); collectgarbage()
        equal(#meals, 4); equal(weights.may, 3.5); equal(weights.june, nil); equal(weights:Keys()[1], "may")
    )lua");
}

TEST_F(BindingTest, MisuseIsALuaErrorThatNamesTheFault) {
    // The keys are fragments of the expected messages, and pairs visits them in no fixed order, so
    // no misuse may depend on another. The 22 in "snippet:22" is the line of Zoo.Fail() within
    // this string, counting the empty line after the opening bracket; adding or removing a line
    // above it changes the number.
    Lua(R"lua(
        local cat, object = Pets.Cat.New(), Engine.SceneObject.New("doomed")
        local transform = object.transform
        assert(object:GetComponent(Engine.Transform) == transform and object:GetComponent("Transform") == transform)
        Engine.Object.Destroy(object)
        assert(not Engine.Object.IsAlive(transform))

        for fault, misuse in pairs {
            ["bad self for Pets.Cat.Feed: Pets.Cat expected, got the number 1"] = function() cat.Feed(1, 2) end,
            ["Pets.Cat expected, got userdata"] = function() cat.Feed(io.stdout, 2) end,
            ["Pets.Cat.Feed takes at least 1 arguments, got 0"] = function() cat:Feed() end,
            ["takes at most 2 arguments, got 3"] = function() cat:Feed(1, 2, 3) end,
            ["bad argument #1 to Pets.Cat.Feed: a number expected, got string"] = function() cat:Feed("one") end,
            ["an integer in range expected, got the number"] = function() cat:Feed(0 / 0) end,
            ["invalid arguments to method: Zoo.Pick"] = function() Zoo.Pick({}, 1) end,
            ["index 0 is out of range (count 0)"] = function() return cat.meals[0] end,
            ["bad value for Pets.Cat.meals: a number expected, got table"] = function() cat.meals = { {} } end,
            ["Pets.Cat has no member 'tail'"] = function() return cat.tail end,
            ["has no writable member 'name'"] = function() cat.name = "x" end,
            ["has no writable member 'Calm'"] = function() Pets.Mood.Calm = 1 end,
            ["got a destroyed Engine.Transform"] = function() return transform.position end,
            ["snippet:22: native fault"] = function() Zoo.Fail() end,
        } do raises(fault, misuse) end
    )lua");
}

// Functions of numbers alone take a shorter road; it must answer exactly as the ordinary one.
TEST_F(BindingTest, AFunctionOfNumbersAloneAnswersAsAnyOther) {
    // Halve(-7.9) gives -3 because the argument is cut to -7 and C++ division then drops the half;
    // rounding down would give -4. Scale(0.1, 1) shows that its first parameter really passes
    // through a float, whose nearest value to 0.1 widens to 0.10000000149011612. The 10 in
    // "snippet:10" counts the lines of this string, the empty first one included.
    Lua(R"lua(
        equal(Zoo.Halve(7), 3); equal(Zoo.Halve(-7.9), -3); equal(Zoo.Halve("8"), 4)
        equal(Zoo.Scale(1.5, 2), 3); equal(Zoo.Scale(0.1, 1), 0.10000000149011612)
        equal(select("#", Zoo.Check(1)), 0)
        for fault, misuse in pairs {
            ["bad argument #1 to Zoo.Halve: an integer in range expected, got the number"] = function() Zoo.Halve(0 / 0) end,
            ["an integer in range expected, got the number 1099511627776"] = function() Zoo.Halve(2 ^ 40) end,
            ["bad argument #1 to Zoo.Halve: a number expected, got table"] = function() Zoo.Halve({}) end,
            ["Zoo.Halve takes 1 arguments, got 2"] = function() Zoo.Halve(1, 2) end,
            ["snippet:10: negative"] = function() Zoo.Check(-1) end,
        } do raises(fault, misuse) end
    )lua");
}

TEST_F(BindingTest, ErrorsCrossBothWaysWithEveryDestructorRun) {
    // Two nested guards, with the error starting in the innermost script function, so it crosses
    // from Lua to C++ and back twice and adds 2 to the count.
    EXPECT_RAISES(Lua("Zoo.Guard(function() Zoo.Guard(function() error('deep') end) end)"), "deep");
    // The other direction: a native error passes through a guard that is itself the body of a
    // coroutine, adding 1.
    EXPECT_RAISES(Lua("coroutine.wrap(Zoo.Guard)(Zoo.Fail)"), "native fault");
    EXPECT_EQ(Zoo::unwound, 3);
    // Stays after the count is checked, since the recursion enters an unforeseeable number of
    // guards. Running out of stack has to end as an ordinary error.
    EXPECT_RAISES(Lua("local function again() Zoo.Guard(again) end again()"), "stack overflow");
}

// A script's error that a native call lets through says where it was raised, once, and always says something.
TEST_F(BindingTest, AScriptsErrorThatCrossesBackKeepsItsOwnMessage) {
    // A level of 0 tells Lua's error to add no position, so "placed" arrives bare while "once"
    // gets its line in front. An empty or nil error value still has to produce some text.
    const struct {
        const char* raise;
        const char* message;
    } cases[] = {
        {"error('once')", "snippet:1: once"},
        {"error('placed', 0)", "placed"},
        {"error('', 0)", "an error without a message"},
        {"error(nil)", "an error without a message (nil)"},
    };
    for (const auto& [raise, message] : cases) {
        SCOPED_TRACE(raise);
        // The same error is followed along two routes: here pcall catches it inside Lua after it
        // has crossed Guard, and further down it leaves the script altogether and reaches C++.
        const std::string script =
            fmt::format("return select(2, pcall(function() Zoo.Guard(function() {} end) end))", raise);
        // Compared for equality and not by fragment, so a position prefixed a second time on the
        // way through native code would fail.
        EXPECT_EQ(Lua(script).front().ToString(), message);
        EXPECT_RAISES(Lua(fmt::format("Zoo.Guard(function() {} end)", raise)), message);
    }
}

TEST_F(BindingTest, ReleasingAReferenceTouchesOnlyItsOwnCopies) {
    Lua("function f() return 7 end");
    const int before = State().ReferenceCount();
    // Two evaluations make two separate references to one function, whereas the copy shares the
    // reference of the first.
    const auto first = Eval<Script::Function>("f"), second = Eval<Script::Function>("f"), copy = first;
    EXPECT_EQ(first, second);
    // Invalidates the copy along with the original; the second reference has its own entry and
    // keeps working.
    first.Release();
    EXPECT_RAISES(copy(), "released");
    EXPECT_EQ(second.Call<int>(), 7);
    // Counted from before both evaluations: two references were added and one released, so one
    // remains.
    EXPECT_EQ(State().ReferenceCount(), before + 1);
}

TEST_F(BindingTest, AStateOutlivesItsOwnerWhileReferencesPointIntoIt) {
    // A state apart from the fixture's own. Pets.Cat is available in it after Bind, although the
    // registration in the fixture named no state.
    auto state = std::make_unique<Script::State>(std::make_shared<Script::FileLoader>());
    state->Bind();
    const auto function = state->DoString("return function() return Pets.Cat.New().name end")[0].As<Script::Function>();
    // Drops the owner's pointer while the function still refers into the state; the call that
    // follows needs a living interpreter, bindings included.
    state.reset();
    EXPECT_EQ(function.Call<std::string>(), "Tom");
}

TEST_F(BindingTest, WaitsWorkInRoutinesAndInPlainCoroutines) {
    // Frames add up as follows: two frames, an end of frame and a fixed step lead to frame 3; the
    // plain coroutine wakes in frame 5, which ends WaitUntil; a routine of four more frames leads
    // to 9. The last routine fails one frame after its start, so the script waits two frames to
    // still be running when that happens.
    Play(R"lua(
        local Clock, woke = Engine.Clock
        coroutine.wrap(function() Engine.WaitSeconds(0.1); woke = Clock.frameCount end)()
        Engine.WaitFrames(2); Engine.WaitEndOfFrame(); Engine.WaitFixedStep()
        equal(Clock.frameCount, 3)
        Engine.WaitUntil(function() return woke end)
        equal(woke, 5)
        Engine.WaitFor(Engine.Routine.New(Engine.WaitFrames, 4))
        equal(Clock.frameCount, 9)
        Engine.StartRoutine(function() Engine.WaitFrames(1); error("late fault") end)
        Engine.WaitFrames(2)
    )lua");
    // The failure of a routine started on its own does not stop the script that started it; it is
    // reported as an error, and exactly one is expected.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("late fault")));
    // Outside a coroutine there is nothing to suspend, so a wait must fail at once.
    EXPECT_RAISES(Lua("Engine.WaitFrames(1)"), "only possible inside a coroutine");
}

TEST_F(BindingTest, ScriptsComeFromTheLoaderAlone) {
    WriteFile("scripts/shop/prices.lua", "return { tea = 3 }");
    ::setenv("LUA_PATH", Path("stray/?.lua").c_str(), 1);
    // Lies outside the scripts folder, where the search path in the environment points, so finding
    // it would mean that Lua's stock search is still in use. The name ffi does the same for a
    // module that LuaJIT carries built in.
    WriteFile("stray/stray.lua", "return 1");
    Lua(R"lua(
        equal(require("shop.prices").tea, 3); equal(dofile("shop/prices.lua").tea, 3)
        raises("no script 'stray'", require, "stray"); raises("no script 'ffi'", require, "ffi")
    )lua");
    EXPECT_RAISES(Script::FileLoader().AddSearchFolder("c:/Tessary/"), "c:/Tessary/ is not an absolute path");
}

namespace {

// A script value counts among the holders of its engine object until Lua has freed it; one that a finaliser brings
// back, or a shared value that it brings back, goes on working and holding.
TEST_F(BindingTest, AScriptValueHoldsItsObjectUntilLuaFreesIt) {
    SceneObject& object = SceneObject::Create("held");
    const auto scriptHolders = [&] { return HoldersOf(object).scriptValues; };
    SetGlobal("object", &object);
    EXPECT_EQ(scriptHolders(), 1u);
    // Moves the value from the global to a local and returns it. The returned values are discarded
    // at the end of this statement, so the collection after it finds the value unreachable.
    Lua("local again = object; object = nil; return again");
    State().CollectGarbage();
    EXPECT_EQ(scriptHolders(), 0u);

    SetGlobal("object", &object);
    // The proxy's finaliser closes over both locals, so when the proxy dies it stores them in
    // globals and makes them reachable again in the middle of a collection.
    Lua(R"(
        local kept, list = object, {1, 2}
        object = nil
        getmetatable(newproxy(true)).__gc = function() back, backList = kept, list end
    )");
    // Collecting from within a coroutine, several times over, gives the binding repeated chances
    // to let go of the revived value too early.
    for (int cycle = 0; cycle < 4; ++cycle) Lua("coroutine.wrap(collectgarbage)()");
    EXPECT_EQ(scriptHolders(), 1u);
    EXPECT_EQ(Eval<std::string>("back.name"), "held");
    Lua("back = nil");
    State().CollectGarbage();
    EXPECT_EQ(scriptHolders(), 0u);
}

}  // namespace

// No value of the binding has a finaliser, which would cost each cycle of the collector a walk of all that die.
TEST_F(BindingTest, NoValueHasAFinaliser) {
    // The four values below stand for different kinds: a scene object, a component, a shared C++
    // object and a plain vector. Eval takes an expression, which is why the loop sits in a
    // function called on the spot.
    SetGlobal("object", &SceneObject::Create("plain"));
    EXPECT_EQ(Eval<int>(R"(
        (function()
            local found = 0
            for _, value in ipairs({object, object.transform, Pets.Cat.New("plain"), Engine.Vec3.New(1, 2, 3)}) do
                if debug.getmetatable(value).__gc ~= nil then found = found + 1 end
            end
            return found
        end)()
    )"),
              0);
}

// Letting go of what freed values held must not touch every value still held: a collection that frees ten, shared
// values and engine objects, lets go of those ten, the shared ones at once and the rest in the steps after, and of no
// more beside ten thousand held ones than beside ten.
TEST_F(BindingTest, LettingGoCostsWhatWasFreedNotWhatIsHeld) {
    SceneObject& town = SceneObject::Create("town");
    // The first size is the smallest that works, as the script below fetches the transforms of
    // kept[1] to kept[5]. Cats double the number held, giving 10 and 10,000.
    for (const int held : {5, 5'000}) {
        Lua("kept = {}");
        const auto kept = Eval<Script::Table>("kept");
        for (int i = 1; i <= held; ++i) kept.Set(i, &SceneObject::Create("house", &town.GetTransform()));
        // Lua evaluates the loop's limit once, so appending inside the loop ends after doubling
        // the table.
        Lua("for i = 1, #kept do kept[#kept + 1] = Pets.Cat.New('kept') end");
        State().CollectGarbage();
        const std::uint64_t before = State().SettlingVisits();
        // Frees ten values: five cats, and five transforms whose scene objects stay in the table.
        Lua("for i = 1, 5 do local cat, part = Pets.Cat.New('freed'), kept[i].transform end");
        State().CollectGarbage();
        EXPECT_GE(State().SettlingVisits() - before, 5u) << held;
        // The engine objects are let go of in steps, not by the collection itself, so these have
        // to run before the full ten can be expected.
        for (int step = 0; step < 8; ++step) State().StepGarbage(0);
        const std::uint64_t visits = State().SettlingVisits() - before;
        EXPECT_GE(visits, 10u) << held;
        // Twice the number freed leaves some slack, yet is far below the 10,000 held, so a walk
        // over all held values would be caught.
        EXPECT_LE(visits, 20u) << held;
    }
}

// Between full collections, the collector's own cycles let go of what freed values held, whichever table of
// identities each value lies in: within the cycle that finds it unreachable and the one in progress for assets, which
// are freed once nothing holds them, and within a few more for scene objects and components.
TEST_F(BindingTest, TheCollectorsOwnCyclesLetGoOfFreedValues) {
    // Pairs a maker with the number of collector cycles granted until its objects must have no
    // script holder left.
    const std::pair<std::function<Object&()>, int> kinds[] = {
        {[]() -> Object& { return SceneObject::Create("dropped"); }, 6},
        {[]() -> Object& { return SceneObject::Create("parent").GetTransform(); }, 6},
        {[]() -> Object& { return Create<Texture>(); }, 3},
    };
    for (const auto& [make, cycles] : kinds) {
        std::vector<Object*> objects;
        for (int i = 0; i < 8; ++i) {
            objects.push_back(&make());
            // Each call overwrites the same global, so earlier objects lose their script value
            // right away and the last one does when the global is cleared.
            Lua("return function(object) dropped = object end").front().As<Script::Function>()(objects.back());
        }
        Lua("dropped = nil");
        const std::uint64_t start = State().CollectionCycles();
        while (State().CollectionCycles() < start + cycles) State().StepGarbage(64);
        for (Object* object : objects) EXPECT_EQ(HoldersOf(*object).scriptValues, 0u) << cycles;
    }
}

// A full collection is one cycle of the collector, right after a value was dropped too, and lets go of what it held.
TEST_F(BindingTest, AFullCollectionRunsOnceAndLetsGo) {
    SceneObject& object = SceneObject::Create("dropped");
    // The first case drops nothing and sets the baseline: even then a collection must count as one
    // cycle.
    const std::pair<const char*, std::function<void()>> drops[] = {
        {"nothing", [] {}},
        {"an engine object", [&] { SetGlobal("dropped", &object); }},
        {"a shared object", [&] { Lua("dropped = Pets.Cat.New('dropped')"); }},
        {"both",
         [&] {
             Lua("return function(o) dropped = {o, Pets.Cat.New('dropped')} end")
                 .front()
                 .As<Script::Function>()(&object);
         }},
    };
    for (const auto& [what, drop] : drops) {
        // Finishes what the previous case left behind, so the cycle counted below belongs to this
        // case alone.
        State().CollectGarbage();
        drop();
        Lua("dropped = nil");
        const std::uint64_t start = State().CollectionCycles();
        Lua("collectgarbage()");
        EXPECT_EQ(State().CollectionCycles(), start + 1) << what;
        EXPECT_EQ(HoldersOf(object).scriptValues, 0u) << what;
    }
}

// An object's value kept only as a key of a script's weak-keyed table goes, with the key, in the cycle that finds it
// unreachable; while the key is there, it is the one that a fetch gives, and one taken back from the table holds its
// object as long as it is kept.
TEST_F(BindingTest, AValueKeptOnlyAsAWeakKeyIsTheObjectsValue) {
    const std::function<Object&()> kinds[] = {
        []() -> Object& { return SceneObject::Create("kept"); },
        []() -> Object& { return Create<Texture>(); },
    };
    for (const auto& make : kinds) {
        std::vector<Object*> objects;
        for (int i = 0; i < 1'000; ++i) objects.push_back(&make());
        Lua("weak = setmetatable({}, {__mode = 'k'})");
        const Script::Values keeping = Lua("return function(object) weak[object] = true end");
        const Script::Values finding = Lua("return function(object) return weak[object] ~= nil end");
        const auto keep = keeping.front().As<Script::Function>(), found = finding.front().As<Script::Function>();
        for (Object* object : objects) keep(object);
        // One key out of the thousand becomes strongly held; next also returns the value, which
        // the single variable discards.
        Lua("anchor = next(weak)");
        for (int cycle = 0; cycle < 4; ++cycle) {
            const std::uint64_t start = State().CollectionCycles();
            while (State().CollectionCycles() == start) State().StepGarbage(64);
            const auto present =
                Eval<int>("(function() local n = 0 for _ in pairs(weak) do n = n + 1 end return n end)()");
            // Table keys of this kind match by identity, so the lookup succeeds only if fetching
            // the object yields the very value that is still the key. A freshly made value would
            // miss, and the count would fall below the number present.
            int fetched = 0;
            for (Object* object : objects) fetched += found.Call<bool>(object);
            EXPECT_EQ(fetched, present) << objects.front()->GetName() << " cycle " << cycle;
            EXPECT_EQ(present, 1) << objects.front()->GetName() << " cycle " << cycle;
            // Hands the surviving key from one global to the other in a single statement, so it is
            // never without a strong reference. As next is not last in the list, it gives just the
            // key.
            if (cycle == 0) Lua("again, anchor = next(weak), nil");
        }
        // The one taken back from the table, and fetched since, is kept, as the fetch gives it.
        const auto again =
            Lua("return function(object) return rawequal(object, again) end").front().As<Script::Function>();
        // Demands one object that is both identical to the retained value and held by exactly one
        // script value; fetching the others must not make them match.
        int same = 0;
        for (Object* object : objects) same += again.Call<bool>(object) && HoldersOf(*object).scriptValues == 1;
        EXPECT_EQ(same, 1) << objects.front()->GetName();
        Lua("again = nil");
    }
}
