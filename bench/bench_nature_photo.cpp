// The nature sandbox's photo on a headless 1280x720 screen, from the built package. Prints
// photo_capture_ms (a photo of the zoom view with the high-resolution photo off: the capture's
// frame, from TakeScreenShot to the stamped LastScreenShot, less a plain frame of the same view;
// median of 20) and logo_stamp_ms (the "768" logo blended into a 768 x 768 photo; median of 50).
#include "engine/testing/LinkedLibraries.h"

#include "NatureBench.h"

#include "games/nature/base/SceneNames.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/LogoStamp.h"
#include "games/nature/camera/ScreenShotCameraController.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/SceneParts.h"
#include "games/nature/world/NatureController.h"
#include "games/nature/world/Terrain.h"

#include "engine/core/Scene.h"
#include "engine/render/Texture2D.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

using namespace engine;
namespace Nat = Feldra::Runtime::Nature;
namespace Cam = Feldra::Runtime::Camera;

namespace {

using Ms = std::chrono::duration<double, std::milli>;
using bench::Median;
using bench::nature::Fail;
using bench::nature::Frame;
using bench::nature::Frames;

double TimedFrame() {
    const auto t = std::chrono::steady_clock::now();
    Frame();
    return Ms(std::chrono::steady_clock::now() - t).count();
}

} // namespace

int main() {
    PipkinRegisterLinkedLibraries();
    const auto home = std::filesystem::temp_directory_path() / "pipkin-bench-nature-photo";
    const auto bundles = bench::nature::Start("bench_nature_photo", home, PIPKIN_BENCH_PACKAGE_DIR);
    if (!bundles) return 1;
    SceneManager::LoadScene(Feldra::ScenePath(Feldra::SceneNames::Main), LoadSceneMode::Single);
    Frames(6 * 60);
    auto* world = Nat::NatureController::Instance();
    auto* cameras = Cam::CameraController::Instance();
    if (!world || !world->HasMap() || !cameras) Fail("no island");
    const float middle = world->Size / 2;
    cameras->SwitchToZoomView({middle, world->terrain().GetDepth(middle, middle), middle});
    Frames(3 * 60);
    auto shots = Cam::ScreenShotCameraController::Instance();
    if (!shots) Fail("no photo camera");
    if (shots->scale() != 1) Fail("the high-resolution photo is on for this device");

    std::vector<double> captures;
    for (int i = 0; i < 20; ++i) {
        const double plain = TimedFrame();
        shots->TakeScreenShot(nullptr);
        double capture = 0;
        for (int guard = 0; shots->Capturing() && guard < 10; ++guard) capture += TimedFrame();
        if (!shots->LastScreenShot) Fail("no photo taken");
        captures.push_back(capture - plain);
    }

    auto logo = Feldra::Scenes::GameArt<Texture2D>(Cam::LogoPathFor(768));
    if (!logo || !logo->isReadable()) Fail("no readable \"768\" logo");
    const std::vector<Color> logoColors = logo->GetPixels();
    const std::vector<Color> photo(768 * 768, Color(0.4f, 0.6f, 0.3f, 1.0f));
    std::vector<double> stamps;
    for (int i = 0; i < 50; ++i) {
        std::vector<Color> p = photo;
        const auto t = std::chrono::steady_clock::now();
        Cam::StampLogo(p, 768, 768, logoColors, logo->width(), logo->height());
        stamps.push_back(Ms(std::chrono::steady_clock::now() - t).count());
    }

    std::printf("photo_capture_ms=%.3f\n", Median(captures));
    std::printf("logo_stamp_ms=%.4f\n", Median(stamps));
    std::filesystem::remove_all(home);
    return 0;
}
