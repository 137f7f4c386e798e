// The plant lab's chart and work stations in their own process with a fresh data folder, on a
// headless 720x1280 screen from the built package. Prints:
//   chart_enter_ms    the median wall time, over 5 loads, of "ChartScene" from its scene load to its
//                     first frame with every plant's picture, its lines and the cross-breed picture
//                     set up (the fades' frames not counted)
//   station_enter_ms  the slowest station's median wall time, over 3 loads, from its scene load to
//                     its first frame with the saved plant at its attach point
//   station_cpu_ms_per_frame (last) the slowest station's median main-thread processor time of a
//                     frame up to its drawing while its play runs: a finger circling the cloning
//                     wheel, a seed bag held and swung to and fro on its rope (its seed peeping
//                     out), the grow light's lamp held and pulled about, a nutrition shaker shaken
//                     over the plant, the water tank's hose held spraying over the tank
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/ChartScene.h"
#include "games/plant_lab/scenes/CloningStation.h"
#include "games/plant_lab/scenes/CrossBreedStation.h"
#include "games/plant_lab/scenes/GrowLightStation.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"
#include "games/plant_lab/scenes/NutritionScene.h"
#include "games/plant_lab/scenes/WaterTankStation.h"
#include "games/plant_lab/scenes/WorkStation.h"
#include "games/plant_lab/stations/CrossBreed.h"
#include "games/plant_lab/stations/GrowLight.h"
#include "games/plant_lab/stations/Nutrition.h"
#include "games/plant_lab/stations/WaterTank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Gruvio;
using engine::Vector2;
using engine::Vector3;

bench::FrameTimer g_timer;

int Fail(const std::string& what) {
    std::fprintf(stderr, "bench_plant_lab_stations: %s\n", what.c_str());
    return 1;
}

double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// Loads the scene and steps frames until `up` holds (at most 240 frames); the wall time, or -1.
double Enter(const std::string& scene, const std::function<bool()>& up) {
    const auto start = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene(ScenePath(scene), engine::LoadSceneMode::Single);
    int frames = 0;
    do {
        g_timer.Step();
    } while (!up() && ++frames < 240);
    return up() ? Ms(start) : -1.0;
}

bool ChartIsUp() {
    auto chart = ChartSceneController::Current();
    if (!chart || chart->plants.empty()) return false;
    // (every picture's own materials are made at its set-up; the cross-breed picture's too, shown or not)
    return std::all_of(chart->plants.begin(), chart->plants.end(),
                       [](const auto& p) { return p && p->HasOwnMaterials(); });
}

bool StationIsUp(const std::string& scene) {
    auto station = WorkStationController::Current();
    return station && station->gameObject()->scene().name() == scene && station->currentPlant &&
           station->currentPlant->isSetupExecuted;
}

Vector2 OnScreen(const engine::Camera& camera, Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

// One frame of the station's play at frame i of its run: the finger is down from frame 0 and moves
// each frame; `Began` and `Ended` come from the caller.
using Play = std::function<Vector2(int frame)>;

// Whether the play has hold of its part (the wheel turning, the lamp or the shaker in the finger).
bool Playing(const std::string& scene) {
    if (scene == "CloningStation") {
        auto station = CloningMachineController::Current();
        return station && station->wheel && std::fabs(station->wheel->GetAngularSpeed()) > 1.0f;
    }
    if (scene == "CrossBreedStation") {
        auto station = CrossBreedController::Current();
        return station && station->crossBreedSelector && station->crossBreedSelector->rope.pressedBag() >= 0;
    }
    if (scene == "GrowLightStation") {
        auto station = GrowLightController::Current();
        return station && station->lamp && station->lamp->isHeld();
    }
    if (scene == "WaterTankStation") {
        auto station = WaterTankController::Current();
        return station && station->hose && station->hose->HasTouch();
    }
    if (scene == "NutritionStation") {
        auto station = NutritionController::Current();
        return station && !station->containers.empty() && station->containers[0]->IsHeld();
    }
    return false;
}

Play PlayFor(const std::string& scene) {
    if (scene == "CloningStation") {
        auto station = CloningMachineController::Current();
        if (!station || !station->wheel || !station->camera) return nullptr;
        const Vector2 c = OnScreen(*station->camera, station->wheel->transform()->position());
        return [c](int i) {
            const float a = 0.35f * static_cast<float>(i);
            return c + Vector2(std::cos(a), std::sin(a)) * 45.0f;
        };
    }
    if (scene == "CrossBreedStation") {
        auto station = CrossBreedController::Current();
        if (!station || !station->crossBreedSelector || station->crossBreedSelector->bags().empty() || !station->camera)
            return nullptr;
        const Vector3 bag = station->crossBreedSelector->bags().front().object->transform()->position();
        const auto camera = station->camera;
        return [bag, camera](int i) {
            const float a = 0.1f * static_cast<float>(i);
            return OnScreen(*camera, bag + Vector3(0.8f * std::sin(a), 0.15f, 0.0f));
        };
    }
    if (scene == "WaterTankStation") {
        auto station = WaterTankController::Current();
        if (!station || !station->hose || !station->camera) return nullptr;
        const Vector3 nozzle = station->hose->transform()->position();
        const Vector3 over(-1.0f, 13.0f, 0.0f);
        const auto camera = station->camera;
        return [nozzle, over, camera](int i) {
            if (i < 20) return OnScreen(*camera, nozzle + (over - nozzle) * (static_cast<float>(i) / 20.0f));
            return OnScreen(*camera, over + Vector3(0.4f * std::sin(0.05f * static_cast<float>(i)), 0.0f, 0.0f));
        };
    }
    if (scene == "GrowLightStation") {
        auto station = GrowLightController::Current();
        if (!station || !station->lamp || !station->lamp->lampTransform || !station->camera) return nullptr;
        const Vector2 head = OnScreen(*station->camera, station->lamp->lampTransform->position());
        return [head](int i) {
            const float a = 0.08f * static_cast<float>(i);
            return head + Vector2(std::sin(a) * 120.0f, -std::fabs(std::sin(0.5f * a)) * 60.0f);
        };
    }
    if (scene == "NutritionStation") {
        auto station = NutritionController::Current();
        if (!station || station->containers.empty() || !station->camera || !station->currentPlant) return nullptr;
        const Vector2 from =
            OnScreen(*station->camera, station->containers[0]->transform()->position() + Vector3(0.0f, 0.45f, 0.0f));
        const Vector2 over =
            OnScreen(*station->camera, station->currentPlant->transform()->position() + Vector3(0.0f, 2.2f, 0.0f));
        return [from, over](int i) {
            if (i < 10) return from + (over - from) * (static_cast<float>(i) / 10.0f);
            return over + Vector2(0.0f, ((i / 3) % 2 == 0) ? 60.0f : -60.0f);
        };
    }
    return nullptr;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_plant_lab_stations";
    if (!bench::StartHeadless("bench_plant_lab_stations", home, PIPKIN_BENCH_PACKAGE_DIR, 720, 1280)) return 1;
    g_timer.Install();
    engine::Input::Install();
    const bench::GameBundles bundles =
        bench::LoadGameBundles("bench_plant_lab_stations", "Gruvio", "gruvio", [] { g_timer.Step(); });
    if (!bundles.Loaded()) return 1;
    // The lab first, as the app comes to the chart and the stations: it sets the game up.
    if (Enter(LabScenes::kLab, [] {
            auto lab = LabController::Current();
            return lab && lab->currentPlant && lab->currentPlant->isSetupExecuted;
        }) < 0.0)
        return Fail("the lab did not come up");

    std::vector<double> charts;
    for (int round = 0; round < 5; ++round) {
        const double ms = Enter("ChartScene", &ChartIsUp);
        if (ms < 0.0) return Fail("the chart did not come up");
        charts.push_back(ms);
    }
    std::printf("chart_enter_ms=%.3f\n", bench::Median(charts));

    double slowestEnter = 0.0, slowestCpu = 0.0;
    std::string slowestEnterName, slowestCpuName;
    for (const char* scene : LabScenes::kStationScenes) {
        std::vector<double> enters;
        for (int round = 0; round < 3; ++round) {
            const double ms = Enter(scene, [scene] { return StationIsUp(scene); });
            if (ms < 0.0) return Fail(std::string(scene) + " did not come up");
            enters.push_back(ms);
        }
        const double enter = bench::Median(enters);
        std::printf("%s_enter_ms=%.3f\n", scene, enter);
        if (enter > slowestEnter) slowestEnter = enter, slowestEnterName = scene;

        for (int i = 0; i < 120; ++i) g_timer.Step(); // the cover and the camera's way in
        // (the seed bags' carousel slides in before it takes a finger)
        if (auto cross = CrossBreedController::Current(); cross && cross->crossBreedSelector)
            for (int i = 0; i < 600 && cross->crossBreedSelector->introRunning(); ++i) g_timer.Step();
        const Play play = PlayFor(scene);
        std::vector<double> cpu;
        if (play) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Began, play(0));
            g_timer.Step();
        }
        bool played = false;
        for (int i = 1; i <= 180; ++i) {
            if (play) engine::Input::InjectTouch(0, engine::TouchPhase::Moved, play(i));
            cpu.push_back(g_timer.Step().cpuMs);
            played = played || Playing(scene);
        }
        if (play && !played) return Fail(std::string(scene) + ": the finger did not take hold of its part");
        if (play) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Ended, play(180));
            g_timer.Step();
        }
        const double perFrame = bench::Median(cpu);
        std::printf("%s_cpu_ms_per_frame=%.4f%s\n", scene, perFrame, play ? "" : " (idle)");
        if (perFrame > slowestCpu) slowestCpu = perFrame, slowestCpuName = scene;
    }
    std::printf("slowest_enter=%s slowest_cpu=%s peak_kb=%ld\n", slowestEnterName.c_str(), slowestCpuName.c_str(),
                bench::PeakKilobytes());
    std::printf("station_enter_ms=%.3f\n", slowestEnter);
    std::printf("station_cpu_ms_per_frame=%.4f\n", slowestCpu);
    std::filesystem::remove_all(home);
    return 0;
}
