// The plant lab's scenes in their own process with a fresh data folder, on a headless 1280x720
// screen from the built package. Prints:
//   potted_regrow_ms  the median wall time, over 20 rounds, of rebuilding the lab's three pots from
//                     the save's pot records (potted plants at levels 2, 5 and 12, each last grown
//                     ten minutes before, so the catch-up on the time away runs too): the forms,
//                     the segments' models and the accessory tallies
//   lab_enter_ms      the median wall time, over 5 loads, of the full lab from its scene load to
//                     its first frame with the plant set up (the fades' frames not counted)
//   lab_cpu_ms_per_frame (last) the median main-thread processor time of a frame up to its drawing
//                     in the full lab, the plant walking to a tapped floor spot while a second
//                     finger pans the camera along the wall
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/plant_lab/base/Timestamp.h"
#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/plants/PottedPlantManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

using namespace Gruvio;

constexpr int kLevels[] = {2, 5, 12};
constexpr PlantTypeID kTypes[] = {PlantTypeID::FlowerLily, PlantTypeID::AlgaeWaterMelonSnow, PlantTypeID::FlowerLily};

// The pots at levels 2, 5 and 12, last grown ten minutes ago.
void PotThree(ApplicationDataManager& data) {
    const std::int64_t now = Timestamp::Now();
    for (int i = 0; i < 3; ++i) {
        auto pot = data.GetDataForPotID(i);
        if (!pot) continue;
        pot->plantID = data.GetPlantIdForType(kTypes[i]);
        pot->growthProgress = kLevels[i];
        pot->lastGrownTimestamp = now - 600;
        pot->lastUsedTimestamp = now - 1000 + i;
    }
}

bench::FrameTimer g_timer;

int Fail(const char* what) {
    std::fprintf(stderr, "bench_plant_lab_scenes: %s\n", what);
    return 1;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_plant_lab_scenes";
    if (!bench::StartHeadless("bench_plant_lab_scenes", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;
    {
        ApplicationDataManager data(nullptr, false);
        data.SetDefaults();
        PotThree(data);
        if (!data.SaveData()) return Fail("the save failed");
    }
    g_timer.Install();
    engine::Input::Install();
    const bench::GameBundles bundles =
        bench::LoadGameBundles("bench_plant_lab_scenes", "Gruvio", "gruvio", [] { g_timer.Step(); });
    if (!bundles.Loaded()) return 1;
    engine::SceneManager::LoadScene(ScenePath(LabScenes::kLab), engine::LoadSceneMode::Single);
    for (int i = 0; i < 5; ++i) g_timer.Step();
    auto manager = PottedPlantManager::Current();
    auto game = GameManager::Instance();
    if (!manager || !game || manager->GetPottedPlants().size() != 3) return Fail("the lab has not its three pots");

    std::vector<double> samples;
    for (int round = 0; round < 20; ++round) {
        PotThree(*game->applicationDataManager);
        const auto start = std::chrono::steady_clock::now();
        for (auto& pot : manager->GetPottedPlants()) pot->RegrowFromRecord();
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        for (int i = 0; i < 3; ++i)
            if (manager->GetPottedPlants()[static_cast<std::size_t>(i)]->segments().size() <
                static_cast<std::size_t>(kLevels[i]))
                return Fail("a pot did not regrow its level");
        g_timer.Step();
    }
    std::printf("potted_regrow_ms=%.3f\n", bench::Median(samples));

    // The full lab, load to its first frame with its plant set up.
    auto labIsUp = [] {
        auto lab = LabController::Current();
        return lab && lab->currentPlant && lab->currentPlant->isSetupExecuted;
    };
    std::vector<double> enters;
    for (int round = 0; round < 5; ++round) {
        const auto start = std::chrono::steady_clock::now();
        engine::SceneManager::LoadScene(ScenePath(LabScenes::kLab), engine::LoadSceneMode::Single);
        int frames = 0;
        do {
            g_timer.Step();
        } while (!labIsUp() && ++frames < 120);
        if (!labIsUp()) return Fail("the lab did not come up");
        enters.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("lab_enter_ms=%.3f\n", bench::Median(enters));

    // The plant walking to a floor tap while a second finger pans along the wall.
    for (int i = 0; i < 90; ++i) g_timer.Step(); // the cover has faded
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {w * 0.25f, h * 0.12f});
    g_timer.Step();
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {w * 0.25f, h * 0.12f});
    g_timer.Step();
    engine::Input::InjectTouch(2, engine::TouchPhase::Began, {w * 0.8f, h * 0.93f});
    g_timer.Step();
    std::vector<double> cpu;
    for (int i = 0; i < 120; ++i) {
        const float x = w * (0.8f - 0.5f * static_cast<float>(i) / 120.0f);
        engine::Input::InjectTouch(2, engine::TouchPhase::Moved, {x, h * 0.93f});
        cpu.push_back(g_timer.Step().cpuMs);
    }
    engine::Input::InjectTouch(2, engine::TouchPhase::Ended, {w * 0.3f, h * 0.93f});
    g_timer.Step();
    std::printf("lab_cpu_ms_per_frame=%.4f\n", bench::Median(cpu));
    std::filesystem::remove_all(home);
    return 0;
}
