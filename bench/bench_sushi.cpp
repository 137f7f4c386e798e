// The sushi restaurant in its own process with a fresh data folder, on a headless 1280x720 screen
// from the built package, the game's scope and bundles loaded as the shell loads them. Prints:
//   restaurant_load_ms          "Restaurant" asked for from the loader, up to the end of its first
//                               frame (the fades are not waited for); median of 9, each time
//                               back to the loader
//   zoom_finish_cpu_ms          the main thread's processor time of the frame that ends a zoom
//                               (the view jumps behind the covered screen, the unused assets go,
//                               the camera starts back), into the frying pan and out to the bench;
//                               median of 20
//   peak_memory_mb              the process's peak memory
//   restaurant_cpu_ms_per_frame (last) the main thread's processor time of a frame up to its
//                               drawing, a finger sliding the view to and fro along the row, the
//                               tray open and the radio on; median of 600
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/sushi/interface/Radio.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/KitchenStations.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace Maroki;
using Ms = std::chrono::duration<double, std::milli>;
bench::FrameTimer g_timer;

bench::FrameTimer::Times Frame() { return g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_sushi: %s\n", what);
    return 1;
}

StationManager* Manager() {
    auto game = Game::Instance();
    return game ? game->stationManager : nullptr;
}

bool Resting() {
    auto* m = Manager();
    return m && m->station() && m->station()->stationStarted() && !m->IsTransitioning();
}

bool FramesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

// The place of the eight foods on the bench's table while the view slides: the food's own floor
// adds them here (none yet).
int AddEightFoods(StationManager&) { return 0; }

// The loader's scene alone, as the shell's entry leaves it before the restaurant comes.
void BackToTheLoader() {
    engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader));
    for (int i = 0; i < 5; ++i) Frame();
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_sushi";
    if (!bench::StartHeadless("bench_sushi", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;
    g_timer.Install();
    engine::Input::ResetForTesting();
    engine::Input::Install();
    RegisterSushiScenes();
    // (kept to the end: the bundles stay loaded while their requests live)
    const bench::GameBundles bundles = bench::LoadGameBundles("bench_sushi", "Maroki", "maroki", [] { Frame(); });
    if (!bundles.Loaded()) return 1;

    // --- restaurant_load_ms ---
    std::vector<double> loads;
    for (int round = 0; round < 9; ++round) {
        BackToTheLoader();
        if (Game::Instance()) return Fail("the restaurant outlived its scene");
        auto loader = engine::SceneManager::GetActiveScene();
        const auto t = std::chrono::steady_clock::now();
        engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant), engine::LoadSceneMode::Additive);
        if (!FramesUntil([] { return Manager() && Manager()->station(); }, 10))
            return Fail("the restaurant has no station after its first frames");
        loads.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        engine::SceneManager::UnloadSceneAsync(loader);
    }
    if (!FramesUntil(Resting, 300)) return Fail("the restaurant does not come to rest");
    StationManager& manager = *Manager();

    // --- zoom_finish_cpu_ms ---
    std::vector<double> finishes;
    auto* bench = dynamic_cast<FoodPreparationStation*>(manager.GetStation(StationType::FoodPreparation));
    if (!bench) return Fail("no bench");
    const StationEntrance* entrance = bench->StationTypeToSelectStationTool(StationType::HotPlate);
    if (!entrance) return Fail("no way into the hot plate");
    manager.Select(StationType::FoodPreparation, false);
    if (!FramesUntil(Resting, 300)) return Fail("the bench does not come to rest");
    auto timeFinish = [&](bool zoomIn) {
        if (zoomIn) bench->SelectStation(*entrance);
        else manager.TransitionToPreviousStation();
        if (!manager.IsTransitioning()) return false;
        for (int i = 0; i < 600; ++i) {
            const double cpu = Frame().cpuMs;
            if (!manager.IsTransitioning()) {
                finishes.push_back(cpu);
                return FramesUntil(Resting, 300);
            }
        }
        return false;
    };
    for (int round = 0; round < 10; ++round) {
        if (!timeFinish(true) || manager.type() != StationType::HotPlate) return Fail("the zoom in does not finish");
        if (!timeFinish(false) || manager.type() != StationType::FoodPreparation)
            return Fail("the zoom out does not finish");
    }

    // --- restaurant_cpu_ms_per_frame ---
    AddEightFoods(manager);
    if (manager.hooks.openTray) manager.hooks.openTray(false);
    RadioGUI* radio = nullptr;
    for (auto& r : engine::Object::FindObjectsOfType<RadioGUI>()) radio = r.get();
    if (!radio) return Fail("no radio on the bench");
    radio->OnStationSelect(true);
    for (int i = 0; i < 30; ++i) Frame();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, {w * 0.5f, h * 0.4f});
    for (int i = 0; i < 3; ++i) Frame();
    std::vector<double> frames;
    auto* pivot = manager.transform().get();
    float least = pivot->position().x, most = least;
    for (int i = 0; i < 600; ++i) {
        const float x = w * (0.5f + 0.35f * std::sin(0.03f * static_cast<float>(i)));
        engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {x, h * 0.4f});
        frames.push_back(Frame().cpuMs);
        least = std::min(least, pivot->position().x);
        most = std::max(most, pivot->position().x);
    }
    if (most - least < 1.0f) return Fail("the finger did not slide the view");
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {w * 0.5f, h * 0.4f});
    Frame();

    std::printf("restaurant_load_ms=%.3f\n", bench::Median(loads));
    std::printf("zoom_finish_cpu_ms=%.3f\n", bench::Median(finishes));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("restaurant_cpu_ms_per_frame=%.3f\n", bench::Median(frames));
    return 0;
}
