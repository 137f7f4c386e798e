// The loader as the shell opens it: the cover's fades around the resting hare, "Main" held back
// until the cover is on again, the cover's colour on screen the same as the one "Main" opens
// under (no white frame between them), the way out when "Main" cannot load, and the frame-rate
// readout and build label, placed and drawn for a developer only.
#include "games/nature/base/SceneNames.h"
#include "games/nature/camera/CameraFade.h"
#include "games/nature/scenes/DeveloperReadouts.h"
#include "games/nature/scenes/GameScenes.h"
#include "games/nature/scenes/LoaderController.h"
#include "games/nature/scenes/ShellBridge.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/Material.h"
#include "engine/ui/DeveloperGui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Feldra {
namespace {

class LoaderTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        RegisterNatureScenes();
    }
    LoaderController* OpenLoader() {
        engine::SceneManager::LoadScene(ScenePath(SceneNames::Loader));
        return engine::Object::FindObjectOfType<LoaderController>().get();
    }
    static bool MainIsIn() { return engine::GameObject::Find(SceneNames::Main) != nullptr; }
};

// Every frame's cover alpha until "Main" is in, at a fixed frame time.
struct LoaderRun {
    std::vector<float> alphas;
    bool mainCameIn = false;
};

TEST_F(LoaderTest, TheCoverFadesOffAndBackOnAndMainComesInAfterOneFullyCoveredFrame) {
    auto* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->fadeRender, nullptr);
    constexpr double dt = 0.05;
    LoaderRun run;
    for (int i = 0; i < 200 && !run.mainCameIn; ++i) {
        Frames(1, dt);
        if (MainIsIn()) run.mainCameIn = true;
        else run.alphas.push_back(loader->fadeMat ? loader->fadeMat->color().a : -1.0f);
    }
    ASSERT_TRUE(run.mainCameIn);
    const auto& a = run.alphas;
    ASSERT_GT(a.size(), 10u);
    // The fade off: a sine ease in over 0.6 s (cos of the quarter turn), ending at 0; the first
    // frame steps it as the loader starts and again at the frame's end.
    EXPECT_NEAR(a[0], std::cos(0.1f / 0.6f * std::numbers::pi_v<float> / 2), 1e-4);
    size_t cleared = 0;
    while (cleared < a.size() && a[cleared] > 0.0f) ++cleared;
    EXPECT_NEAR(static_cast<double>(cleared), 0.6 / dt - 1, 1.0);
    for (size_t i = 1; i < cleared; ++i) EXPECT_LT(a[i], a[i - 1]);
    // The cover is on, exactly 1, in the last frames before "Main", and rose to it.
    EXPECT_EQ(a.back(), 1.0f);
    EXPECT_EQ(a[a.size() - 2], 1.0f);
    EXPECT_LT(a[a.size() - 4], 1.0f);
    // Between them the hare looked around for 1.2 s with the cover off.
    size_t clearFrames = 0;
    for (float alpha : a) clearFrames += alpha == 0.0f;
    EXPECT_GE(static_cast<double>(clearFrames), 1.2 / dt);
}

TEST_F(LoaderTest, TheScreenGoesFromTheLoadersCoverIntoMainsWithoutAWhiteFrame) {
    auto* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    const engine::Color c = Runtime::Camera::CameraFade::kCoverColour;
    const engine::Color32 cover{static_cast<uint8_t>(std::lround(c.r * 255)),
                                static_cast<uint8_t>(std::lround(c.g * 255)),
                                static_cast<uint8_t>(std::lround(c.b * 255)), 255};
    auto white = [](engine::Color32 p) { return p.r > 235 && p.g > 235 && p.b > 235; };
    int coveredFrames = 0, mainFrames = 0;
    for (int i = 0; i < 400 && mainFrames < 3; ++i) {
        const bool mainWasIn = MainIsIn();
        const float alpha = !mainWasIn && loader->fadeMat ? loader->fadeMat->color().a : -1.0f;
        engine::Display::RequestRedraw();
        Frames(1, 0.05);
        const engine::Color32 centre = PixelAt(kWidth / 2, kHeight / 2);
        const engine::Color32 corner = PixelAt(2, kHeight - 3);
        SCOPED_TRACE(testing::Message() << "frame " << i << (mainWasIn ? " of Main" : " of the loader"));
        EXPECT_FALSE(white(centre) || white(corner));
        // The cover stood at 1 before and after the frame: it was fully on when it was drawn.
        const bool coveredThrough = alpha == 1.0f && (MainIsIn() || loader->fadeMat->color().a == 1.0f);
        if (mainWasIn) {
            // "Main" opens under its own cover, the loader's colour, and starts fading it off.
            if (mainFrames == 0) {
                EXPECT_TRUE(Near(centre, cover, 12)) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
            }
            ++mainFrames;
        } else if (coveredThrough) {
            EXPECT_TRUE(Near(centre, cover)) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);
            EXPECT_TRUE(Near(corner, cover));
            ++coveredFrames;
        }
    }
    EXPECT_GE(coveredFrames, 1) << "the loader ends fully covered";
    EXPECT_EQ(mainFrames, 3);
}

TEST_F(LoaderTest, AFrameLongerThanTheFadeEndsItInOneStepAndTheCoverIsThenClearExactly) {
    auto* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    engine::Time::SetMaximumDeltaTime(1.0f);
    Frames(1, 0.8);
    // One step (t = 0.8, past the fade) and the fade-in is over: the cover clear, "Main" loading.
    EXPECT_EQ(loader->fadeMat->color().a, 0.0f);
    EXPECT_NE(loader->mainLoad(), nullptr);
}

TEST_F(LoaderTest, WithoutItsMainSceneTheGameLeavesForTheShell) {
    auto* loader = OpenLoader();
    ASSERT_NE(loader, nullptr);
    loader->mainScene = "Assets/Games/Feldra/Content/_Scenes_/NoSuchScene.scene";
    const int left = ShellBridge::timesLeft;
    Frames(30, 0.05);
    EXPECT_EQ(ShellBridge::timesLeft, left + 1);
    EXPECT_EQ(loader->mainLoad(), nullptr);
    EXPECT_FALSE(MainIsIn());
}

TEST_F(LoaderTest, TheLoaderSetsSixtyFramesASecondAndTheFrontDoorSwitchesAnalyticsOff) {
    engine::Application::ResetForTesting();
    IntroController::DisableEngineAnalytics();
    const auto& analytics = engine::Application::analytics();
    EXPECT_FALSE(analytics.initializeOnStartup);
    EXPECT_FALSE(analytics.deviceStatistics);
    EXPECT_TRUE(analytics.limitUserTracking);
    EXPECT_FALSE(analytics.enabled);
    EXPECT_FALSE(analytics.performanceReporting);
    const auto& games = GamesKit::EngineAnalyticsOff::registeredBy();
    EXPECT_NE(std::find(games.begin(), games.end(), "nature"), games.end())
        << "the front door registers the switch-off as its start-up step";
    OpenLoader();
    EXPECT_EQ(engine::Application::targetFrameRate(), FrameRate::kTargetFrameRate);
}

TEST_F(LoaderTest, TheReadoutShowsNoRateYetInYellowThenColoursTheRate) {
    struct Case {
        float fps;
        engine::Color color;
    };
    const Case cases[] = {{60, {0, 1, 0, 1}},
                          {30, {0, 1, 0, 1}},
                          {29.9f, {1, 0, 0, 1}},
                          {10.5f, {1, 0, 0, 1}},
                          {10, {1, 0.92156863f, 0.015686275f, 1}},
                          {NAN, {1, 0.92156863f, 0.015686275f, 1}}};
    for (const auto& c : cases) EXPECT_EQ(FPSCounter::RateColor(c.fps), c.color) << c.fps;

    auto counter = engine::GameObject::Create("Readout")->AddComponent<FPSCounter>();
    Frames(1, 0.02);
    // The first readout ran at start, with nothing counted.
    EXPECT_EQ(counter->sFPS, "NaN") << counter->sFPS;
    EXPECT_EQ(counter->Lines()[0].color, (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    Frames(40, 0.02);
    EXPECT_EQ(counter->sFPS, "50.0");
    const auto lines = counter->Lines();
    EXPECT_EQ(lines[0].text, "50.0 FPS 20.0 ms");
    EXPECT_EQ(lines[1].rect.y, counter->startRect.y + 20);
    EXPECT_EQ(lines[1].text.rfind(" Fixed Q: "), lines[1].text.size() - 11);
}

TEST_F(LoaderTest, TheBuildLabelAndTheReadoutAreADevelopersAndDrawOnlyWhileTheyLive) {
    engine::DeveloperGui::ResetForTesting();
    const struct {
        const char* name;
        bool developer;
    } cases[] = {{"a child's run", false}, {"a developer's run", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DeveloperGui::SetEnabled(c.developer);
        const int windows = engine::DeveloperGui::windowCount();
        auto root = engine::GameObject::Create("Main");
        EXPECT_EQ(PlaceDeveloperReadouts(root), c.developer);
        EXPECT_EQ(root->GetComponent<Version>() != nullptr, c.developer);
        EXPECT_EQ(root->GetComponent<FPSCounter>() != nullptr, c.developer);
        EXPECT_EQ(engine::DeveloperGui::windowCount(), windows + (c.developer ? 2 : 0));
        Frames(2);
        if (c.developer) {
            const auto label = root->GetComponent<Version>();
            EXPECT_EQ(label->Label(), "Build: " + engine::Application::version());
            EXPECT_EQ(label->pos.x, 0);
            EXPECT_EQ(label->pos.y, 10);
            EXPECT_EQ(label->pos.width, static_cast<float>(kWidth - 10));
            EXPECT_EQ(label->pos.height, 150);
            EXPECT_EQ(label->textColor, engine::Color(0, 1, 1, 1));
        }
        engine::Object::DestroyImmediate(root);
        EXPECT_EQ(engine::DeveloperGui::windowCount(), windows) << "nothing draws for a gone scene";
    }
    engine::DeveloperGui::ResetForTesting();
}

} // namespace
} // namespace Feldra
