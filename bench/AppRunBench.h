// Shared by the benchmarks that run the app itself, headless on SDL's offscreen driver: one run
// timed by the lines it writes, and the scripted taps of a grown-up through the first start's
// onboarding (after them, every start goes straight to the title).
#pragma once

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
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

// The onboarding's taps: "Get started", a year of birth forty years back on the gate's keypad,
// then the welcome screen's close button.
inline std::string OnboardingTaps() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::string year = std::to_string(local.tm_year + 1900 - 40);
    auto key = [](char digit) -> std::string {
        if (digit == '0') return "903,573";
        const int d = digit - '1';
        return std::to_string(767 + d % 3 * 137) + "," + std::to_string(168 + d / 3 * 135);
    };
    std::string taps = "300:790,580";
    for (int i = 0; i < 4; ++i) taps += ";" + std::to_string(360 + 20 * i) + ":" + key(year[i]);
    return taps + ";560:640,580";
}

// Makes `home` afresh and passes the first start's onboarding in it; false when it did not pass.
inline bool Onboard(const std::string& app, const std::filesystem::path& home) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    return Run(app, home, "--frames 700 --taps '" + OnboardingTaps() + "'", {"Onboarding is complete."})[0] >= 0;
}

inline const char* const kTitleShowing = "[TitleSceneController] The title is showing.";

} // namespace app_run_bench
