// The sushi restaurant's serving counter in its own process with a fresh data folder, on a
// headless 1280x720 screen from the built package. Each round a food is left on the plating table
// and the view goes to the counter: the turntable travels, tips the plate off, the plate rides to
// the customer's place, the customer's plate is put on the pile, and every fifth round the pile
// rides away. Then ten photos are taken at the plating table. Prints:
//   photo_capture_ms            the frame that takes a plating photo with its drop shadow (the
//                               backdrop, the shadow over it, the plate, read back, stamped and
//                               saved), wall time, from the second photo on (the first makes the
//                               shadow picture); median of 9
//   meal_handover_cpu_ms        the main thread's processor time of the frame in which the meal
//                               takes the plate and its food off the plating table (the point of
//                               no return); median of 12
//   peak_memory_mb              the process's peak memory
//   serving_cpu_ms_per_frame    (last) the main thread's processor time of a frame up to its
//                               drawing at the counter while the belt, the pile, the clock and the
//                               customers move (the bench eats for the seated one, so the rounds
//                               keep their pace); median of every frame of the rounds
#include "engine/testing/LinkedLibraries.h"

#include "SushiBench.h"

#include "games/sushi/counter/ConveyorBelt.h"
#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PlateStack.h"
#include "games/sushi/customers/Character.h"
#include "games/sushi/food/FoodManager.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using namespace Maroki;
bench::FrameTimer g_timer;

int Fail(const char* what) {
    std::fprintf(stderr, "bench_sushi_serving: %s\n", what);
    return 1;
}

using bench::sushi::FindMaster;

using bench::sushi::Manager;
using bench::sushi::Resting;

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    std::vector<double> frames;
    bool measuring = false;
    auto frame = [&] {
        const double cpu = g_timer.Step().cpuMs;
        if (measuring) frames.push_back(cpu);
        return cpu;
    };
    auto until = [&](const std::function<bool()>& done, int most) {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    };
    const auto bundles =
        bench::sushi::Start("bench_sushi_serving", PIPKIN_BENCH_PACKAGE_DIR, g_timer, [&] { frame(); });
    if (!bundles) return 1;
    engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
    if (!until(Resting, 600)) return Fail("the restaurant does not come to rest");
    StationManager& manager = *Manager();
    auto* belt = FindMaster<ConveyorBelt>();
    auto* meal = FindMaster<Meal>();
    auto* stack = FindMaster<PlateStack>();
    auto* foods = FoodManager::Instance();
    Station* plating = manager.GetStation(StationType::PlatePresentation);
    if (!belt || !meal || !stack || !foods || !plating) return Fail("the counter is not placed");
    // The bench eats for the customer: the restaurant's own customers leave the meal alone.
    GetCustomerWorld().servingMeal = nullptr;

    std::vector<double> handovers;
    for (int round = 0; round < 12; ++round) {
        measuring = false;
        manager.Select(StationType::PlatePresentation, false);
        if (!until(Resting, 600)) return Fail("the plating table does not come to rest");
        const engine::Vector3 at = plating->transform()->position() + engine::Vector3(0.3f, 0.5f, 0.0f);
        if (!foods->SpawnSceneFood(foods->CreateFoodInstance(foods->Blueprint(FoodType::SALMON)), at))
            return Fail("no food for the plate");
        manager.Select(StationType::Serving, false);
        measuring = true;
        bool handed = false;
        for (int i = 0; i < 900 && !handed; ++i) {
            const double cpu = frame();
            if (belt->ridingPlate()) {
                handovers.push_back(cpu);
                handed = true;
            }
        }
        if (!handed) return Fail("the plate was not handed over");
        if (!until([&] { return meal->ServingHasPresentationPlate(); }, 900)) return Fail("the plate did not arrive");
        if (!until([&] { return !belt->ridingPlate(); }, 300)) return Fail("the ride did not end");
        std::vector<Meal::FoodStackRef> left;
        while (auto s = meal->GetFoodStack(false)) left.push_back(s);
        stack->AddPlateToStack(meal->GetPresentationPlate(false), left);
        if (!until([&] { return !stack->IsAddingPlate(); }, 300)) return Fail("the plate did not settle");
        if (round % 5 == 4) {
            stack->ClearStack();
            if (!until([&] { return !stack->IsClearing() && !stack->IsTrayReturning(); }, 600))
                return Fail("the pile did not ride away");
        }
    }
    measuring = false;

    manager.Select(StationType::PlatePresentation, false);
    if (!until(Resting, 600)) return Fail("the plating table does not come to rest");
    auto photo = Game::Instance()->photoCaptureController.Lock();
    if (!photo) return Fail("no photo controller");
    std::vector<double> captures;
    for (int k = 0; k < 10; ++k) {
        photo->TakePhotoFromButton();
        if (!until([&] { return photo->State() == PhotoCaptureController::PhotoState::TakePhoto; }, 300))
            return Fail("the capture never comes");
        const auto t = std::chrono::steady_clock::now();
        frame();
        if (k > 0)
            captures.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
        if (!until([&] { return photo->CanPutPhotoAway(); }, 600)) return Fail("the photo is never shown");
        photo->DismissPhoto();
        if (!until([&] { return !photo->IsTakingPhoto(); }, 600)) return Fail("the photo is never put away");
    }
    std::printf("photo_capture_ms=%.3f\n", bench::Median(captures));
    std::printf("meal_handover_cpu_ms=%.3f\n", bench::Median(handovers));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    std::printf("serving_cpu_ms_per_frame=%.3f\n", bench::Median(frames));
    return 0;
}
