// Start-up time of the app: how long `pipkin --headless --frames 1` takes from the moment it is
// started until it has drawn its first frame and exited, headless on SDL's offscreen driver,
// as on a first start: every run gets an empty home folder (no preferences, no caches, no
// compiled shaders). Eleven runs; prints first_frame_ms=<median>.
//
//   bench_start [path/to/pipkin]
#include "engine/testing/LinkedLibraries.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef PIPKIN_APP
#define PIPKIN_APP "pipkin"
#endif

namespace {

// Milliseconds from fork to exit of one run; negative when the app failed.
double RunOnce(const std::string& app) {
    char pattern[] = "/tmp/pipkin-bench-start-XXXXXX";
    const char* home = mkdtemp(pattern);
    if (!home) return -1;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        setenv("HOME", home, 1);
        setenv("XDG_RUNTIME_DIR", home, 1);
        for (const char* v :
             {"PIPKIN_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "MESA_SHADER_CACHE_DIR"})
            unsetenv(v);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execl(app.c_str(), app.c_str(), "--headless", "--frames", "1", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

} // namespace

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    const std::string app = argc > 1 ? argv[1] : PIPKIN_APP;
    RunOnce(app); // the first run brings the files into the page cache
    std::vector<double> runs;
    for (int i = 0; i < 11; ++i) {
        const double ms = RunOnce(app);
        if (ms < 0) {
            std::fprintf(stderr, "%s --headless --frames 1 failed\n", app.c_str());
            return 1;
        }
        runs.push_back(ms);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("runs=%zu fastest_ms=%.1f slowest_ms=%.1f\n", runs.size(), runs.front(), runs.back());
    std::printf("first_frame_ms=%.1f\n", runs[runs.size() / 2]);
    return 0;
}
