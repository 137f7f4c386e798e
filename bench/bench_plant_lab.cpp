// The plant lab in its own process with a fresh data folder, on a headless 1280x720 screen from the
// built package. Prints:
//   save_ms               the median wall time of one SaveData over 200 saves of a save holding a
//                         record for every plant type, three cross-breeds (with accessories and
//                         movement values) and three pots, written through the compressed store
//                         with its backup and the atomic write (temporary file, flush, renames)
//   lab_enter_ms          "Lab" loaded and its first frame, without its drawing (the room, the
//                         hubs, the save read and the plant made; no fades), the first time, with
//                         nothing of the game read yet
//   lab_reenter_ms        the same again, the game's assets already read; median of four
//   peak_memory_mb        the process's peak memory
//   lab_cpu_ms_per_frame  (last) the main thread's processor time of a lab frame up to its
//                         drawing, a finger dragging the room to and fro; median of 600
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/io/Paths.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Gruvio;

void FillLab(ApplicationDataManager& data) {
    data.SetDefaults();
    for (int t = 1; t < kPlantTypeIDCount; ++t) data.UnlockPlant(static_cast<PlantTypeID>(t), false);
    for (int i = 0; i < 3; ++i) {
        auto p = std::make_shared<PlantSaveData>();
        p->id = data.PopNextPlantId();
        p->baseType = PlantTypeID::FlowerLily;
        p->isCrossBred = true;
        p->isUnlocked = true;
        p->crossBreedData.blobAccessories = {AccessoryID::FlowerLilyBlob, AccessoryID::AlgaeWaterMelonSnowBlob};
        p->crossBreedData.branchAccessories = {AccessoryID::FlowerLilyBranch};
        p->crossBreedData.eyeID = AccessoryID::Eye02;
        p->crossBreedData.mouthID = AccessoryID::Mouth03;
        p->crossBreedData.personality = PersonalityType::Happy;
        p->crossBreedData.maxVelocity = {1, 2, 3};
        p->accessoriesInfo = {{AccessoryID::FlowerLilyBlob, 2}, {AccessoryID::Eye02, 1}};
        data.AddCrossBreedSaveData(p);
        data.GetDataForPotID(i)->plantID = p->id;
        data.GetDataForPotID(i)->lastUsedTimestamp = 63900000000LL + i;
    }
}

using Ms = std::chrono::duration<double, std::milli>;
bench::FrameTimer g_timer;

bench::FrameTimer::Times Frame() { return g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_plant_lab: %s\n", what);
    return 1;
}

// "Lab" loaded and its first frame, without the drawing.
double EnterLab() {
    const auto t = std::chrono::steady_clock::now();
    engine::SceneManager::LoadScene(ScenePath(LabScenes::kLab), engine::LoadSceneMode::Single);
    const double loading = Ms(std::chrono::steady_clock::now() - t).count();
    return loading + Frame().undrawnMs;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_plant_lab";
    if (!bench::StartHeadless("bench_plant_lab", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;

    ApplicationDataManager data(nullptr, false);
    FillLab(data);
    std::vector<double> samples;
    for (int i = 0; i < 200; ++i) {
        data.SetCurrentPlantId(1 + i % 2);
        const auto start = std::chrono::steady_clock::now();
        if (!data.SaveData()) {
            std::fprintf(stderr, "bench_plant_lab: the save failed\n");
            return 1;
        }
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::printf("plant_records=%zu\n", data.plantSaveData().size() + data.latestCrossBreeds().size());
    std::printf("save_ms=%.3f\n", bench::Median(samples));

    g_timer.Install();
    engine::Input::Install();
    // (kept to the end: the bundles stay loaded while their requests live)
    const bench::GameBundles bundles = bench::LoadGameBundles("bench_plant_lab", "Gruvio", "gruvio", [] { Frame(); });
    if (!bundles.Loaded()) return 1;
    std::vector<double> enters;
    for (int round = 0; round < 5; ++round) {
        enters.push_back(EnterLab());
        auto lab = LabController::Current();
        if (!lab) return Fail("no lab controller after the load");
        Frame();
        if (!lab->currentPlant) return Fail("the lab has no plant");
    }

    // The lab settled, then a finger dragging the room left and right across the floor's left.
    for (int i = 0; i < 60; ++i) Frame();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    std::vector<double> frames;
    for (int stroke = 0; stroke < 5; ++stroke) {
        engine::Input::InjectTouch(3, engine::TouchPhase::Began, {w * 0.08f, h * 0.06f});
        Frame();
        for (int i = 0; i < 120; ++i) {
            const float s = static_cast<float>(i % 60) / 60.0f;
            const float x = (i < 60 ? 0.08f + 0.3f * s : 0.38f - 0.3f * s) * w;
            engine::Input::InjectTouch(3, engine::TouchPhase::Moved, {x, h * 0.06f});
            frames.push_back(Frame().cpuMs);
        }
        engine::Input::InjectTouch(3, engine::TouchPhase::Ended, {w * 0.08f, h * 0.06f});
        Frame();
    }
    auto lab = LabController::Current();
    if (!lab || !lab->labCameraController) return Fail("no panning camera");

    std::printf("lab_enter_ms=%.2f\n", enters.front());
    std::printf("lab_reenter_ms=%.2f\n", bench::Median(std::vector<double>(enters.begin() + 1, enters.end())));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("lab_cpu_ms_per_frame=%.4f\n", bench::Median(frames));
    std::filesystem::remove_all(home);
    return 0;
}
