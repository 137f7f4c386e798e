// The elements lab's scenes in their own process with a fresh data folder, on a headless 1280x720
// screen from the built package. Each change of scene goes the game's way, through a buffer scene
// (the old scene unloaded before the new one loads), without the veils. Prints:
//   tool_round_trip_ms      "Lab" to "Burner" and back to "Lab", each up to the first frame of the
//                           built scene, without the drawing; median of five
//   progress_save_ms        the progress file with all 118 elements made, written whole; median of 20
//   periodic_table_open_ms  "PeriodicTable" from the lab through its buffer scene, its atlases not
//                           read before, up to its first frame without the drawing
//   peak_memory_mb          the process's peak memory
//   tool_cpu_ms_per_frame   (last) the main thread's processor time of a frame up to its drawing in
//                           the busiest of the five tool scenes, the creature pushed to and fro the
//                           while; median of 300 frames each
#include "engine/testing/LinkedLibraries.h"

#include "ElementsLabBench.h"

#include "games/elements_lab/creature/BlobController.h"
#include "games/elements_lab/progress/EvolutionTracker.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/LabController.h"
#include "games/elements_lab/scenes/LabScene.h"
#include "games/elements_lab/scenes/SceneNames.h"

#include "games/kit/scene/ScopedSceneRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Zintra;
using bench::elements_lab::Fail;
using bench::elements_lab::Frame;
using Ms = std::chrono::duration<double, std::milli>;

bool IsBuilt(const std::string& name) {
    auto root = engine::GameObject::Find(name);
    if (!root) return false;
    auto scoped = root->GetComponent<GamesKit::ScopedSceneRoot>();
    return !scoped || scoped->assembled;
}

// The game's way to a scene: its buffer scene loaded (the old scene unloaded with it), then the
// scene, as the buffer scene's director loads it; the loading and the frames up to the first frame
// of the built scene, without the drawing. Negative when the scene never came.
double GoTo(const char* buffer, const std::string& name) {
    const auto t = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene(ScenePath(buffer), engine::LoadSceneMode::Single);
    double ms = Ms(std::chrono::steady_clock::now() - t).count() + Frame().undrawnMs;
    const auto u = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene(ScenePath(name), engine::LoadSceneMode::Single);
    ms += Ms(std::chrono::steady_clock::now() - u).count();
    for (int i = 0; i < 600; ++i) {
        const bool built = IsBuilt(name);
        ms += Frame().undrawnMs;
        if (built) return ms;
    }
    return -1.0;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_elements_lab_scenes";
    // (kept to the end: the bundles stay loaded while their requests live)
    const auto bundles = bench::elements_lab::Start("bench_elements_lab_scenes", home, PIPKIN_BENCH_PACKAGE_DIR);
    if (!bundles) return 1;
    // No veils: every scene shows at once.
    auto noVeils = [] { SceneSwitch::SkipNextFadeIn() = true; };

    noVeils();
    if (GoTo(SceneNames::kBufferScene, SceneNames::kLab) < 0.0) return Fail("the lab never came");
    for (int i = 0; i < 30; ++i) Frame();
    if (!LabController::Current()) return Fail("no lab controller after the load");

    // The periodic table first, while its atlases have not been read.
    noVeils();
    const double table = GoTo(SceneNames::kBufferScene1, SceneNames::kPeriodicTable);
    if (table < 0.0) return Fail("the periodic table never came");
    noVeils();
    if (GoTo(SceneNames::kBufferScene, SceneNames::kLab) < 0.0) return Fail("the lab never came back");

    std::vector<double> trips;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 10; ++i) Frame();
        noVeils();
        const double there = GoTo(SceneNames::kBufferScene, SceneNames::kBurner);
        for (int i = 0; i < 10; ++i) Frame();
        noVeils();
        const double back = GoTo(SceneNames::kBufferScene, SceneNames::kLab);
        if (there < 0.0 || back < 0.0) return Fail("the burner round trip did not arrive");
        // (the first round reads the burner's assets)
        if (round > 0) trips.push_back(there + back);
    }

    // The busiest tool, each left to run on its own.
    double busiest = 0.0;
    std::string busiestName;
    for (const char* tool : SceneNames::kTools) {
        noVeils();
        if (GoTo(SceneNames::kBufferScene, tool) < 0.0) return Fail(std::string(tool) + " never came");
        for (int i = 0; i < 120; ++i) Frame();
        std::vector<double> frames, undrawn;
        for (int i = 0; i < 300; ++i) {
            // The creature kept awake and moving about, as a child's finger keeps it.
            if (auto creature = BlobController::Instance())
                creature->ApplyForce({(i / 30) % 2 == 0 ? 40.0f : -40.0f, 60.0f});
            const auto times = Frame();
            frames.push_back(times.cpuMs);
            undrawn.push_back(times.undrawnMs);
        }
        const double median = bench::Median(frames);
        std::printf("cpu_ms_per_frame_in_%s=%.4f (undrawn %.4f ms, creature %s)\n", tool, median,
                    bench::Median(undrawn), BlobController::Instance() ? "there" : "missing");
        if (median > busiest) busiest = median, busiestName = tool;
    }

    // The progress with every element made.
    EvolutionTracker::LoadData();
    EvolutionTracker::EvolveAll();
    std::vector<double> saves;
    for (int i = 0; i < 20; ++i) {
        const auto t = std::chrono::steady_clock::now();
        if (!EvolutionTracker::Save()) return Fail("the progress was not saved");
        saves.push_back(Ms(std::chrono::steady_clock::now() - t).count());
    }

    std::printf("tool_round_trip_ms=%.2f\n", bench::Median(trips));
    std::printf("progress_save_ms=%.3f\n", bench::Median(saves));
    std::printf("periodic_table_open_ms=%.2f\n", table);
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("busiest_tool=%s\n", busiestName.c_str());
    std::printf("tool_cpu_ms_per_frame=%.4f\n", busiest);
    std::filesystem::remove_all(home);
    return 0;
}
