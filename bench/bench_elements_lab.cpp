// The elements lab in its own process with a fresh data folder, on a headless 1280x720 screen from
// the built package. Prints:
//   scene_switch_ms            "Lab" left (the objects kept across scenes let go, the statics put
//                              back) and loaded again, up to its first frame without the drawing,
//                              no fades; the game's assets already read; median of six
//   evolve_frame_ms            the frame in which the creature evolves (its body, face and voice
//                              made anew, the new element's clips not played before), without the
//                              drawing; median of five evolutions
//   peak_memory_mb             the process's peak memory
//   creature_cpu_ms_per_frame  (last) the main thread's processor time of a frame up to its
//                              drawing, a 24-bone sticky creature dragged into the walls to and
//                              fro; median of 600
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabScene.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using namespace Zintra;
using Ms = std::chrono::duration<double, std::milli>;
bench::FrameTimer g_timer;

bench::FrameTimer::Times Frame() { return g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_elements_lab: %s\n", what);
    return 1;
}

// "Lab" loaded and its first frame, without the drawing.
double EnterLab() {
    const auto t = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene(ScenePath(LabScenes::kLab), engine::LoadSceneMode::Single);
    const double loading = Ms(std::chrono::steady_clock::now() - t).count();
    return loading + Frame().undrawnMs;
}

// The lab left the way the way home leaves it, then entered again.
double SwitchScene() {
    const auto t = std::chrono::steady_clock::now();
    LabController::DestroyDDOLObjects();
    LabController::CleanStaticObjects();
    const double leaving = Ms(std::chrono::steady_clock::now() - t).count();
    return leaving + EnterLab();
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_elements_lab";
    if (!bench::StartHeadless("bench_elements_lab", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;
    g_timer.Install();
    engine::Input::Install();
    // (kept to the end: the bundles stay loaded while their requests live)
    const bench::GameBundles bundles =
        bench::LoadGameBundles("bench_elements_lab", "Zintra", "zintra", [] { Frame(); });
    if (!bundles.Loaded()) return 1;

    EnterLab();
    for (int i = 0; i < 30; ++i) Frame();
    if (!LabController::Current()) return Fail("no lab controller after the load");
    std::vector<double> switches;
    for (int round = 0; round < 6; ++round) {
        switches.push_back(SwitchScene());
        for (int i = 0; i < 10; ++i) Frame();
        if (!LabController::Current()) return Fail("no lab controller after entering again");
    }

    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    std::vector<double> frames;
    for (int stroke = 0; stroke < 5; ++stroke) {
        engine::Input::InjectTouch(3, engine::TouchPhase::Began, {w * 0.5f, h * 0.4f});
        Frame();
        for (int i = 0; i < 120; ++i) {
            const float s = static_cast<float>(i % 60) / 60.0f;
            const float x = (i < 60 ? 0.5f - 0.48f * s : 0.02f + 0.96f * s) * w;
            engine::Input::InjectTouch(3, engine::TouchPhase::Moved, {x, h * 0.4f});
            frames.push_back(Frame().cpuMs);
        }
        engine::Input::InjectTouch(3, engine::TouchPhase::Ended, {w * 0.5f, h * 0.4f});
        Frame();
    }

    std::printf("scene_switch_ms=%.2f\n", bench::Median(switches));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("creature_cpu_ms_per_frame=%.4f\n", bench::Median(frames));
    std::filesystem::remove_all(home);
    return 0;
}
