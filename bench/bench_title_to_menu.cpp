// From the title to the home menu: how long the app takes, headless on SDL's offscreen driver,
// from a finger on the title's start button until the home menu has come in. A first start in a
// fresh home folder passes the grown-ups' onboarding with scripted touches (as a grown-up would);
// each measured start after it reaches the title, is tapped once the title shows and is timed from
// the app's "finger down" line to the menu's first line. Five runs; prints
// menu_after_tap_ms=<median>.
//
//   bench_title_to_menu [path/to/pipkin]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#ifndef PIPKIN_APP
#define PIPKIN_APP "pipkin"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Runs the app with the given arguments in `home`; the moments (ms after launch) at which the
// first line holding each of `marks` came out, negative for a mark never seen.
std::vector<double> Run(const std::string& app, const std::filesystem::path& home, const std::string& args,
                        const std::vector<std::string>& marks) {
    const std::string cmd = "PIPKIN_HOME='" + home.string() +
                            "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + app + "' --headless " +
                            args + " 2>&1";
    std::vector<double> seen(marks.size(), -1);
    const auto start = Clock::now();
    FILE* out = ::popen(cmd.c_str(), "r");
    if (!out) return seen;
    char line[4096];
    while (std::fgets(line, sizeof line, out)) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (seen[i] < 0 && std::string(line).find(marks[i]) != std::string::npos) seen[i] = ms;
    }
    ::pclose(out);
    return seen;
}

// The onboarding's taps: "Get started", a year of birth forty years back on the gate's keypad,
// then the welcome screen's close button.
std::string OnboardingTaps() {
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

} // namespace

int main(int argc, char** argv) {
    const std::string app = argc > 1 ? argv[1] : PIPKIN_APP;
    const auto home = std::filesystem::temp_directory_path() / "pipkin-title-to-menu";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    const auto onboarded =
        Run(app, home, "--frames 700 --taps '" + OnboardingTaps() + "'", {"Onboarding is complete."});
    if (onboarded[0] < 0) {
        std::fprintf(stderr, "the first start did not pass the onboarding\n");
        std::filesystem::remove_all(home);
        return 1;
    }
    const std::string title = "[TitleSceneController] The title is showing.";
    const std::string tap = "pipkin: finger down";
    const std::string menu = "[MenuController]";
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        // Tapped well after the title shows on a loaded machine; a run where it did not yet is refused.
        const auto at = Run(app, home, "--frames 1100 --taps '720:885,340'", {title, tap, menu});
        if (at[0] < 0 || at[1] < 0 || at[0] > at[1] || at[2] < at[1]) {
            std::fprintf(stderr, "run %d: title %.0f ms, tap %.0f ms, menu %.0f ms: not title, tap, menu\n", run, at[0],
                         at[1], at[2]);
            std::filesystem::remove_all(home);
            return 1;
        }
        std::printf("run %d: title at %.0f ms, tap at %.0f ms, menu %.0f ms after the tap\n", run, at[0], at[1],
                    at[2] - at[1]);
        ms.push_back(at[2] - at[1]);
    }
    std::filesystem::remove_all(home);
    std::sort(ms.begin(), ms.end());
    std::printf("menu_after_tap_ms=%.0f\n", ms[ms.size() / 2]);
    return 0;
}
