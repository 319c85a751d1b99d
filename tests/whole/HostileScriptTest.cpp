/*
 * Drives the types that scripts can reach through Lua, calling their overloads and writing their
 * fields with fitting and with hostile values. The constructor prepares four small Lua functions,
 * the hostile values, and a pool of values to pick arguments from; native results of the calls
 * join that pool. Questions about a value go through Suits: its static test is set first, then the
 * value is passed through Same and read back as an answer. The types are dealt over the test's
 * parameters, and frames are stepped between attacks.
 */
#include <filesystem>
#include <map>
#include <set>

#include <sys/prctl.h>
#include <unistd.h>

#include "core/startup/Main.h"
#include "engine/base/Loop.h"
#include "engine/base/Random.h"
#include "engine/render/ActiveSet.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "script/State.h"
#include "support/game/GameTest.h"

using namespace Engine;
using Script::Value;

namespace {

/// Read from a script's value, it tells whether `test` would take that value.
struct Suits {
    // Marshal<Suits>::Read has no parameter for the test, so it travels in this static. Set it
    // before each call that reads a Suits, since Keep, Pick and the attack on fields all leave
    // their own test here.
    static inline FitTest test = nullptr;
    bool answer;
};

/// A plain object as the type that made it.
struct Instance {
    const Type& type;
    std::shared_ptr<void> object;
};

}  // namespace

template <>
struct Engine::Marshal<Suits> {
    static Suits Read(Stack& stack, int slot) { return {Suits::test(stack, slot) != Fit::None}; }
};

template <>
struct Engine::Marshal<Instance> {
    static void Push(Stack& stack, const Instance& instance) { stack.PushShared(instance.type, instance.object); }
};

namespace {

constexpr int shards = 8;

/// Calls every member that scripts can reach, with arguments that fit and with hostile ones. Each call must return
/// or raise a Lua error; the sanitizers are the judge.
class HostileScriptTest : public Support::GameTest, public testing::WithParamInterface<int> {
protected:
    // Confine comes first, so that no script runs before the folder and the user have been
    // changed.
    HostileScriptTest() {
        Confine();
        IoInFlight::SetPatience(0);
        Lua(R"lua(
            function Same(value) return value end
            function Call(type, name, ...) return select(2, pcall(type[name], ...)) end
            function Read(object, name) return select(2, pcall(function() return object[name] end)) end
            function Write(object, name, value) pcall(function() object[name] = value end) end
        )lua");
        for (auto [function, name] : {std::pair(&same, "Same"), {&call, "Call"}, {&read, "Read"}, {&write, "Write"}})
            *function = Eval<Script::Function>(name);

        // The object is destroyed before the return, so `gone` and its transform reach the calls
        // as references to something that no longer exists.
        hostile = Lua(R"lua(
            local gone, nan = Engine.SceneObject.New("gone"), 0 / 0
            local transform = gone.transform
            Engine.Object.Destroy(gone)
            return nil, nan, math.huge, -1, 2 ^ 31 - 1, "", "\255\0", { nan, {} }, error, gone, transform, Engine.Vec3.New(nan, nan, nan)
        )lua");
        pool = Lua(R"lua(
            return nil, true, 0, 1, 2, 0.5, "localhost", {}, { "localhost" }, function() end, Engine.Transform,
                Engine.Vec2.New(1, 1), Engine.Vec3.one, Engine.Vec4.New(), Engine.Quat.New(), Engine.Color.white
        )lua");
        pool.insert(pool.end(), hostile.begin(), hostile.end());
        for (const Type* type : Type::All()) {
            for (const Field& field : type->fields)
                if (field.isStatic && field.get) Keep(read.Call<Value>(*type, field.name));
            if (type->createShared) Keep(same.Call<Value>(Instance{*type, type->createShared()}));
            // The place is the pool's size before the empty value is appended: with 40 values the
            // object gets place 40. Revive fills the slot later. The pool never shrinks, so places
            // stay valid.
            if (type->createObject && type != &TypeOf<Main>())
                objects.push_back({type, pool.size()}), pool.emplace_back();
        }
    }

    ~HostileScriptTest() override {
        Loop::Shutdown();
        TakeErrors();
    }

    /// Whatever a call makes of its texts, it can change no file outside the test's folder.
    void Confine() const {
        constexpr uid_t nobody = 65534;
        std::filesystem::current_path(Path(""));
        // Only root can change its user. The folder is given away before setuid, because
        // afterwards the process has no right to do so.
        if (::geteuid() != 0) return;
        ASSERT_EQ(::chown(".", nobody, nobody), 0);
        ASSERT_EQ(::setuid(nobody), 0);
        ::prctl(PR_SET_DUMPABLE, 1);  // The leak check needs it.
    }

    /// The first native value of each type joins the pool.
    void Keep(const Value& value) {
        if (value.Kind() != ValueKind::Native) return;
        // Asking also records: the first question about a type answers Exact, later ones None. The
        // set is static because a lambda used as a FitTest can capture nothing.
        Suits::test = [](Stack& stack, int slot) {
            static std::set<const Type*> seen;
            return seen.insert(stack.NativeTypeAt(slot)).second ? Fit::Exact : Fit::None;
        };
        if (same.Call<Suits>(value).answer) pool.push_back(value);
    }

    /// Replaces the engine objects of the pool that earlier calls have destroyed.
    void Revive() {
        // Both attacks call this before they choose values. A component needs a scene object to
        // sit on; other objects are created directly. The slot is reused, so the places that Pick
        // remembers stay right.
        for (Made& made : objects) {
            if (made.object) continue;
            Guarded([&] {
                const bool isComponent = made.type->IsA(TypeOf<Component>());
                made.object =
                    isComponent ? SceneObject::Create("localhost").AddComponent(*made.type) : made.type->createObject();
            });
            pool[made.place] = same.Call<Value>(made.object);
        }
    }

    /// A random value of the pool that suits the test.
    Value Pick(FitTest test) {
        // Each test remembers how far it has examined the pool. If 50 values were examined and the
        // pool now holds 52, only places 50 and 51 are asked about. Without a suitable value the
        // result is nil.
        auto& [examined, places] = suiting[test];
        for (Suits::test = test; examined < pool.size(); ++examined)
            if (same.Call<Suits>(pool[examined]).answer) places.push_back(examined);
        return places.empty() ? Value() : pool[places[Random::Range(0, static_cast<int>(places.size()))]];
    }

    void Attack(const Type& type, const Method& method, const Overload& overload) {
        // `spoilt` is the index of the argument replaced by `with`; -1 spoils none. An overload
        // with two parameters gets 8 random rounds and then 2 times 12 hostile calls, 32 in all.
        const auto attempt = [&](int spoilt, const Value& with) {
            Rest<Value> arguments;
            for (int i = 0; i < overload.parameters; ++i)
                arguments.values.push_back(i == spoilt ? with : overload.fits ? Pick(overload.fits[i]) : Value());
            Keep(call.Call<Value>(type, method.name, arguments));
        };
        Revive();
        for (int round = 0; round < 8; ++round) attempt(-1, {});
        for (int i = 0; i < overload.parameters; ++i)
            for (const Value& value : hostile) attempt(i, value);
    }

    void Attack(const Type& type, const Field& field) {
        static const Type* wanted = nullptr;
        wanted = &type;
        Suits::test = [](Stack& stack, int slot) { return FitOfNative(stack, slot, *wanted); };
        Revive();
        const auto self = std::find_if(pool.begin(), pool.end(), [&](const Value& value) {
            return value.Kind() == ValueKind::Native && same.Call<Suits>(value).answer;
        });
        // A static field, or a type without an instance in the pool, is reached through the type
        // itself. The value is copied out because Keep may grow the pool and so invalidate `self`.
        const Value object = field.isStatic || self == pool.end() ? same.Call<Value>(type) : *self;

        const Value before = read.Call<Value>(object, field.name);
        Keep(before);
        for (const Value& value : hostile) {
            write(object, field.name, value);
            // A frame is run only if the hostile value changed what the field reads as; a refused
            // write costs none. The old value is written back at the end, for the attacks that
            // follow.
            if (field.set && read.Call<Value>(object, field.name) != before) Step();
        }
        write(object, field.name, before);
    }

    /// One frame. Particle systems then stop, since with hostile settings they would make every later frame slow.
    void Step() {
        GameTest::Step();
        for (ParticleSystem* system : ActiveSet<ParticleSystem>::All()) {
            system->Clear();
            system->Stop();
        }
    }

    struct Made {
        const Type* type;
        std::size_t place;
        Ref<Object> object;
    };

    Script::Function same, call, read, write;
    Script::Values hostile, pool;
    std::vector<Made> objects;
    std::map<FitTest, std::pair<std::size_t, std::vector<std::size_t>>> suiting;
};

}  // namespace

TEST_P(HostileScriptTest, EveryCallReturnsOrRaises) {
    const std::vector<const Type*>& all = Type::All();
    // Shard 3 takes types 3, 11, 19 and so on, so the eight shards together cover each type once.
    for (std::size_t i = GetParam(); i < all.size(); i += shards) {
        const Type& type = *all[i];
        std::printf("%s\n", type.name.c_str());
        // Flushed at once, so that the last line printed names the type under attack if the
        // process dies.
        std::fflush(stdout);
        for (const Method& method : type.methods) {
            for (const Overload& overload : method.overloads) Attack(type, method, overload);
            Step();
        }
        for (const Field& field : type.fields)
            if (field.get) Attack(type, field);
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileScriptTest, testing::Range(0, shards));
