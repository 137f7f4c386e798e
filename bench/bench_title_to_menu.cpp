// From the title to the home menu: how long the app takes, headless on SDL's offscreen driver,
// from a finger on the title's start button until the home menu has come in. A first start in a
// fresh home folder passes the grown-ups' onboarding with scripted touches (as a grown-up would);
// each measured start after it reaches the title, is tapped once the title shows and is timed from
// the app's "finger down" line to the menu's first line. Five runs; prints
// menu_after_tap_ms=<median>.
//
//   bench_title_to_menu [path/to/pipkin]
#include "engine/testing/LinkedLibraries.h"

#include "AppRunBench.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#ifndef PIPKIN_APP
#define PIPKIN_APP "pipkin"
#endif

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    using namespace app_run_bench;
    return MedianOfOnboardedRuns(
        argc, argv, PIPKIN_APP, "pipkin-title-to-menu", "menu_after_tap_ms",
        [](const std::string& app, const std::filesystem::path& home, int run) {
            // Tapped well after the title shows on a loaded machine; a run where it did not yet is refused.
            const auto at = Run(app, home, "--frames 1100 --taps '720:885,340'",
                                {kTitleShowing, "pipkin: finger down", "[MenuController]"});
            if (at[0] < 0 || at[1] < 0 || at[0] > at[1] || at[2] < at[1]) {
                std::fprintf(stderr, "run %d: title %.0f ms, tap %.0f ms, menu %.0f ms: not title, tap, menu\n", run,
                             at[0], at[1], at[2]);
                return -1.0;
            }
            std::printf("run %d: title at %.0f ms, tap at %.0f ms, menu %.0f ms after the tap\n", run, at[0], at[1],
                        at[2] - at[1]);
            return at[2] - at[1];
        });
}
