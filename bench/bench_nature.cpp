// The nature sandbox on a headless 1280x720 screen, from the built package. Prints
// world_build_ms ("Main" let in: the frame that builds the scene and the next, where the world
// root makes the island, its segments, forests and undergrowth and enters the overview, both
// without their drawing; median of five), raise_step_ms (one raise tool step at full finger
// speed over the corner of four segments: the screen ray, the terrain library's raise and the
// refresh of the segments it changed; median of 200), the process's peak memory, and last
// nature_cpu_ms_per_frame (the main thread's processor time of a frame up to its drawing: the
// overview with a finger held planting trees, then the zoom view; median of 600).
#include "engine/testing/LinkedLibraries.h"

#include "NatureBench.h"

#include "games/nature/base/SceneNames.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/tools/RaiseTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/Terrain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace engine;
namespace Nat = Feldra::Runtime::Nature;
namespace Cam = Feldra::Runtime::Camera;

namespace {

using Ms = std::chrono::duration<double, std::milli>;
using bench::Median;
using bench::PeakKilobytes;

using bench::nature::Fail;
using bench::nature::Frame;
using bench::nature::Frames;

// "Main" let in and its first two frames, without their drawing.
double BuildWorld() {
    const auto t = std::chrono::steady_clock::now();
    SceneManager::LoadScene(Feldra::ScenePath(Feldra::SceneNames::Main), LoadSceneMode::Single);
    const double loading = Ms(std::chrono::steady_clock::now() - t).count();
    const double first = Frame().undrawnMs;
    const double second = Frame().undrawnMs;
    auto* world = Nat::NatureController::Instance();
    if (!world)
        Fail(SceneManager::IsRegistered(Feldra::ScenePath(Feldra::SceneNames::Main)) ? "no world root"
                                                                                     : "\"Main\" is not registered");
    if (!world->HasMap()) Fail("the world has no map");
    return loading + first + second;
}

Vector2 ScreenOf(const Camera& camera, Vector3 map) {
    const Vector3 p = camera.WorldToScreenPoint(map);
    return {p.x, p.y};
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "pipkin-bench-nature";
    // (kept to the end: the bundles stay loaded while their requests live)
    const auto bundles = bench::nature::Start("bench_nature", home, PIPKIN_BENCH_PACKAGE_DIR);
    if (!bundles) return 1;

    std::vector<double> builds;
    for (int round = 0; round < 5; ++round) {
        builds.push_back(BuildWorld());
    }

    // The start fade, the home screen and the flight down into the overview.
    Frames(6 * 60);
    auto* world = Nat::NatureController::Instance();
    auto* cameras = Cam::CameraController::Instance();
    auto raise = Object::FindObjectOfType<Nat::RaiseTool>(true);
    if (!world || !cameras || !cameras->MainCamera() || !raise) Fail("no world, camera or raise tool in the overview");
    const Camera& camera = *cameras->MainCamera();
    const float corner = world->Size / 2;
    auto at = [&](float x, float z) { return Vector3{x, world->terrain().GetDepth(x, z), z}; };
    std::vector<double> raises;
    const float before = at(corner, corner).y;
    for (int i = 0; i < 200; ++i) {
        // A finger moving 2 units a step toward the corner of four segments edits there.
        raise->touchLastTouch = at(corner - 10, corner);
        const Vector2 screen = ScreenOf(camera, at(corner - 8, corner));
        const auto t = std::chrono::steady_clock::now();
        raise->Raise(screen);
        raises.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        if (i % 20 == 19) Frame();
    }
    if (at(corner, corner).y <= before) Fail("the raise steps did not raise the ground");

    // The overview with a finger held on the island away from the raised corner (the bar's tree
    // tool plants under it), then
    // the zoom view over the island's middle.
    std::vector<double> frames;
    const Vector2 held = ScreenOf(camera, at(corner - 20, corner + 12));
    const int treesBefore = world->TreeVersion;
    Input::InjectTouch(7, TouchPhase::Began, held);
    for (int i = 0; i < 300; ++i) {
        Input::InjectTouch(7, TouchPhase::Stationary, held);
        frames.push_back(Frame().cpuMs);
    }
    Input::InjectTouch(7, TouchPhase::Ended, held);
    Frames(2);
    if (world->TreeVersion == treesBefore) Fail("the held finger planted no tree");
    cameras->SwitchToZoomView(at(corner, corner));
    Frames(3 * 60);
    for (int i = 0; i < 300; ++i) frames.push_back(Frame().cpuMs);

    std::printf("world_build_ms=%.2f\n", Median(builds));
    std::printf("raise_step_ms=%.4f\n", Median(raises));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(PeakKilobytes()) / 1024.0);
    std::printf("nature_cpu_ms_per_frame=%.4f\n", Median(frames));
    std::filesystem::remove_all(home);
    return 0;
}
