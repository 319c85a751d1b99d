/*
 * Checks that preferences and protected values outlive a process, and that an unreadable store is
 * moved aside and not lost. An earlier run is played by a forked child that writes and shuts down;
 * the parent then reads what reached the disk. The first query after a file is planted makes the
 * store load it, so planting has to come before any other use of Preferences in a test.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Loop.h"
#include "engine/base/Preferences.h"
#include "engine/base/ProtectedStore.h"
#include "engine/base/Text.h"
#include "support/EngineTest.h"

using namespace Engine;

class PreferencesTest : public Support::EngineTest {
protected:
    /// Runs `work` in a process of its own, which then shuts down.
    static void InAnEarlierRun(void (*work)()) {
        // The child works on its own copy of memory, so nothing it sets can reach the parent
        // except through files. It leaves by _exit, which skips the exit handlers and static
        // destructors inherited from the test program.
        const pid_t child = ::fork();
        if (child == 0) {
            work();
            Loop::Shutdown();
            ::_exit(0);
        }
        ::waitpid(child, nullptr, 0);
    }
};

TEST_F(PreferencesTest, EveryKindAndAnyBytesSurviveARestart) {
    InAnEarlierRun([] {
        Preferences::SetInt("wiped", 1);
        Preferences::DeleteAll();
        Preferences::SetInt("int", -7);
        Preferences::SetFloat("float", 0.99f);
        // The key holds a byte that is not UTF-8 and a percent sign that must not be taken for an
        // escape. The length 8 keeps the zero byte and the one after it.
        Preferences::SetString("\xFF%41", std::string("100%20\0\xFE", 8));
        ProtectedStore::Set("password", "open sesame");
    });
    EXPECT_FALSE(Preferences::HasKey("wiped"));
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 0.99f);
    EXPECT_EQ(Preferences::GetString("\xFF%41"), std::string("100%20\0\xFE", 8));
    // A value of another kind counts as absent, so the default comes back.
    EXPECT_EQ(Preferences::GetString("int", "another kind"), "another kind");
    EXPECT_EQ(ProtectedStore::Get("password"), "open sesame");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndChangesAreSavedUnasked) {
    Files::Write(Preferences::File() + ".damaged", "earlier");
    // Entry "a" is well formed, but "b" is a number where an object belongs, and that condemns the
    // whole file.
    Files::Write(Preferences::File(), R"({"a": {"int": "1"}, "b": 2})");
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_EQ(Files::Read(Preferences::File() + ".damaged"), "earlier");
    // The name ".damaged" is taken, so the next one gets a number and the earlier copy survives.
    EXPECT_EQ(Files::Read(Preferences::File() + ".damaged2"), R"({"a": {"int": "1"}, "b": 2})");

    Preferences::SetInt("level", 3);
    // The damaged file was moved away, so a file here can only be a new one, written without a
    // call to Save.
    EXPECT_TRUE(StepUntil([] { return Files::Exists(Preferences::File()); }));
}

TEST_F(PreferencesTest, AFolderInPlaceOfTheFileIsSetAsideSoThatChangesAreKeptAgain) {
    Files::CreateFolder(Preferences::File() + "/inside");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_TRUE(Files::FolderExists(Preferences::File() + ".damaged/inside"));

    Preferences::SetInt("level", 3);
    EXPECT_TRUE(StepUntil([] { return Files::Exists(Preferences::File()); }));
}

TEST_F(PreferencesTest, ASecretIsNeverStoredInTheClear) {
    ASSERT_TRUE(ProtectedStore::Set("password", "open sesame"));
    Preferences::Save();
    EXPECT_FALSE(Text::Contains(Files::Read(Preferences::File()), "sesame"));
    struct stat key{};
    ASSERT_EQ(::stat(Path("data/device.key").c_str(), &key), 0);
    // Only the owner may read or write the key.
    EXPECT_EQ(key.st_mode & 0777, 0600u);

    // Copies the protected form under another name. It does not open there, so a stored secret is
    // bound to its own key.
    Preferences::SetString("moved", Preferences::GetString("password"));
    EXPECT_EQ(ProtectedStore::Get("moved"), std::nullopt);

    // A folder in place of the key file leaves no key to read and no way to write one. Set then
    // fails and also drops the old value, so a caller cannot go on with an outdated secret.
    Files::Remove(Path("data/device.key"));
    Files::CreateFolder(Path("data/device.key"));
    EXPECT_FALSE(ProtectedStore::Set("password", "another"));
    EXPECT_FALSE(Preferences::HasKey("password"));
}
