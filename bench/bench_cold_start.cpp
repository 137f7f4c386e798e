// Cold start to the title: how long the app takes from being started, headless on SDL's
// offscreen driver, until its title has come in (bootstrap and the brand intro lie before it;
// frames are paced at 60 a second as in the app). A first start needs a grown-up through the
// onboarding, so the data folder is onboarded once with scripted touches; every measured run is
// then a new process on it, as a child's daily start. Five runs; prints
// cold_start_to_title_ms=<median>.
//
//   bench_cold_start [path/to/pipkin]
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
    using namespace app_run_bench;
    const std::string app = argc > 1 ? argv[1] : PIPKIN_APP;
    const auto home = std::filesystem::temp_directory_path() / "pipkin-cold-start";
    if (!Onboard(app, home)) {
        std::fprintf(stderr, "the first start did not pass the onboarding\n");
        std::filesystem::remove_all(home);
        return 1;
    }
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        const double seen = Run(app, home, "--frames 900", {kTitleShowing})[0];
        if (seen < 0) {
            std::fprintf(stderr, "run %d never reached the title\n", run);
            std::filesystem::remove_all(home);
            return 1;
        }
        std::printf("run %d: %.0f ms\n", run, seen);
        ms.push_back(seen);
    }
    std::filesystem::remove_all(home);
    std::sort(ms.begin(), ms.end());
    std::printf("cold_start_to_title_ms=%.0f\n", ms[ms.size() / 2]);
    return 0;
}
