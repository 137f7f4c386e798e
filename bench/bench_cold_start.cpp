// Cold start to the title: how long the app takes from being started, headless on SDL's
// offscreen driver with an empty home folder (a first start), until its title has come in
// (bootstrap, the brand intro and the onboarding lie before it; frames are paced at 60 a second
// as in the app). Five runs; prints cold_start_to_title_ms=<median>.
//
//   bench_cold_start [path/to/pipkin]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#ifndef PIPKIN_APP
#define PIPKIN_APP "pipkin"
#endif

int main(int argc, char** argv) {
    const std::string app = argc > 1 ? argv[1] : PIPKIN_APP;
    std::vector<double> ms;
    for (int run = 0; run < 5; ++run) {
        auto home = std::filesystem::temp_directory_path() / ("pipkin-cold-start-" + std::to_string(run));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        const std::string cmd = "PIPKIN_HOME='" + home.string() +
                                "' LANGUAGE=en SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + app +
                                "' --headless --frames 900 2>&1";
        const auto start = std::chrono::steady_clock::now();
        FILE* out = ::popen(cmd.c_str(), "r");
        if (!out) return 1;
        char line[4096];
        double seen = -1;
        while (std::fgets(line, sizeof line, out)) {
            if (seen < 0 && std::string(line).find("[TitleSceneController] The title is showing.") != std::string::npos)
                seen = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
        ::pclose(out);
        std::filesystem::remove_all(home);
        if (seen < 0) {
            std::fprintf(stderr, "run %d never reached the title\n", run);
            return 1;
        }
        std::printf("run %d: %.0f ms\n", run, seen);
        ms.push_back(seen);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("cold_start_to_title_ms=%.0f\n", ms[ms.size() / 2]);
    return 0;
}
