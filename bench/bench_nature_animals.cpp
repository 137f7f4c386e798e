// The nature sandbox's animals on a headless 1280x720 screen, from the built package. Prints
// animal_spawn_ms (one spawn by the registry of an animal built from the game's templates, up to
// and through its first frame: the copy, its circle, its look's and behaviour's start; the frame
// less the median frame without a spawn; median of 36), sphere_evaluate_ms (one habitat sphere's
// evaluation with its ground and crown shares measured again, its homes and its undergrowth and
// food; median over the 181 spheres, twice), the process's peak memory, and last
// animals_cpu_ms_per_frame (the main thread's processor time of a frame up to its drawing with 36
// animals in the zoom view around the camera; median of 600).
#include "engine/testing/LinkedLibraries.h"

#include "NatureBench.h"

#include "games/nature/base/SceneNames.h"
#include "games/nature/behaviour/AnimalTemplates.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/ecosystem/AnimalController.h"
#include "games/nature/ecosystem/BioGrid.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/Terrain.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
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

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "pipkin-bench-nature-animals";
    // (kept to the end: the bundles stay loaded while their requests live)
    const auto bundles = bench::nature::Start("bench_nature_animals", home, PIPKIN_BENCH_PACKAGE_DIR);
    if (!bundles) return 1;
    SceneManager::LoadScene(Feldra::ScenePath(Feldra::SceneNames::Main), LoadSceneMode::Single);
    Frames(6 * 60); // the island built, down from the home screen into the overview
    auto* world = Nat::NatureController::Instance();
    auto* cameras = Cam::CameraController::Instance();
    auto grid = Nat::BioGrid::Instance();
    auto animals = Nat::AnimalController::Instance();
    if (!world || !world->HasMap() || !cameras || !grid || !animals) Fail("no world, camera, grid or registry");

    // The zoom view over the island's middle, where the animals will stand.
    const float middle = world->Size / 2;
    cameras->SwitchToZoomView({middle, world->terrain().GetDepth(middle, middle), middle});
    Frames(3 * 60);

    std::vector<double> quiet;
    for (int i = 0; i < 60; ++i) quiet.push_back(Frame().undrawnMs);
    const double quietFrame = Median(quiet);

    const char* kinds[] = {"Animals/Hare", "Animals/Fox",    "Animals/Deer", "Animals/Bear",
                           "Animals/Wolf", "Animals/Beaver", "Animals/Bird"};
    std::vector<double> spawns;
    for (int i = 0; spawns.size() < 36 && i < 4000; ++i) {
        const auto animal = Nat::AnimalTemplates::Get(kinds[i % 7]);
        if (!animal) Fail("no animal template");
        // On a ring around the middle, within the ambient radius of the close-up camera.
        const float angle = static_cast<float>(i) * 2.39996f, radius = 3.0f + 0.01f * static_cast<float>(i % 1500);
        const Vector2 at(middle + radius * std::sin(angle), middle + radius * std::cos(angle));
        const auto t = std::chrono::steady_clock::now();
        auto* spawned = animals->SpawnAnimal(at, animal, nullptr, nullptr, {});
        const double call = Ms(std::chrono::steady_clock::now() - t).count();
        if (!spawned) continue; // the spot was taken
        const double first = Frame().undrawnMs;
        spawns.push_back(call + std::max(0.0, first - quietFrame));
    }
    if (animals->AnimalCount() != 36) {
        std::fprintf(stderr, "bench_nature_animals: %zu animals after %zu spawns\n", animals->AnimalCount(),
                     spawns.size());
        Fail("the registry did not hold 36 animals");
    }

    std::vector<double> evaluations;
    for (int pass = 0; pass < 2; ++pass) {
        for (Nat::BioSphere* sphere : grid->bioSpheres) {
            sphere->lastGroundVersion = -1;
            sphere->lastObjectVersion = world->TreeVersion - 1;
            const auto t = std::chrono::steady_clock::now();
            sphere->Evaluate(grid->Populations, grid->SubFoilageHabitats);
            evaluations.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        }
        Frame();
    }

    int measured = 0;
    for (Nat::BioSphere* sphere : grid->bioSpheres)
        measured += sphere->waterP + sphere->midP + sphere->mountainP > 0.5f;
    if (measured < 100) Fail("the spheres measured no ground");
    Frames(60);
    std::vector<double> frames;
    for (int i = 0; i < 600; ++i) frames.push_back(Frame().cpuMs);
    if (animals->AnimalCount() < 30) Fail("the animals did not stay");

    std::printf("animal_spawn_ms=%.3f\n", Median(spawns));
    std::printf("sphere_evaluate_ms=%.4f\n", Median(evaluations));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(PeakKilobytes()) / 1024.0);
    std::printf("animals_cpu_ms_per_frame=%.4f\n", Median(frames));
    std::filesystem::remove_all(home);
    return 0;
}
