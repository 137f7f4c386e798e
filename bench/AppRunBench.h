// Shared by the benchmarks that run the app itself, headless on SDL's offscreen driver: one run
// timed by the lines it writes, and the scripted taps of a grown-up through the first start's
// onboarding (after them, every start goes straight to the title).
#pragma once

#include "app/startup/tests/OnboardingTaps.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace app_run_bench {

// Runs the app with the given arguments on the data folder `home`; the moments (ms after launch)
// at which the first line holding each of `marks` came out, negative for a mark never seen.
inline std::vector<double> Run(const std::string& app, const std::filesystem::path& home, const std::string& args,
                               const std::vector<std::string>& marks) {
    const std::string cmd = "PIPKIN_HOME='" + home.string() +
                            "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + app + "' --headless " +
                            args + " 2>&1";
    std::vector<double> seen(marks.size(), -1);
    const auto start = std::chrono::steady_clock::now();
    FILE* out = ::popen(cmd.c_str(), "r");
    if (!out) return seen;
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (seen[i] < 0 && std::string(line).find(marks[i]) != std::string::npos) seen[i] = ms;
    }
    ::pclose(out);
    return seen;
}

using PipkinApp::testing::OnboardingTaps;

// Makes `home` afresh and passes the first start's onboarding in it; false when it did not pass.
inline bool Onboard(const std::string& app, const std::filesystem::path& home) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    return Run(app, home, "--frames 700 --taps '" + OnboardingTaps() + "'", {"Onboarding is complete."})[0] >= 0;
}

inline const char* const kTitleShowing = "[TitleSceneController] The title is showing.";

// A benchmark's whole run: the app (first argument, else `fallbackApp`) onboarded once in a fresh
// data folder named `homeName`, then `once` timed five times on it, printing `figure=<median>`
// last. `once` returns its figure in ms, or a negative number (having said why) to stop.
inline int MedianOfOnboardedRuns(
    int argc, char** argv, const char* fallbackApp, const char* homeName, const char* figure,
    const std::function<double(const std::string&, const std::filesystem::path&, int)>& once) {
    const std::string app = argc > 1 ? argv[1] : fallbackApp;
    const auto home = std::filesystem::temp_directory_path() / homeName;
    if (!Onboard(app, home)) {
        std::fprintf(stderr, "the first start did not pass the onboarding\n");
        std::filesystem::remove_all(home);
        return 1;
    }
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        const double value = once(app, home, run);
        if (value < 0) {
            std::filesystem::remove_all(home);
            return 1;
        }
        ms.push_back(value);
    }
    std::filesystem::remove_all(home);
    std::sort(ms.begin(), ms.end());
    std::printf("%s=%.0f\n", figure, ms[ms.size() / 2]);
    return 0;
}

} // namespace app_run_bench
