// The flow's device decision and its photo camera, against the engine's real settings.
#include "games/character_maker/flow/SceneFlow.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/GameObject.h"
#include "engine/core/QualitySettings.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <string>

namespace Dolbo {
namespace {

using FlowTest = pipkin_test::RenderTest;

// Runs the quality decision over a table of made-up devices, then takes photos with a real camera
// component, reading results back from the engine's settings and the returned texture. The
// anti-aliasing level is shared engine state, so it is set before each decision that is checked.
TEST_F(FlowTest, AntiAliasingTwoOnlyAboveSevenHundredMegabytesAndOnScreensLargerThanAThousand) {
    struct Case {
        DeviceFacts device;
        int expected; // anti-aliasing afterwards, from 0
    };
    // One side above 1000 is enough: 1001 x 600 and 600 x 1001 give 2, while 1000 x 1000 gives 0
    // despite its 5120 MB.
    const Case cases[] = {
        {{"Pad", 1080, 1920, 512, 189}, 2}, // 701 MB
        {{"Pad", 1080, 1920, 512, 188}, 0}, // 700 MB
        {{"Pad", 1000, 1000, 4096, 1024}, 0}, {{"Pad", 1001, 600, 4096, 1024}, 2},
        {{"Pad", 600, 1001, 4096, 1024}, 2},  {{"KFTT 7", 1080, 1920, 4096, 1024}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.deviceModel + " " + std::to_string(c.device.screenWidth) + "x" +
                     std::to_string(c.device.screenHeight) + " " +
                     std::to_string(c.device.systemMemoryMb + c.device.graphicsMemoryMb) + " MB");
        // A device that is turned down leaves the level untouched, so without this reset a 2 from
        // an earlier row would fail the next row that expects 0.
        engine::QualitySettings::SetAntiAliasing(0);
        IntroScene::DecideQuality(c.device);
        EXPECT_EQ(engine::QualitySettings::antiAliasing(), c.expected);
    }
    // A device left out keeps the configured setting.
    engine::QualitySettings::SetAntiAliasing(4);
    // Starting from 4 tells "left alone" apart from "set to 0", which the rows above cannot do.
    IntroScene::DecideQuality({"KFTT", 1080, 1920, 4096, 1024});
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
}

TEST_F(FlowTest, ThePhotoCameraStartsOffWithoutItsAntiAliasingAndGivesAThousandSquarePixels) {
    auto go = engine::GameObject::Create("ScreenShotCamera");
    auto camera = go->AddComponent<engine::Camera>();
    go->AddComponent<FullScreenAntialiasing>();
    auto shot = go->AddComponent<ScreenShotCamera>();
    Frames(2);
    EXPECT_FALSE(camera->enabled());
    EXPECT_FALSE(go->GetComponent<FullScreenAntialiasing>());
    for (auto [w, h] : {std::pair{640, 480}, std::pair{480, 900}}) {
        window->SetSize(w, h);
        auto picture = shot->ReturnScreenshot();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width(), 1024);
        EXPECT_EQ(picture->height(), 1024);
        // The count runs on across the loop, 1 after the first picture and 2 after the second, so
        // each call renders the camera exactly once.
        EXPECT_EQ(camera->renderCount(), 0u + (w == 640 ? 1 : 2));
        EXPECT_FALSE(camera->enabled());
        EXPECT_FALSE(camera->targetTexture());
    }
}

} // namespace
} // namespace Dolbo
