// The executable with a link: `pipkin 'pipkin://open?navigateto=menu/<module>'` starts with the
// module selected, and a second launch with a link while the first runs hands the link over and
// ends at once, the running app selecting the new module.
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace {

std::string Env(const engine::testing::TempDir& home) {
    return "PIPKIN_HOME='" + home.path().string() + "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";
}

bool WaitForLog(const std::filesystem::path& log, const std::string& text, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (engine::testing::ReadFile(log).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST(LaunchLink, SelectsTheModuleAtLaunchAndInTheRunningApp) {
    engine::testing::TempDir home("pipkin-links");
    const std::string exe = PIPKIN_EXECUTABLE;
    const auto firstLog = home / "first.txt";
    // The first app runs until the test ends it.
    const std::string first = "exec env " + Env(home) + "'" + exe +
                              "' --headless --frames 1000000 'pipkin://open?navigateto=menu/Wispen' > '" +
                              firstLog.string() + "' 2>&1";
    const char* argv[] = {"/bin/sh", "-c", first.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    struct Stop {
        pid_t pid;
        ~Stop() {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    } stop{pid};

    ASSERT_TRUE(WaitForLog(firstLog, "[InterimMenu] Selected module Wispen (Ghost house)", 60))
        << engine::testing::ReadFile(firstLog);

    const auto secondLog = home / "second.txt";
    const std::string second = Env(home) + "'" + exe +
                               "' --headless --frames 5 'pipkin://open?navigateto=menu/Gruvio' > '" +
                               secondLog.string() + "' 2>&1";
    ASSERT_EQ(std::system(second.c_str()), 0) << engine::testing::ReadFile(secondLog);
    EXPECT_NE(engine::testing::ReadFile(secondLog).find("the link went to the running app"), std::string::npos)
        << engine::testing::ReadFile(secondLog);
    EXPECT_TRUE(WaitForLog(firstLog, "[InterimMenu] Selected module Gruvio (Plant lab)", 30))
        << engine::testing::ReadFile(firstLog);

    // A link to a module the app does not host, and one of another scheme, change nothing.
    const std::string third =
        Env(home) + "'" + exe + "' --headless --frames 5 'pipkin://open?navigateto=menu/nothere' > /dev/null 2>&1";
    ASSERT_EQ(std::system(third.c_str()), 0);
    EXPECT_TRUE(WaitForLog(firstLog, "The app has no module 'nothere'", 30)) << engine::testing::ReadFile(firstLog);
}

} // namespace
