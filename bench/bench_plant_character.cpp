// The plant character in the plant lab, in its own process with a fresh data folder, on a headless
// 1280x720 screen from the built package. Prints:
//   plant_setup_ms           the median wall time of one Setup of a cross-bred lily wearing five
//                            accessories (two blobs, a branch, eyes and a mouth): its breed
//                            shaping, accessories and material cache, over 20 fresh plants
//   plants_cpu_ms_per_frame  the main thread's processor time up to the drawing that four plants
//                            add to a lab frame: three walking to and fro on follow-position
//                            locomotions and the lab's own plant dragged by a finger (a frame of
//                            the lab with no plant at all taken off); medians of 600 frames
//   peak_memory_mb           the process's peak memory
//   lab_cpu_ms_per_frame     (last) the main thread's processor time of a lab frame up to its
//                            drawing, the lab's plant alone and dragged by a finger; median of 600
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/plant_lab/catalogue/CatalogueEnums.h"
#include "games/plant_lab/character/CharacterAttachmentPoints.h"
#include "games/plant_lab/character/CharacterLocomotionController.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/character/FollowPositionLocomotion.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/game/PlantManager.h"
#include "games/plant_lab/savedata/ApplicationDataManager.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/LabScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using namespace Gruvio;
using Ms = std::chrono::duration<double, std::milli>;

bench::FrameTimer g_timer;
bench::FrameTimer::Times Frame() { return g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_plant_character: %s\n", what);
    return 1;
}

// A cross-bred lily wearing five accessories, stored as the newest cross-breed.
int MakeDressedCrossBreed(ApplicationDataManager& data) {
    auto p = std::make_shared<PlantSaveData>();
    p->id = data.PopNextPlantId();
    p->baseType = PlantTypeID::FlowerLily;
    p->isCrossBred = true;
    p->isUnlocked = true;
    auto& c = p->crossBreedData;
    c.breedAttributes.size = 0.6f;
    c.breedAttributes.headSize = -0.4f;
    c.breedAttributes.branchiness = 0.8f;
    c.breedAttributes.plantIdCurves = PlantTypeID::AlgaeWaterMelonSnow;
    c.breedAttributes.plantIdVoiceHub = PlantTypeID::AlgaeWaterMelonSnow;
    c.colorSetIndex = 3;
    c.blobAccessories = {AccessoryID::FlowerLilyBlob, AccessoryID::AlgaeWaterMelonSnowBlob};
    c.branchAccessories = {AccessoryID::FlowerLilyBranch};
    c.eyeID = AccessoryID::AlgaeEye01;
    c.mouthID = AccessoryID::Mouth02;
    c.personality = PersonalityType::Happy;
    data.AddCrossBreedSaveData(p);
    return p->id;
}

engine::Vector2 OnScreen(const engine::Vector3& world) {
    const auto p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

// How many of the drag's frames found the plant held by the finger (the last drag's).
int g_heldFrames = 0;

// Frames with a finger dragging the lab's plant in a loop across the floor; each frame's time.
std::vector<double> DragFrames(int frames, const std::function<void(int)>& each = nullptr) {
    g_heldFrames = 0;
    std::vector<double> times;
    auto lab = LabController::Current();
    if (!lab || !lab->currentPlant) return times;
    const engine::Vector3 start = lab->currentPlant->transform()->position();
    engine::Input::InjectTouch(5, engine::TouchPhase::Began, OnScreen(start + engine::Vector3(0, 0.8f, 0)));
    Frame();
    for (int i = 0; i < frames; ++i) {
        const float a = static_cast<float>(i) / 60.0f;
        const engine::Vector3 at = start + engine::Vector3(1.5f * std::sin(a), 0.8f + 0.3f * std::sin(2 * a), 0);
        engine::Input::InjectTouch(5, engine::TouchPhase::Moved, OnScreen(at));
        if (each) each(i);
        times.push_back(Frame().cpuMs);
        g_heldFrames += lab->currentPlant && lab->currentPlant->HasTouch();
    }
    engine::Input::InjectTouch(5, engine::TouchPhase::Ended, OnScreen(start));
    for (int i = 0; i < 30; ++i) Frame();
    return times;
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_plant_character";
    if (!bench::StartHeadless("bench_plant_character", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;
    g_timer.Install();
    engine::Input::Install();
    // (kept to the end: the bundles stay loaded while their requests live)
    const bench::GameBundles bundles =
        bench::LoadGameBundles("bench_plant_character", "Gruvio", "gruvio", [] { Frame(); });
    if (!bundles.Loaded()) return 1;
    engine::SceneManager::LoadScene(ScenePath(LabScenes::kLab), engine::LoadSceneMode::Single);
    for (int i = 0; i < 90; ++i) Frame();
    auto lab = LabController::Current();
    auto manager = GameManager::Instance();
    if (!lab || !lab->currentPlant || !manager || !manager->plantManager) return Fail("no lab with its plant");
    auto& plants = *manager->plantManager;

    // Setting up a dressed cross-breed, each on a fresh plant that goes before it ever ticks.
    const int dressed = MakeDressedCrossBreed(*manager->applicationDataManager);
    std::vector<double> setups;
    int worn = 0;
    for (int i = 0; i < 20; ++i) {
        auto plant = plants.InstantiatePlant<CharacterPlant>(dressed, engine::Vector3(-1.0f, 0.0f, 1.0f));
        if (!plant) return Fail("the cross-breed was not made");
        const auto t = std::chrono::steady_clock::now();
        plant->Setup();
        setups.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        worn = 0;
        if (plant->attachmentPoints)
            for (const auto& point : plant->attachmentPoints->PointViews())
                worn += point.accessoryId != AccessoryID::None;
        engine::Object::Destroy(plant->gameObject());
        Frame();
    }

    // The lab's plant alone, dragged.
    for (int i = 0; i < 60; ++i) Frame();
    const std::vector<double> alone = DragFrames(600);
    const int heldAlone = g_heldFrames;

    // Three more plants walking to and fro, and the lab's plant dragged.
    std::vector<std::shared_ptr<FollowPositionLocomotion>> walks;
    std::vector<engine::Ref<CharacterPlant>> walkers;
    for (int i = 0; i < 3; ++i) {
        const PlantTypeID type = i % 2 ? PlantTypeID::AlgaeWaterMelonSnow : PlantTypeID::FlowerLily;
        auto plant = plants.InstantiatePlant<CharacterPlant>(type);
        if (!plant) return Fail("a walking plant was not made");
        plant->transform()->SetPosition({-3.0f + 2.0f * static_cast<float>(i), 0.0f, 0.5f});
        auto walk = std::make_shared<FollowPositionLocomotion>();
        plant->SetLocomotion(walk);
        walks.push_back(walk);
        walkers.push_back(plant);
    }
    for (int i = 0; i < 30; ++i) Frame();
    auto pace = [&](int frame) {
        for (std::size_t k = 0; k < walks.size(); ++k) {
            const float x =
                -3.0f + 2.0f * static_cast<float>(k) + ((frame / 120 + static_cast<int>(k)) % 2 ? 1.5f : -1.5f);
            walks[k]->SetTarget({x, 0.0f, 0.5f + 0.6f * static_cast<float>(k % 2)});
        }
    };
    const std::vector<double> four = DragFrames(600, pace);

    // The lab with no plant at all.
    for (auto& plant : walkers) engine::Object::Destroy(plant->gameObject());
    engine::Object::Destroy(lab->currentPlant->gameObject());
    for (int i = 0; i < 30; ++i) Frame();
    std::vector<double> empty;
    for (int i = 0; i < 600; ++i) empty.push_back(Frame().cpuMs);

    std::printf("plant_accessories_worn=%d\n", worn);
    std::printf("lab_plant_held_frames=%d\n", heldAlone);
    std::printf("plant_setup_ms=%.3f\n", bench::Median(setups));
    std::printf("plants_cpu_ms_per_frame=%.4f\n", bench::Median(four) - bench::Median(empty));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("lab_cpu_ms_per_frame=%.4f\n", bench::Median(alone));
    std::filesystem::remove_all(home);
    return 0;
}
