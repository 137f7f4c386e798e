// Cold start to the title: how long the app takes from being started, headless on SDL's
// offscreen driver, until its title has come in (bootstrap and the brand intro lie before it;
// frames are paced at 60 a second as in the app). A first start needs a grown-up through the
// onboarding, so the data folder is onboarded once with scripted touches; every measured run is
// then a new process on it, as a child's daily start. Five runs; prints
// cold_start_to_title_ms=<median>.
//
//   bench_cold_start [path/to/pipkin]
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
    return MedianOfOnboardedRuns(argc, argv, PIPKIN_APP, "pipkin-cold-start", "cold_start_to_title_ms",
                                 [](const std::string& app, const std::filesystem::path& home, int run) {
                                     const double seen = Run(app, home, "--frames 900", {kTitleShowing})[0];
                                     if (seen < 0) std::fprintf(stderr, "run %d never reached the title\n", run);
                                     else std::printf("run %d: %.0f ms\n", run, seen);
                                     return seen;
                                 });
}
