// `pipkin --help`: every switch the executable takes, and the environment variables worth a line,
// are listed, each on a line of its own that starts with it; the help ends the launch at once
// (code 0, no window), and an unknown switch points to it.
#include "engine/testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct AppRun {
    int code = -1;
    std::string output;
};

AppRun RunApp(const std::string& arguments) {
    engine::testing::TempDir home("pipkin-help");
    const auto log = home / "log.txt";
    const std::string cmd = "PIPKIN_HOME='" + home.path().string() + "' '" + std::string(PIPKIN_EXECUTABLE) + "' " +
                            arguments + " > '" + log.string() + "' 2>&1";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, engine::testing::ReadFile(log)};
}

// The lines of the output whose first word (after the indent) is `word`.
int LinesStartingWith(const std::string& output, const std::string& word) {
    std::istringstream in(output);
    int n = 0;
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find_first_not_of(' ');
        if (first == std::string::npos || first == 0) continue;
        const std::string rest = line.substr(first);
        if (rest.compare(0, word.size(), word) == 0 && (rest.size() == word.size() || rest[word.size()] == ' ' ||
                                                        rest[word.size()] == ',' || rest[word.size()] == '='))
            ++n;
    }
    return n;
}

TEST(CommandLineHelp, ListsEverySwitchAndVariableOnALineOfItsOwn) {
    const AppRun run = RunApp("--help");
    ASSERT_EQ(run.code, 0) << run.output;
    const std::vector<std::string> listed = {
        "URL",
        "--headless",
        "--frames",
        "--screenshot",
        "--screenshot-every",
        "--audio-trace",
        "--frame-times",
        "--frame-times-window",
        "--portrait",
        "--developer",
        "--phone-safe-area",
        "--device",
        "--show-view",
        "--asset-host",
        "--taps",
        "--random-play",
        "--time-scale",
        "--seed",
        "--low-memory-at",
        "--no-lockstep",
        "--report-unplaced",
        "--help",
        "PIPKIN_HOME",
        "LANGUAGE",
        "PIPKIN_CAPTURE_SCREENS",
        "PIPKIN_SUPPORT_SERVICE_URL",
    };
    for (const auto& word : listed) EXPECT_EQ(LinesStartingWith(run.output, word), 1) << word << "\n" << run.output;
    EXPECT_EQ(run.output.rfind("usage: pipkin", 0), 0u) << run.output;
}

TEST(CommandLineHelp, EndsTheLaunchBeforeAnyWindowAndAnUnknownSwitchPointsToIt) {
    // No display and no --headless: a start would fail to open its window; the help does not try.
    const AppRun help = RunApp("-h");
    EXPECT_EQ(help.code, 0) << help.output;
    EXPECT_EQ(help.output.find("could not open the window"), std::string::npos) << help.output;
    const AppRun unknown = RunApp("--no-such-switch");
    EXPECT_EQ(unknown.code, 2) << unknown.output;
    EXPECT_NE(unknown.output.find("unknown argument '--no-such-switch' (try --help)"), std::string::npos)
        << unknown.output;
}

} // namespace
