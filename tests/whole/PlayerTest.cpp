// The real player, as a process, on packed content and the real services.

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "support/FullFolder.h"
#include "support/LocalServices.h"
#include "support/Sources.h"
#include "support/game/PackedContent.h"

using namespace Engine;
using namespace testing;

namespace {

using Arguments = std::vector<std::string>;
using Contents = std::map<std::string, std::string>;

/// An environment variable, for longer runs by hand.
int Setting(const char* name, int usual) {
    // An unset variable gives the usual value, so a plain test run needs no environment.
    const char* text = std::getenv(name);
    return text ? Text::ParseOr<int>(text) : usual;
}

void CopyFolder(const std::string& source, const std::string& target) {
    // Without an overwrite option, copying onto an existing file throws. Callers therefore remove
    // the target folder first, or use a name that is still free.
    std::filesystem::copy(source, target, std::filesystem::copy_options::recursive);
}

// Stands in the expected messages between the stage that the start-up waits for and the text of
// the warning.
const std::string lastWarning = "the last warning since it began: ";

// Runs the packer and the player as child processes on files in the test's own folder. The
// constructor copies the sample, replaces its Main by a stub that is done at once, and publishes
// it. A test then changes the source, the package, the data folder `kept` or the faults of the web
// service, plays, and checks the exit code, the player's error output and what was kept. The
// services are a member, so they exist before the constructor's body runs.
struct PlayerTest : Support::EngineTest {
    PlayerTest() {
        CopyFolder(Support::SourcePath("sample"), Path("source"));
        WriteFile("source/Scripts/Main.lua", R"(Main = { OnUpdate = function() end, OnLateUpdate = function() end,
            Initialize = function(done) done() end, OnInitOK = function() end })");
        Publish("first");
    }

    /// Packs the content, with a script that only the server has.
    void Publish(const std::string& edition) {
        // The edition goes into a script of the updates, and script.lua asserts it. A start that
        // still runs on the old edition thus raises and exits with 1, so the exit code alone shows
        // whether the update arrived. As script.lua is written here, a test with a script of its
        // own must write it after publishing.
        WriteFile("source/Updates/Scripts/Edition.lua", "return '" + edition + "'");
        WriteFile("script.lua", "assert(require 'Edition' == '" + edition + "')");
        EXPECT_EQ(Await(Launch("tessary-pack", {Path("source"), Path("")})), 0) << Errors();
    }

    /// The content with this script Main, as published, and an empty data folder.
    void FirstStartOf(const std::string& main) {
        // Overwrites the source's Main and resets the edition. A caller that needs the earlier
        // Main again must have read it before. Removing the data folder makes the next start a
        // first one, which has nothing to fall back on but the package and the server.
        WriteFile("source/Scripts/Main.lua", main);
        Publish("first");
        Files::Remove(Path("kept"));
    }

    pid_t Launch(const std::string& program, Arguments arguments) const {
        // The program is looked up beside the running test binary: from /build/tests the name
        // "tessary" becomes /build/tessary. This also serves as the child's argument zero.
        arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
        // The pointers refer to the strings in `arguments`, so that vector may not change from
        // here until the spawn. The list must end with a null pointer, as for exec.
        std::vector<char*> pointers;
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);

        posix_spawn_file_actions_t streams;
        ::posix_spawn_file_actions_init(&streams);
        // Both files are truncated at each launch, so Errors() tells of the latest program alone.
        // Read it before the next launch, the packer's included.
        for (const auto& [stream, file] : {std::pair{STDOUT_FILENO, "output"}, {STDERR_FILENO, "errors"}})
            ::posix_spawn_file_actions_addopen(&streams, stream, Path(file).c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                               0600);
        pid_t child = 0;
        // posix_spawn returns its error number instead of setting errno, so the exception is built
        // from the result. The file actions are released before the throw, and the child inherits
        // the test's environment.
        const int failure = ::posix_spawn(&child, pointers[0], &streams, nullptr, pointers.data(), environ);
        ::posix_spawn_file_actions_destroy(&streams);
        if (failure) throw std::system_error(failure, std::generic_category(), program);
        return child;
    }

    /// The exit code, or the negated signal.
    static int Await(pid_t child) {
        // Waiting also reaps the child, so each launched process is awaited exactly once. An exit
        // with 1 gives 1, a death by SIGKILL gives -9; the sign keeps the two kinds apart.
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }

    pid_t LaunchPlayer(Arguments more = {}) const {
        // The usual options go in front, so that a test's own options come last. The tests of
        // faults repeat `--package` and `--step` this way and expect the later value to count.
        more.insert(more.begin(), {"--headless", "--step", "0.02", "--package", Path("package"), "--data", Path("kept"),
                                   "--deployment", Path("deployment.json"), "--script", Path("script.lua")});
        return Launch("tessary", more);
    }

    int Play(const Arguments& more = {}) const { return Await(LaunchPlayer(more)); }
    std::string Errors() const { return Files::Read(Path("errors")); }

    Contents Kept() const {
        Contents files;
        // The names are relative to the data folder, so the contents of two runs can be compared
        // by key.
        for (const std::string& name : Files::ListRecursively(Path("kept")))
            files[name] = Files::Read(Path("kept/" + name));
        // The splash is fetched on the side, and no start waits for it. The digests' index names inodes, which are
        // others in each start, and only spares hashing.
        std::erase_if(files, [](const auto& file) {
            return Text::Contains(file.first, "BootUI") || file.first.ends_with("knownDigests.txt");
        });
        return files;
    }

    /// Starts from the data folder as it is now, again and again, and kills each start at another moment. The moments
    /// are seeded shares of the time that an undisturbed start takes; whichever is hit, the outcome must be the same.
    void ExpectToSurviveKills() {
        // Before a first start there is no data folder, yet CopyFolder needs a source, so an empty
        // one stands in. The copy in `before` is the state from which each later start sets out.
        Files::CreateFolder(Path("kept"));
        CopyFolder(Path("kept"), Path("before"));
        ASSERT_EQ(Play(), 0) << Errors();
        // Taken after the start from the snapshot, this is the outcome that every recovered start
        // is measured against.
        const Contents undisturbed = Kept();
        // The first start of the programs is slower than the rest, so the second one is timed: most kills then land
        // while the player is still running.
        Files::Remove(Path("kept"));
        CopyFolder(Path("before"), Path("kept"));
        const auto begun = std::chrono::steady_clock::now();
        ASSERT_EQ(Play(), 0) << Errors();
        const auto duration = std::chrono::steady_clock::now() - begun;

        const int kills = Setting("TESSARY_KILLS", 3);
        // The fixed seed gives the same shares in each run, so a failure can be repeated with the
        // same number of kills, though the moment itself still depends on the measured duration.
        std::mt19937 random(1);
        int hits = 0;
        for (int i = 0; i < kills; ++i) {
            // Each kill falls into its own slice of the start. With three kills, the second one (i
            // = 1) and a random 0.5 give (1 + 0.5) / 3 = 0.5, and its slice runs from a third to
            // two thirds. So the kills spread over the whole start instead of clustering.
            const double share = (i + std::uniform_real_distribution()(random)) / kills;
            SCOPED_TRACE(fmt::format("killed at {:.1f}% of the start", share * 100));
            Files::Remove(Path("kept"));
            CopyFolder(Path("before"), Path("kept"));

            const pid_t player = LaunchPlayer();
            std::this_thread::sleep_for(duration * share);
            ::kill(player, SIGKILL);
            // The player may have ended before the signal. Until it is awaited its process id
            // cannot be given to another process, so the kill reaches nobody else. Await then
            // returns the exit code, and the kill is not counted as a hit. The count is printed
            // for the reader and not checked.
            hits += Await(player) == -SIGKILL;

            // The folder is deliberately not reset here: this start has to cope with whatever the
            // killed one left.
            ASSERT_EQ(Play(), 0) << Errors();
            Contents recovered = Kept();
            // Indexing the map yields empty bytes for a name that is absent, so a file lost to the
            // kill shows up as a difference from its undisturbed contents. That is why `recovered`
            // is not const.
            for (const auto& [name, bytes] : undisturbed) EXPECT_TRUE(recovered[name] == bytes) << name << " differs";
            // What the killed start had staged is gone, so the folder does not grow from start to start.
            EXPECT_THAT(Files::ListRecursively(Path("kept/staging")), IsEmpty());
        }
        fmt::print("{} of {} kills met a running player\n", hits, kills);
    }

    /// The content with a script Main whose `Initialize(done)` runs `body`, and which runs `atLoad` as it loads.
    void Initialize(const std::string& body, const std::string& atLoad = "") {
        // `body` becomes the inside of the function and can call `done`. `atLoad` follows the
        // table, so it runs while the script loads, when Main already exists but Initialize has
        // not been called.
        WriteFile("source/Scripts/Main.lua",
                  "Main = { OnUpdate = function() end, OnLateUpdate = function() end, OnInitOK = function() end, "
                  "Initialize = function(done) " +
                      body + " end } " + atLoad);
        Publish("scripted");
    }

    struct Ending {
        const char* subject;
        std::function<void()> spoil;  ///< Of a first start of the sample, with a stub Main, without faults.
        std::string fault;            ///< Follows "the start-up ".
        // Kept as text, since it is passed on as a command-line word. Cases that must wait for a
        // timeout to be reported set a larger one, or the limit would strike before the expected
        // warning.
        const char* limit = "10";     ///< --start-up-limit
    };

    /// Each spoiled first start ends a script run with one line.
    void ExpectEachToEndTheStartUp(const std::vector<Ending>& cases) {
        // Read before the loop, because the cases overwrite this file; each case then starts from
        // the same stub. pack.json and the kitchen script are taken afresh from the sample for the
        // same reason, and the faults of the previous case are cleared.
        const std::string stub = Files::Read(Path("source/Scripts/Main.lua"));
        for (const auto& [subject, spoil, fault, limit] : cases) {
            SCOPED_TRACE(subject);
            for (const std::string file : {"pack.json", "Scripts/Kitchen.lua"})
                WriteFile("source/" + file, Files::Read(Support::SourcePath("sample/" + file)));
            FirstStartOf(stub);
            services.web.ClearFaults();
            spoil();
            // At the usual step of 0.02, 5000 frames make 100 seconds, well beyond the longest
            // limit of 40. The start-up limit is thus reached before the frames run out.
            EXPECT_EQ(Play({"--start-up-limit", limit, "--frames", "5000"}), 1);
            // The first matcher must cover the whole output, which makes sure that there is one
            // line and nothing after it. The fault needs to match just a part, unless its pattern
            // ends in `$`.
            EXPECT_THAT(Errors(), AllOf(MatchesRegex("tessary: [^\n]*\n"), StartsWith("tessary: the start-up "),
                                        ContainsRegex(fault)));
        }
    }

    Support::LocalServices services{*this};
};

TEST_F(PlayerTest, AFaultEndsItWithOneLineThatNamesIt) {
    const struct {
        std::string file;
        const char* content;  ///< Null: the file is missing.
        std::string fault;
    } files[] = {
        {"package/package.json", nullptr, "No such file"},
        {"package/package.json", "{", "parse error"},
        {"package/package.json", R"({"title": "", "scenes": []})", "at least one scene"},
        {"deployment.json", nullptr, "does not exist"},
        {"deployment.json", "[]", "object"},
        {"deployment.json", R"({"caCertificate": "absent.pem"})", "no such file"},
        {"package/Resources/Boot.scene.json", nullptr, "o such file"},
        {"package/Resources/Boot.scene.json", "{", "parse error"},
        {"script.lua", nullptr, "does not exist"},
    };
    // The subject is the file or option at fault. Both it and the reason must stand in the one
    // line that the player writes.
    const auto expectFault = [&](const Arguments& options, const std::string& subject, const std::string& fault) {
        EXPECT_EQ(Play(options), 1) << subject;
        EXPECT_THAT(Errors(), AllOf(MatchesRegex("tessary: [^\n]*\n"), HasSubstr(subject), HasSubstr(fault)));
    };
    for (const auto& [file, content, fault] : files) {
        // The original waits under another name while the player runs, with either nothing or the
        // damaged content in its place. Moving it back afterwards also replaces the damaged file,
        // so the cases do not affect each other.
        Files::Move(Path(file), Path("aside"));
        if (content) WriteFile(file, content);
        // Only the last part of the path is expected: for "package/Resources/Boot.scene.json" the
        // message has to contain "Boot.scene.json".
        expectFault({}, std::filesystem::path(file).filename(), fault);
        Files::Move(Path("aside"), Path(file));
    }
    expectFault({"--package", Path("absent")}, "absent", "does not exist");
    expectFault({"--step", "0"}, "--step", "range");
    expectFault({"--colour"}, "--colour", "not expected");
    expectFault({"--host-log", Path("absent/log")}, "absent/log", "cannot write");
    expectFault({"--frames", "1"}, "script.lua", "ended before the script");
}

TEST_F(PlayerTest, ExitsAsTheScriptReturnsOrRaises) {
    // The script is still the one written by Publish, so a clean exit also proves that the
    // server's edition was loaded.
    EXPECT_EQ(Play(), 0);
    EXPECT_EQ(Errors(), "");
    // The script puts its own counter in Main.OnUpdate and waits five frames; exactly five calls
    // must have been counted when it goes on. A failed assertion would raise and turn the exit
    // code into 1.
    WriteFile("script.lua", R"(
        local ticks = 0
        function Main.OnUpdate() ticks = ticks + 1 end
        Engine.WaitFrames(5)
        assert(ticks == 5, "Main.OnUpdate ran " .. ticks .. " times"))");
    EXPECT_EQ(Play(), 0) << Errors();
    WriteFile("script.lua", "error 'gave up'");
    EXPECT_EQ(Play(), 1);
    // An error in the script itself is reported with its place and a stack traceback, unlike a
    // failed start-up, which is held to one line.
    EXPECT_THAT(Errors(), HasSubstr("script.lua:1: gave up\nstack traceback:"));
}

TEST_F(PlayerTest, AScriptRunEndsWhenTheStartUpFails) {
    // The whole script is this error, so loading raises before any Main table exists.
    WriteFile("source/Scripts/Main.lua", "error 'broken at load'");
    Publish("broken");
    EXPECT_EQ(Play(), 1);
    EXPECT_THAT(Errors(),
                AllOf(MatchesRegex("tessary: [^\n]*\n"), HasSubstr("start-up failed"), HasSubstr("broken at load")));
}

TEST_F(PlayerTest, EveryStopOfTheStartUpEndsAScriptRun) {
    // Left open at the end: a case appends the value of Initialize and the closing brace.
    // Appending "nil }" gives a Main that has its updates but no Initialize.
    const std::string initialize = "Main = { OnUpdate = function() end, OnLateUpdate = function() end, Initialize = ";
    // Declared outside the table because the cases fill it through a captured reference, and it
    // must stay in force after `spoil` returns, while the player runs.
    std::optional<Support::FullFolder> full;
    const struct {
        const char* subject;
        std::function<void()> spoil;
        std::string fault;  ///< Follows "the start-up ". Empty: the start goes on.
    } cases[] = {
        {"a data folder that is a file",
         [&] {
             Files::Remove(Path("kept/Tessary"));
             WriteFile("kept/Tessary", "");
         },
         "failed: cannot create"},
        {"a package version that is a folder, which is removed and written again",
         [&] {
             Files::Remove(Path("kept/Tessary/packageVersion.txt"));
             Files::CreateFolder(Path("kept/Tessary/packageVersion.txt/in"));
         },
         ""},
        {"a game version that is no number",
         [&] {
             const std::string scene = Path("package/Resources/Boot.scene.json");
             WriteFile("package/Resources/Boot.scene.json",
                       Text::Replace(Files::Read(scene), "\"121001\"", "\"1.21\""));
         },
         "failed: [^\n]*1.21"},
        {"a damaged package archive",
         [&] {
             // With the data folder gone, the tables have to be unpacked from the package again,
             // which is where the damaged archives are met.
             Files::Remove(Path("kept"));
             for (const std::string& name : Files::ListRecursively(Path("package/StreamingAssets")))
                 if (name.starts_with("Tables_")) WriteFile("package/StreamingAssets/" + name, "damaged");
         },
         "failed: [^\n]*could not be extracted"},
        {"a package older than the server accepts",
         [&] {
             for (const std::string& name : Files::ListRecursively(Path("server")))
                 if (name.ends_with("Patchs/version.txt")) WriteFile("server/" + name, "1.99.001-1.99.002");
         },
         "failed: 版本太老"},
        {"a damaged manifest, which the server or the package replaces",
         [&] { WriteFile("kept/Tessary/res/res", "damaged"); }, ""},
        {"a full disk, and nothing new", [&] { full.emplace(Path("kept"), 0); }, ""},
        {"a full disk, and a new patch",
         [&] {
             Publish("newer");
             full.emplace(Path("kept"), 0);
         },
         "failed: cannot write [^\n]*: No space left on device"},
        {"a head-image cache that is a file",
         [&] {
             Files::Remove(Path("kept/Tessary/cacheHeadIcon"));
             WriteFile("kept/Tessary/cacheHeadIcon", "");
         },
         ""},
        {"a Main.Initialize that raises",
         [&] {
             WriteFile("source/Scripts/Main.lua", initialize + "function() error 'not today' end }");
             Publish("raises");
         },
         "failed: [^\n]*not today"},
        {"no Main.Initialize",
         [&] {
             WriteFile("source/Scripts/Main.lua", initialize + "nil }");
             Publish("missing");
         },
         "failed: [^\n]*Main.Initialize"},
        {"a Main.Initialize that never calls back",
         [&] {
             WriteFile("source/Scripts/Main.lua", initialize + R"(function()
                 Engine.StartRoutine(function() Engine.WaitFrames(1) Engine.Log.Warning 'not yet' end) end })");
             Publish("waits");
         },
         "did not finish in 30 seconds; it waits for Main.Initialize; the last warning since it began: not yet"},
    };
    const std::string sample = Files::Read(Path("source/Scripts/Main.lua"));
    for (const auto& [subject, spoil, fault] : cases) {
        SCOPED_TRACE(subject);
        // The full folder of the previous case has to be gone before the data folder is removed
        // and written anew. After that, each case gets one good start, so that `spoil` acts on a
        // data folder that is known to work.
        full.reset();
        FirstStartOf(sample);
        ASSERT_EQ(Play(), 0) << Errors();
        spoil();
        if (full && !full->IsFull()) continue;  // A full disk needs the right to mount.
        if (fault.empty()) {
            // An empty fault means that the player must get over the damage by itself, so the
            // second start has to end as well as the first.
            EXPECT_EQ(Play(), 0) << Errors();
            continue;
        }
        EXPECT_EQ(Play({"--start-up-limit", "30"}), 1);
        EXPECT_THAT(Errors(), AllOf(StartsWith("tessary: the start-up "), ContainsRegex(fault)));
    }
}

// A start that cannot go on ends a script run at once with the error that stopped it; one that waits ends at the limit
// of its unscaled time, and says for what it waits.
TEST_F(PlayerTest, AScriptRunTellsWhatStoppedOrHoldsUpTheStartUp) {
    const auto initialize = [&](const std::string& body, const std::string& atLoad = "") { Initialize(body, atLoad); };
    const std::string mainSource = Files::Read(Support::SourcePath("sample/Scripts/Main.lua"));
    ExpectEachToEndTheStartUp({
        {"a script that stops the game's time",
         [&] {
             // With the time scale at 0, WaitSeconds(1) never ends and `done` is never called.
             initialize("Engine.StartRoutine(function() Engine.WaitSeconds(1) done() end)",
                        "Engine.Clock.timeScale = 0");
         },
         "did not finish in 10 seconds; it waits for Main.Initialize"},
        {"an error in the routine that Main.Initialize starts",
         [&] { initialize("Engine.StartRoutine(function() Engine.WaitFrames(1) error 'gave up' done() end)"); },
         "failed: [^\n]*Main:1: gave up\n$"},
        {"an error in a routine that such a routine starts",
         [&] {
             // The inner routine raises after two frames, while the outer one would call `done`
             // after nine. The gap makes sure that the error comes while the start-up is still
             // waiting. The next case relies on the same gap.
             initialize(
                 "Engine.StartRoutine(function() Engine.StartRoutine(function() Engine.WaitFrames(2) "
                 "error 'inner' end) Engine.WaitFrames(9) done() end)");
         },
         "failed: [^\n]*Main:1: inner\n$"},
        {"an error in a coroutine of the script's own that waits",
         [&] {
             // The wrapped coroutine is called at once and runs to its wait, so it is resumed
             // later without being a routine that StartRoutine made.
             initialize(
                 "coroutine.wrap(function() Engine.WaitFrames(1) error 'own' end)() "
                 "Engine.StartRoutine(function() Engine.WaitFrames(9) done() end)");
         },
         "failed: [^\n]*Main:1: own\n$"},
        {"an error in a routine that Main starts as it loads",
         [&] {
             initialize("Engine.StartRoutine(function() Engine.WaitFrames(30) done() end)",
                        "Engine.StartRoutine(function() Engine.WaitFrames(1) error 'at load' end)");
         },
         "failed: [^\n]*Main:1: at load\n$"},
        {"an error whose message begins with an empty line", [&] { initialize("error('\\n\\nsecond line', 0)"); },
         "failed: second line\n$"},
        {"an error without a message", [&] { initialize("error(nil)"); },
         "failed: an error without a message \\(nil\\)\n$"},
        // In the frame of Main.OnInitOK, before it.
        {"an error in a routine in the frame in which another calls done",
         [&] {
             // Both routines wait two frames, and the one that raises is started first. Reporting
             // success in that frame would hide the error.
             initialize(
                 "Engine.StartRoutine(function() Engine.WaitFrames(2) error 'same frame' end) "
                 "Engine.StartRoutine(function() Engine.WaitFrames(2) done() end)");
         },
         "failed: [^\n]*Main:1: same frame\n$"},
        {"an error before the first wait of a routine started just before done",
         [&] { initialize("Engine.StartRoutine(function() error 'at once' end) done()"); },
         "failed: [^\n]*Main:1: at once\n$"},
        {"the sample's kitchen raising as it opens",
         [&] {
             const std::string kitchen = Files::Read(Support::SourcePath("sample/Scripts/Kitchen.lua"));
             // The replacement puts an error at the start of the routine's body. The stub Main
             // never opens the kitchen, so the sample's own Main is written back too.
             WriteFile("source/Scripts/Kitchen.lua",
                       Text::Replace(kitchen, "    Engine.StartRoutine(function()\n",
                                     "    Engine.StartRoutine(function() error 'kitchen'\n"));
             WriteFile("source/Scripts/Main.lua", mainSource);
             Publish("kitchen");
         },
         "failed: [^\n]*Kitchen:[0-9]+: kitchen\n$"},
        {"an error in a routine that a script starts on the host object",
         [&] {
             initialize(
                 "BaseBehaviour.gameMgr:StartCoroutine(Engine.Routine.New(function() Engine.WaitFrames(1) "
                 "error 'hosted' end)) Engine.StartRoutine(function() Engine.WaitFrames(9) done() end)");
         },
         "failed: [^\n]*Main:1: hosted\n$"},
    });
}

// Every retry of the start-up writes why it failed, last, so that the limit's line names the cause.
TEST_F(PlayerTest, EveryRetryOfTheStartUpSaysWhyItFailed) {
    const auto initialize = [&](const std::string& body) { Initialize(body); };
    // Cuts off requests by a piece of their path, such as "patchs_", so a case need not know the
    // full name of a file.
    const auto refuse = [&](const std::string& path) {
        services.web.AddFault({.kind = Services::Fault::Refuse, .path = path});
    };
    const auto answer = [&](const std::string& path, const std::string& body) {
        services.web.AddFault({.kind = Services::Fault::ReplaceBody, .path = path, .body = body});
    };
    const std::string page = "<!DOCTYPE html><html><body>Sign in</body></html>";
    // What the server alone offers.
    const auto serveOnly = [&](const std::string& sources) {
        // The given sources take the place of the shop in the sample's packing list, so their
        // bundles are missing from the package and must be fetched. The text is spliced in as JSON
        // and therefore brings its own quotes.
        WriteFile("source/pack.json", Text::Replace(Files::Read(Support::SourcePath("sample/pack.json")),
                                                    "\"DynamicRes/Fairy/Shop\"", sources));
        Publish("first");
    };
    // Each expected text begins with the stage that the start-up waits for and then demands the
    // last warning. A case so fails both if the player waits for something else and if a later
    // warning has covered the cause.
    ExpectEachToEndTheStartUp({
        {"the remote switches", [&] { refuse("gameUnifySwitch"); },
         "switches; " + lastWarning + "[^\n]*gameUnifySwitch[^\n]* is asked for again: Server returned nothing"},
        // Each retry's last warning says why.
        {"the server's bundle list", [&] { refuse("remoteFiles.txt"); },
         "patches; " + lastWarning + "[^\n]*remoteFiles.txt[^\n]* is asked for again: Server returned nothing"},
        {"the server's bundle list as a web page", [&] { answer("remoteFiles.txt", page); },
         "patches; " + lastWarning + "[^\n]*remoteFiles.txt[^\n]* is asked for again: its body was refused: [^\n]+"},
        {"the patch list", [&] { refuse("patchs_"); },
         "patches; " + lastWarning + "[^\n]*patchs_[^\n]* is asked for again: Server returned nothing"},
        {"the patch list as a web page", [&] { answer("patchs_", page); },
         "patches; " + lastWarning + "[^\n]*patchs_[^\n]* is asked for again: the answer is a web page"},
        {"a patch", [&] { refuse("Patchs/lua_"); },
         "patches; " + lastWarning + "[^\n]*lua_[^\n]* is asked for again: Server returned nothing"},
        {"the dynamic list", [&] { refuse("dynamicfiles.txt"); },
         "the dynamic list; " + lastWarning + "[^\n]*dynamicfiles.txt[^\n]* could not be fetched: Server returned"},
        {"the configuration gateway", [&] { refuse("myCfg"); },
         "configuration archives; " + lastWarning + "[^\n]*myCfg[^\n]*: Server returned nothing"},
        {"the configuration gateway's answer that is no list", [&] { answer("myCfg", "{}"); },
         "configuration archives; " + lastWarning + "[^\n]*myCfg[^\n]*: the reply is no JSON array"},
        {"the configuration gateway held",
         [&] { services.web.AddFault({.kind = Services::Fault::Hold, .path = "myCfg"}); },
         "configuration archives; " + lastWarning + "[^\n]*myCfg[^\n]*: [^\n]*imeout", "40"},
        {"the fonts on the server only, answered 500",
         [&] {
             serveOnly("\"Bundles/Fonts\"");
             services.web.AddFault({.kind = Services::Fault::Status, .path = "fonts"});
         },
         "the fonts; " + lastWarning + "[^\n]*fonts[^\n]* is asked for again: [^\n]*500", "30"},
        {"the fonts on the server only, held",
         [&] {
             serveOnly("\"Bundles/Fonts\"");
             services.web.AddFault({.kind = Services::Fault::Hold, .path = "fonts"});
         },
         "the fonts; " + lastWarning + "[^\n]*fonts[^\n]* is asked for again: no byte has come for a while", "40"},
        {"a bundle on the server only that Main.Initialize loads, answered 500",
         [&] {
             // `done` is called solely from the callback of the load, so a bundle that never
             // arrives keeps Main.Initialize waiting.
             serveOnly("\"Bundles/Town\"");
             services.web.AddFault({.kind = Services::Fault::Status, .path = "town"});
             initialize(
                 "ManagementCenter.GetManager('ResourceManager'):LoadAssetAsync('Town/Hud', { 'Hud' }, "
                 "Engine.SceneObject, function() done() end)");
         },
         "Main.Initialize; " + lastWarning + "[^\n]*town[^\n]* is asked for again: [^\n]*500", "30"},
        {"a configuration archive", [&] { refuse("ConfigCDN"); },
         "configuration archives; " + lastWarning + "[^\n]*ConfigCDN[^\n]*could not be fetched: Server"},
    });
}

// A callback keeps the watch under which it was registered, and so do the routines that it starts: an error in one that
// the scripts registered before Main.OnInitOK ends a script run at once, as one in a routine does; after it, the game
// goes on.
TEST_F(PlayerTest, AnErrorInACallbackRegisteredBeforeOnInitOKEndsAScriptRun) {
    const std::string object = "Engine.SceneObject.New('tweened')";
    // The word is unique to its kind and stands in the raised error, so the output shows that this
    // very callback ended the run and not some other fault.
    const struct {
        const char* kind;
        std::string registration;  ///< Of a callback that raises its kind's word.
        const char* word;
        std::string serverOnly;  ///< Beginnings of sources whose bundles the server alone offers, after the sample's.
    } callbacks[] = {
        {"a timer", "Engine.Toolkit.Timers.Add(0.05, 1, function() error 'timer' end)", "timer"},
        {"a tween's setter",
         "Engine.Tween.Float(" + object + ", 0, 1, 0.1, function(v) if v > 0 then error 'setter' end end)", "setter"},
        {"a tween's completion",
         "Engine.Tween.Float(" + object + ", 0, 1, 0.1, function() end):OnComplete(function() error 'completed' end)",
         "completed"},
        {"a frame beat's listener",
         "local beats = 0 Engine.frameBeat:Add(function() beats = beats + 1 if beats == 2 then error 'beat' end end)",
         "beat"},
        {"a download's callback",
         "ManagementCenter.GetManager('ResourceManager'):LoadAssetAsync('Town/Hud', { 'Hud' }, Engine.SceneObject, "
         "function() error 'loaded' end)",
         "loaded", ", \"Bundles/Town\""},
        {"a routine that a timer's callback starts",
         "Engine.Toolkit.Timers.Add(0.05, 1, function() Engine.StartRoutine(function() Engine.WaitFrames(1) "
         "error 'started' end) end)",
         "started"},
    };
    const std::string packing = Files::Read(Support::SourcePath("sample/pack.json"));
    for (const auto& [kind, registration, word, serverOnly] : callbacks) {
        SCOPED_TRACE(kind);
        WriteFile("source/pack.json",
                  Text::Replace(packing, "\"DynamicRes/Fairy/Shop\"", "\"DynamicRes/Fairy/Shop\"" + serverOnly));
        // This empties the data folder; the Main that it publishes is overwritten by Initialize on
        // the next line.
        FirstStartOf(Files::Read(Path("source/Scripts/Main.lua")));
        // Forty frames of 0.02 make 0.8 seconds before `done`. The timer is due after 0.05 seconds
        // and the tweens take 0.1, so their errors fall well inside the start-up.
        Initialize(registration + " Engine.StartRoutine(function() Engine.WaitFrames(40) done() end)");
        EXPECT_EQ(Play({"--start-up-limit", "20"}), 1);
        EXPECT_THAT(Errors(), MatchesRegex(fmt::format("tessary: the start-up failed: [^\n]*Main:1: {}\n", word)));

        // The same callback is now registered in OnInitOK, when the start-up is over, so its error
        // must not change the exit code.
        WriteFile("source/Scripts/Main.lua",
                  "Main = { OnUpdate = function() end, OnLateUpdate = function() end, Initialize = function(done) "
                  "done() end, OnInitOK = function() " +
                      registration + " end }");
        Publish("after");
        // Written after Publish, which writes script.lua itself. The forty frames leave the
        // callback time to raise while the script is running.
        WriteFile("script.lua", "Engine.WaitFrames(40)");
        EXPECT_EQ(Play(), 0) << Errors();
    }
}

TEST_F(PlayerTest, TheHostLogHoldsNoSecret) {
    WriteFile(
        "script.lua",
        R"(Velmor.Manager.VelmorSDKManager.New():DoActionSDK('{"token":"hush","password":"hush","user":"ann"}'))");
    ASSERT_EQ(Play({"--host-log", Path("host.log")}), 0) << Errors();
    // The user's name must be there: it proves that the call reached the log, without which the
    // missing secret would prove nothing.
    EXPECT_THAT(Files::Read(Path("host.log")), AllOf(HasSubstr("ann"), Not(HasSubstr("hush"))));
}

TEST_F(PlayerTest, WhatAKilledRunStagedIsGoneAtTheNextStart) {
    ASSERT_EQ(Play(), 0) << Errors();
    const Contents undisturbed = Kept();
    // As a run killed while it admitted a large download leaves them.
    for (const char* left :
         {"big.kelbund.3.admitted.19146-107.part", "big.kelbund.1.admitted", "big.kelbund.0f3a.temp"})
        WriteFile(std::string("kept/staging/") + left, std::string(1 << 20, 'x'));
    // The first start has to clear the three files of 1 MiB each; the second shows that the starts
    // themselves leave nothing behind. The number of kept files must stay that of the undisturbed
    // run.
    for (int start = 0; start < 2; ++start) {
        ASSERT_EQ(Play(), 0) << Errors();
        EXPECT_THAT(Files::ListRecursively(Path("kept/staging")), IsEmpty());
        EXPECT_EQ(Kept().size(), undisturbed.size());
    }
}

// The fixture has published but not played, so the snapshot is an empty data folder.
TEST_F(PlayerTest, AFirstStartMayBeKilledAtAnyMoment) { ExpectToSurviveKills(); }

TEST_F(PlayerTest, AnUpdateMayBeKilledAtAnyMoment) {
    // This start fills the data folder with the first edition. The snapshot is then taken after
    // the second is published, so each killed start is in the middle of an update, and script.lua
    // accepts the second edition alone.
    ASSERT_EQ(Play(), 0) << Errors();
    Publish("second");
    ExpectToSurviveKills();
}

TEST_F(PlayerTest, NothingPilesUpInALongEvening) {
    WriteFile("source/Bundles/Fairy/Evening.ui.json", R"({"components": {"Main": {"children": [{"type": "Graph"}]}}})");
    Publish("evening");
    WriteFile("server/picture.png", Support::Png(256, 256));
    const bool isSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);  // They hoard memory.
    // The values become locals in front of the scenario's text. No line break is added, so line
    // numbers in its error messages still match the file. With a sanitizer the allowance is raised
    // to INT32_MAX kilobytes, which in effect lifts the limit; otherwise it is 16384, or 16 MiB.
    WriteFile("script.lua", fmt::format("local minutes, port, picture, allowedKilobytes = {}, {}, '{}', {} ",
                                        Setting("TESSARY_MINUTES", 2), services.game.Port(),
                                        services.web.Url("/picture.png"), isSanitized ? INT32_MAX : 16384) +
                                Files::Read(Support::SourcePath("tests/scenarios/evening.lua")));

    // The server's own thread may not drop its links.
    constexpr int hangUp = 2;
    // Shared with the handler, which the services hold and which may outlive this function's
    // locals. It is atomic because the handler sets it and the dropper's thread reads it.
    const auto asked = std::make_shared<std::atomic<bool>>();
    services.game.Handle(hangUp, [asked](const Services::Frame&) {
        *asked = true;
        return std::nullopt;
    });
    // Being the last local, the thread is the first to go: its destructor asks it to stop and
    // joins it while the services still exist. Taking the flag with exchange makes one request
    // drop the links once; requests within the same millisecond may merge into one.
    const std::jthread dropper([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); std::this_thread::sleep_for(std::chrono::milliseconds(1)))
            if (asked->exchange(false)) services.game.DropLinks();
    });

    EXPECT_EQ(Play(), 0);
    // Printed after success as well, so that a long run by hand shows what the player wrote.
    fmt::print("{}", Errors());
}

}  // namespace
