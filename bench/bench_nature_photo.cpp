// The nature sandbox's photo on a headless 1280x720 screen, from the built package. Prints
// photo_capture_ms (a photo of the zoom view with the high-resolution photo off: the capture's
// frame, from TakeScreenShot to the stamped LastScreenShot, less a plain frame of the same view;
// saving to the album off, so the album's file work is left out; median of 20) and logo_stamp_ms (the "768" logo
// blended into a 768 x 768 photo; median of 50).
// Last, zoom_feed_cpu_ms_per_frame: the main thread's processor time of a zoom view frame up to its
// drawing with the food bar up, a blueberry dragged out of its box, dropped and chewed up, ten
// bubbles popping and the markers and effects firing (median of 600).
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

#include "games/nature/base/Zuduze.h"
#include "games/nature/ecosystem/FoodGameObject.h"
#include "games/nature/gui/FoodBar.h"
#include "games/nature/gui/GuiController.h"
#include "games/nature/gui/ZoomInToolBar.h"
#include "games/nature/tools/FoodTool.h"
#include "games/nature/tools/ToolController.h"
#include "games/nature/world/FoodInventoryController.h"
#include "games/nature/world/effects/Effects.h"
#include "games/nature/world/effects/Popup.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include "framework/presentation/Photo/CameraRoll.h"

#include "engine/core/Scene.h"
#include "engine/io/PlayerPrefs.h"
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

    // The photo up to its stamp: the album's part is the photo service's.
    PlayerPrefs::SetInt(VumoPhoto::CameraRoll::SaveToCameraRollEnabledKey, 0);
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

    // Feeding in the zoom view: a cycle of 60 frames drags a blueberry from the screen's middle for
    // 20 frames, lets it drop and chews it up; ten bubbles pop at the cycle's start over the view's
    // aim; the dirt and grow markers are marked every frame and the eating and bubble effects fire.
    auto gui = Feldra::Runtime::Gui::GuiController::Instance();
    auto* foodBar = gui && gui->zoomInToolBar ? gui->zoomInToolBar->FoodBar.get() : nullptr;
    auto* feeder = foodBar ? dynamic_cast<Nat::FoodTool*>(foodBar->foodTool.get()) : nullptr;
    auto tools = Nat::ToolController::Instance();
    auto* stock = Nat::FoodInventoryController::Instance();
    auto pool = Nat::PopupPool::Instance();
    auto dirt = Nat::DirtMarker::Instance();
    auto grow = Nat::GrowMarker::Instance();
    auto bubbles = Nat::BubblesEffect::Instance();
    auto eat = Nat::EatEffect::Instance();
    if (!foodBar || foodBar->Hidden || !feeder || !tools || !stock) Fail("no food bar up in the zoom view");
    if (!pool || !dirt || !grow || !bubbles || !eat) Fail("no popups or effects");
    const Vector3 aim =
        cameras->MainCamera()->transform()->position() + cameras->MainCamera()->transform()->forward() * 8.0f;
    std::vector<double> feeding;
    Ref<Nat::FoodGameObject> meal;
    std::shared_ptr<Feldra::External::Zuduze::STTouch> finger;
    for (int i = 0; i < 600 + 60; ++i) {
        const int step = i % 60;
        if (step == 0) {
            stock->Add(Feldra::FoodCategory::BlueBerry);
            tools->SelectTool(foodBar->foodTool, true);
            feeder->SelectFood(Feldra::FoodCategory::BlueBerry);
            finger = std::make_shared<Feldra::External::Zuduze::STTouch>();
            finger->Position = Vector2(Screen::width() * 0.5f, Screen::height() * 0.45f);
            finger->State = Feldra::External::Zuduze::STTouchState::Hold;
            tools->BeginDrag(finger);
            meal = feeder->dragFood;
            for (int k = 0; k < 10; ++k)
                pool->Pop({}, aim + Vector3(0.3f * static_cast<float>(k), 1, 0), pool->Picture("Surprise"), 0.0f, 0.5f,
                          0.2f, 0.8f, nullptr);
        } else if (step < 20 && finger) {
            finger->Position += Vector2(2, 1);
        } else if (step == 20 && finger) {
            finger->State = Feldra::External::Zuduze::STTouchState::Release;
        } else if (step > 30 && meal) {
            meal->AnimateChew(static_cast<float>(step - 30) / 29.0f, step % 2 == 0);
            if (step == 59) meal->FinishEating();
        }
        dirt->MarkAtPos(aim);
        grow->MarkAtPos(aim + Vector3(1, 0, 0));
        if (step % 10 == 5) {
            bubbles->Fire(aim);
            eat->Fire(aim, Color(0.3f, 0.4f, 0.9f, 1));
        }
        const double cpu = Frame().cpuMs;
        if (i >= 60) feeding.push_back(cpu);
    }

    std::printf("photo_capture_ms=%.3f\n", Median(captures));
    std::printf("logo_stamp_ms=%.4f\n", Median(stamps));
    std::printf("zoom_feed_cpu_ms_per_frame=%.4f\n", Median(feeding));
    std::filesystem::remove_all(home);
    return 0;
}
