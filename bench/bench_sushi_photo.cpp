// The sushi restaurant's plating photo in its own process with a fresh data folder, on a headless
// 1280x720 screen from the built package. Prints:
//   photo_capture_ms  the frame that takes a plating photo with its drop shadow (the backdrop, the
//                     shadow over it, the plate, read back, stamped and saved), wall time, from the
//                     second photo on (the first makes the shadow picture); median of 9
//   peak_memory_mb    the process's peak memory
#include "engine/testing/LinkedLibraries.h"

#include "BenchFigures.h"

#include "games/sushi/photo/PhotoCapture.h"
#include "games/sushi/scenes/GameMaster.h"
#include "games/sushi/scenes/RestaurantScenes.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using namespace Maroki;
using Ms = std::chrono::duration<double, std::milli>;
bench::FrameTimer g_timer;
void Frame() { g_timer.Step(); }

int Fail(const char* what) {
    std::fprintf(stderr, "bench_sushi_photo: %s\n", what);
    return 1;
}

bool FramesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "bench_sushi_photo";
    if (!bench::StartHeadless("bench_sushi_photo", home, PIPKIN_BENCH_PACKAGE_DIR)) return 1;
    g_timer.Install();
    engine::Input::ResetForTesting();
    engine::Input::Install();
    RegisterSushiScenes();
    const bench::GameBundles bundles = bench::LoadGameBundles("bench_sushi_photo", "Maroki", "maroki", [] { Frame(); });
    if (!bundles.Loaded()) return 1;
    engine::SceneManager::LoadScene(ScenePath(Scenes::kRestaurant));
    auto manager = [] { return Game::Instance() ? Game::Instance()->stationManager : nullptr; };
    auto resting = [&] {
        auto* m = manager();
        return m && m->station() && m->station()->stationStarted() && !m->IsTransitioning();
    };
    if (!FramesUntil(resting, 600)) return Fail("the restaurant does not come to rest");
    manager()->Select(StationType::PlatePresentation, false);
    if (!FramesUntil([&] { return resting() && manager()->type() == StationType::PlatePresentation; }, 600))
        return Fail("the plating table does not come to rest");
    auto photo = Game::Instance()->photoCaptureController.Lock();
    if (!photo) return Fail("no photo controller");
    std::vector<double> captures;
    for (int k = 0; k < 10; ++k) {
        photo->TakePhotoFromButton();
        if (!FramesUntil([&] { return photo->State() == PhotoCaptureController::PhotoState::TakePhoto; }, 300))
            return Fail("the capture never comes");
        const auto t = std::chrono::steady_clock::now();
        Frame();
        if (k > 0) captures.push_back(Ms(std::chrono::steady_clock::now() - t).count());
        if (!FramesUntil([&] { return photo->CanPutPhotoAway(); }, 600)) return Fail("the photo is never shown");
        photo->DismissPhoto();
        if (!FramesUntil([&] { return !photo->IsTakingPhoto(); }, 600)) return Fail("the photo is never put away");
    }
    std::printf("photo_capture_ms=%.3f\n", bench::Median(captures));
    std::printf("peak_memory_mb=%.1f\n", static_cast<double>(bench::PeakKilobytes()) / 1024.0);
    return 0;
}
