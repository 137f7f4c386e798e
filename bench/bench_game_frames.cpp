// Every game's whole frames as a child plays it: each of the nine games entered from its tile on a
// fresh data folder and played by its own headless session (tools/<game>_session.sh, the same
// taps, seed and lockstep), in a window of 1280 x 720 (the animal doctor and the character maker
// turn it to 720 x 1280; the restaurant draws its screen at half that and stretches it, as its
// device check asks on this desktop). Of each session, 20 s of the game's play are timed: 1200
// frames from a frame the table below gives, where the session's taps inside the game begin; the
// shell's start, the way in and the game's loading lie before it, and every timed frame must show
// the game (else the session's timing has moved and the benchmark says so and fails).
//
// Timing: the session runs the app with PIPKIN_SESSION_APP and PIPKIN_SESSION_ARGS (see
// tools/session_start.sh), adding --frame-times FILE --frame-times-window F,1200. The app then
// times each frame of the window on the wall clock from its start to the driver's finish
// (glFinish) of what it drew: updates, drawing, the software rasterizer's threads and any
// lockstep wait on a worker. A scripted run paces its frames at 60 a second by sleeping between
// them; the sleep lies before the frame's clock starts, so a figure is the frame's work, never
// the pace. Finishing every frame takes away the overlap a real swap allows (the driver drawing
// one frame while the next is updated), so a figure is the frame's whole cost, a little more than
// what a steady 60 a second needs. The run ends after the window; the sessions that start the app
// a second time append a second block to the file, which is not read.
//
// Prints, per game: <game>_frame_p50_ms, <game>_frame_p95_ms (nearest rank over the 1200 frames)
// and <game>_peak_mb (the app's peak resident memory over the run, from getrusage at its end);
// then worst_frame_p95_ms, the highest p95. With --runs N each game is played N times and each
// figure is the median of the runs. The machine's load shows in every figure: run it when the
// machine is quiet (the load average is printed first).
//
//   bench_game_frames [--runs N] [--app PATH] [GAME ...]   (GAME: ghost_house, inventions, ...; all
//   unless given; PATH: another build of the app, the build's own unless given)
#include "engine/testing/LinkedLibraries.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef PIPKIN_APP
#define PIPKIN_APP "pipkin"
#endif
#ifndef PIPKIN_SOURCE_DIR
#define PIPKIN_SOURCE_DIR "."
#endif

namespace {

constexpr int kPlayFrames = 1200; // 20 s at 60 frames a second

struct Game {
    const char* name;      // the figures' prefix
    const char* script;    // under tools/
    const char* submodule; // the name the app's frame times give the game
    int from;              // the first timed frame of the session
    bool portrait;
};

// Each window begins where the session's play inside the game begins.
constexpr Game kGames[] = {
    // the attic's lamp, the ghost into the boxes, the victim coming in, the boos
    {"ghost_house", "ghost_house_session.sh", "Wispen", 1400, false},
    // the new level on the island, the camera down to the ball, the ball rolled up and left
    {"inventions", "inventions_session.sh", "Tinkra", 1600, false},
    // trees planted, land raised and dug, the axe, the tree bar, the glass onto the island
    {"nature", "nature_session.sh", "Feldra", 1800, false},
    // the head zoomed onto, painted, a sticker and two eyes pulled on, back to the whole body
    {"character_maker", "character_session.sh", "Dolbo", 1400, true},
    // the lily's wave, the chart's alga, the room dragged and back
    {"plant_lab", "plant_lab_session.sh", "Gruvio", 1400, false},
    // the jelly thrown, heated into carbon, frozen and the ice thrown against the walls
    {"elements_lab", "elements_lab_session.sh", "Zintra", 950, false},
    // the cat's treatment: its dirt rubbed off, the bottle's drops, the patch, the stars
    {"animal_doctor", "animal_doctor_session.sh", "Pawlo", 3900, true},
    // the sausage dragged onto the board and cut, the tray button, back to the character view
    {"cooking", "cooking_session.sh", "Brasko", 2000, false},
    // the fridge's foods onto the tray, the bench, the hot plate's pan and its sparkles
    {"sushi", "sushi_session.sh", "Maroki", 1500, false},
};

struct Figures {
    double p50 = 0, p95 = 0, peakMb = 0;
};

// The nearest-rank percentile of sorted samples.
double Percentile(const std::vector<double>& sorted, double p) {
    const size_t rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the game's session once with the app at `app`; false, having said why, when it did not
// give a whole window.
bool PlayOnce(const std::string& app, const Game& game, Figures& out) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/pipkin-bench-frames-XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) return false;
    const fs::path dir = made;
    const fs::path times = dir / "frame-times.txt";
    const std::string args = "--frame-times " + times.string() + " --frame-times-window " + std::to_string(game.from) +
                             "," + std::to_string(kPlayFrames);
    const std::string script = std::string(PIPKIN_SOURCE_DIR) + "/tools/" + game.script;
    std::fflush(stdout); // the child's stdout is the session's log, not what is still buffered here
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("PIPKIN_SESSION_APP", app.c_str(), 1);
        setenv("PIPKIN_SESSION_ARGS", args.c_str(), 1);
        // The run ends after the timed frames, before the session's loop would: its sounds are not
        // all played.
        setenv("PIPKIN_SESSION_SOUNDS", "skip", 1);
        const std::string log = (dir / "session.txt").string();
        if (!freopen(log.c_str(), "w", stdout) || !freopen(log.c_str(), "a", stderr)) _exit(127);
        // Pictures: only the first frame's (no shot falls inside the window).
        execl("/bin/bash", "bash", script.c_str(), (dir / "session").c_str(), "1000000", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    const bool endedWell = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!endedWell)
        std::fprintf(stderr, "%s: the session did not end well (see %s and %s)\n", game.name,
                     (dir / "session.txt").c_str(), (dir / "session").c_str());

    // The first block: the run that entered the game on the fresh data folder.
    std::ifstream in(times);
    std::vector<double> ms;
    long peakKb = 0;
    int blocks = 0, wrongGame = 0, wrongSize = 0;
    const std::string size = game.portrait ? "720x1280" : "1280x720";
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#", 0) == 0) {
            if (++blocks > 1) break;
            continue;
        }
        std::istringstream fields(line);
        if (line.rfind("peak_kb ", 0) == 0) {
            std::string word;
            fields >> word >> peakKb;
            continue;
        }
        int frame = 0;
        double frameMs = 0;
        std::string shown, screen, drawn;
        if (!(fields >> frame >> frameMs >> shown >> screen >> drawn)) continue;
        ms.push_back(frameMs);
        wrongGame += shown != game.submodule;
        wrongSize += screen != size;
    }
    bool whole = true;
    if (ms.size() != kPlayFrames || peakKb <= 0) {
        std::fprintf(stderr, "%s: %zu timed frames of %d%s\n", game.name, ms.size(), kPlayFrames,
                     peakKb > 0 ? "" : ", no peak memory");
        whole = false;
    }
    if (wrongGame > 0 || wrongSize > 0) {
        std::fprintf(stderr, "%s: %d timed frames not in the game, %d not at %s: the session's timing has moved\n",
                     game.name, wrongGame, wrongSize, size.c_str());
        whole = false;
    }
    if (!whole) {
        std::fprintf(stderr, "%s: the session's files are kept in %s\n", game.name, dir.c_str());
        return false;
    }
    std::sort(ms.begin(), ms.end());
    out.p50 = Percentile(ms, 0.50);
    out.p95 = Percentile(ms, 0.95);
    out.peakMb = static_cast<double>(peakKb) / 1024.0;
    // A session that ended badly keeps its files for a look; its frames still count.
    std::error_code ec;
    if (endedWell) fs::remove_all(dir, ec);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    PipkinRegisterLinkedLibraries();
    int runs = 1;
    std::string app = PIPKIN_APP;
    std::vector<const Game*> chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::clamp(std::atoi(argv[++i]), 1, 20);
            continue;
        }
        if (a == "--app" && i + 1 < argc) {
            app = argv[++i];
            continue;
        }
        const Game* found = nullptr;
        for (const Game& g : kGames)
            if (a == g.name) found = &g;
        if (!found) {
            std::fprintf(stderr, "usage: bench_game_frames [--runs N] [--app PATH] [GAME ...]; no game '%s'\n",
                         a.c_str());
            return 2;
        }
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const Game& g : kGames) chosen.push_back(&g);

    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3) std::printf("load average before: %.1f %.1f %.1f\n", load[0], load[1], load[2]);
    double worst = 0;
    for (const Game* game : chosen) {
        std::vector<double> p50, p95, peak;
        for (int run = 0; run < runs; ++run) {
            Figures f;
            if (!PlayOnce(app, *game, f)) return 1;
            p50.push_back(f.p50);
            p95.push_back(f.p95);
            peak.push_back(f.peakMb);
        }
        const double gameP95 = Median(p95);
        std::printf("%s_frame_p50_ms=%.2f\n", game->name, Median(p50));
        std::printf("%s_frame_p95_ms=%.2f\n", game->name, gameP95);
        std::printf("%s_peak_mb=%.0f\n", game->name, Median(peak));
        std::fflush(stdout);
        worst = std::max(worst, gameP95);
    }
    if (getloadavg(load, 3) == 3) std::printf("load average after: %.1f %.1f %.1f\n", load[0], load[1], load[2]);
    std::printf("worst_frame_p95_ms=%.2f\n", worst);
    return 0;
}
