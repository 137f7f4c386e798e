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
//                               drawing, a finger swiping the view along the row and back, eight
//                               foods on the bench's table, the tray opened and the radio on;
//                               median of 600
#include "engine/testing/LinkedLibraries.h"

#include "SushiBench.h"

#include "games/sushi/food/FoodManager.h"
#include "games/sushi/interface/Radio.h"
#include "games/sushi/scenes/FoodAssembly.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/CameraManager.h"
#include "games/sushi/stations/FadeQuad.h"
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

using bench::sushi::Manager;
using bench::sushi::Resting;

bool FramesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

// Eight foods on the bench's table, the six kinds in turn, let fall in a row above it so they
// tumble and settle while the view slides; the count made.
int AddEightFoods(StationManager& manager) {
    auto* foods = FoodManager::Instance();
    Station* bench = manager.GetStation(StationType::FoodPreparation);
    if (!foods || !bench) return 0;
    const FoodType kinds[] = {FoodType::TUNA,    FoodType::SALMON, FoodType::CUCUMBER,
                              FoodType::AVOCADO, FoodType::SHRIMP, FoodType::TOMATO};
    int made = 0;
    for (int i = 0; i < 8; ++i) {
        auto instance = foods->CreateFoodInstance(foods->Blueprint(kinds[i % 6]));
        if (!instance) continue;
        const engine::Vector3 at =
            bench->transform()->position() +
            engine::Vector3(-2.1f + 0.6f * static_cast<float>(i), 0.8f + 0.3f * (i % 2), kFoodPlaneZ);
        if (foods->SpawnSceneFood(instance, at)) ++made;
    }
    return made;
}

// The loader's scene alone, as the shell's entry leaves it before the restaurant comes.
void BackToTheLoader() {
    engine::SceneManager::LoadScene(ScenePath(Scenes::kLoader));
    for (int i = 0; i < 5; ++i) Frame();
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    // (kept to the end: the bundles stay loaded while their requests live)
    const auto bundles = bench::sushi::Start("bench_sushi", PIPKIN_BENCH_PACKAGE_DIR, g_timer, [] { Frame(); });
    if (!bundles) return 1;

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
    if (AddEightFoods(manager) != 8) return Fail("the eight foods were not made");
    if (manager.hooks.openTray) manager.hooks.openTray(false);
    RadioGUI* radio = nullptr;
    for (auto& r : engine::Object::FindObjectsOfType<RadioGUI>()) radio = r.get();
    if (!radio) return Fail("no radio on the bench");
    radio->OnStationSelect(true);
    // The view at rest and the screen uncovered, as a child finds it after the zoom.
    auto* cameras = CameraManager::Instance();
    if (!FramesUntil(
            [cameras] {
                return Resting() && (!cameras || !cameras->IsAnimating()) && FadeQuad::Instance() &&
                       !FadeQuad::Instance()->IsDrawing();
            },
            600))
        return Fail("the bench does not come to rest after the zooms");
    for (int i = 0; i < 30; ++i) Frame();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    // A finger swipes the view along the row and back again, high on the view, above the foods,
    // so it moves the view and grabs none; every frame of the swipes and of the view gliding after
    // them is measured.
    const float y = h * 0.7f;
    std::vector<double> frames;
    int changes = 0;
    StationType last = manager.type();
    auto measured = [&] {
        frames.push_back(Frame().cpuMs);
        if (manager.type() != last) ++changes;
        last = manager.type();
    };
    for (int swipe = 0; frames.size() < 600; ++swipe) {
        const float from = swipe % 2 == 0 ? 0.7f : 0.3f, to = 1.0f - from;
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, {w * from, y});
        measured();
        measured();
        for (int i = 1; i <= 6; ++i) {
            engine::Input::InjectTouch(0, engine::TouchPhase::Moved, {w * (from + (to - from) * i / 6.0f), y});
            measured();
        }
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, {w * to, y});
        for (int i = 0; i < 40; ++i) measured();
    }
    if (changes < 2) return Fail("the finger did not slide the view");

    std::printf("restaurant_load_ms=%.3f\n", bench::Median(loads));
    std::printf("zoom_finish_cpu_ms=%.3f\n", bench::Median(finishes));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("restaurant_cpu_ms_per_frame=%.3f\n", bench::Median(frames));
    return 0;
}
