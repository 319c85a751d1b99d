/*
 * Runs the tests with googletest, in child processes when more than one is selected. The listener
 * acts before the first test: it starts this program again for each selected test, counts the
 * failures and ends the process, so the parent runs no test itself. A child selects one test and
 * so goes the normal way through `main`.
 */
#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Loop.h"

namespace {

/// The game's state is process-wide, so no two tests may share a process. CTest starts each on its own; when a
/// program is started by hand for several, this starts one child for each.
class OneProcessForEachTest : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) return;

        int failed = 0;
        for (int i = 0; i < tests.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *tests.GetTestSuite(i);
            for (int j = 0; j < suite.total_test_count(); ++j) {
                const testing::TestInfo& test = *suite.GetTestInfo(j);
                const std::string name = std::string(suite.name()) + "." + test.name();
                if (!test.should_run() || Passes(name)) continue;
                std::printf("FAILED %s\n", name.c_str());
                ++failed;
            }
        }
        std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
        // `_exit` flushes no stdio buffers.
        std::fflush(stdout);
        ::_exit(failed == 0 ? 0 : 1);
    }

    // A crash counts as a failure too, since a signal leaves a nonzero status.
    static bool Passes(const std::string& name) {
        std::string program = "/proc/self/exe", filter = "--gtest_filter=" + name, brief = "--gtest_brief=1";
        char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
        // Otherwise buffered lines of the parent could come out after the child's.
        std::fflush(stdout);
        pid_t child = 0;
        int status = 0;
        return ::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
               ::waitpid(child, &status, 0) == child && status == 0;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The list of listeners takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new OneProcessForEachTest);
    const int result = RUN_ALL_TESTS();
    Engine::Loop::Shutdown();
    return result;
}
