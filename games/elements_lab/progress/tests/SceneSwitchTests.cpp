// The scene switch's veils on a real camera: the fade-in thins as cos over 0.8 s while the camera
// comes in from 8 away; the fade-out thickens by the eased step every frame (so it is full sooner at
// higher frame rates), moves the camera towards its target and then asks the buffer scene for the
// scene, Congratulations when that was forced even after the fade-out began; a request during a
// fade changes nothing; white fade-outs, a skipped fade-in and a camera left alone.
#include "games/elements_lab/progress/SceneSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Zintra {
namespace {

class Veil : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SceneSwitch::SetDirectorTarget() = [this](const std::string& target) { directed.push_back(target); };
    }
    void TearDown() override {
        SceneSwitch::SetDirectorTarget() = nullptr;
        EngineFixture::TearDown();
    }
    engine::Ref<SceneSwitch> MakeSwitch(bool introZoomsOut, engine::Vector3 at = {1.0f, 2.0f, -10.0f}) {
        auto go = engine::GameObject::Create("Main Camera");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::Camera>();
        auto veil = go->AddComponent<SceneSwitch>();
        veil->IntroZoomsOut = introZoomsOut;
        return veil;
    }
    // Frames until the running fade ends; how many.
    int FramesWhileFading(const SceneSwitch& veil, double dt = 1.0 / 60.0) {
        int n = 0;
        while (veil.Faiding && n < 1000) {
            Frames(1, dt);
            ++n;
        }
        return n;
    }
    std::vector<std::string> directed;
};

TEST_F(Veil, TheFadeInThinsAsCosOverEightTenthsWhileTheCameraComesIn) {
    for (bool zoomsOut : {true, false}) {
        SCOPED_TRACE(zoomsOut);
        auto veil = MakeSwitch(zoomsOut);
        const engine::Vector3 rest{1.0f, 2.0f, -10.0f};
        Frames(1);
        ASSERT_TRUE(veil->Faiding);
        ASSERT_TRUE(veil->draw);
        // The frame the veil has reached, from its first value; one frame further each frame.
        const int first = static_cast<int>(std::lround(std::acos(veil->blackAlpha) / 1.5707964f * 0.8f * 60.0f));
        float t = 0.0f;
        for (int frame = first; veil->blackAlpha > 0.0f; ++frame) {
            t = static_cast<float>(frame) / 60.0f;
            EXPECT_NEAR(veil->blackAlpha, std::cos(t / 0.8f * 1.5707964f), 1e-4f) << frame;
            const float along = std::min(t / 0.8f, 1.0f);
            const float z = rest.z + (zoomsOut ? 8.0f : -8.0f) * (1.0f - along);
            EXPECT_NEAR(veil->MainCamera->position().z, z, 1e-3f) << frame;
            Frames(1);
        }
        EXPECT_NEAR(t, 0.8f, 2.0f / 60.0f) << "covered to clear in 0.8 s";
        FramesWhileFading(*veil);
        EXPECT_FALSE(veil->draw);
        EXPECT_EQ(veil->faidMaterial->color(), SceneSwitch::kClear);
        EXPECT_EQ(veil->MainCamera->position(), rest) << "the camera rests where the scene put it";
        engine::Object::Destroy(veil->gameObject());
        Frames(1);
    }
}

TEST_F(Veil, TheFadeOutIsFullSoonerAtHigherFrameRatesThenAsksTheBufferSceneForTheScene) {
    const struct {
        double fps;
        float fullAfter;
    } rates[] = {{30.0, 0.60f}, {60.0, 0.47f}, {120.0, 0.38f}};
    for (const auto& rate : rates) {
        SCOPED_TRACE(rate.fps);
        directed.clear();
        auto veil = MakeSwitch(true);
        Frames(1);
        FramesWhileFading(*veil);
        veil->StartFaidOut("Burner", {4.0f, 1.0f, 0.0f});
        int frames = 0;
        while (veil->blackAlpha < 1.0f && frames < 1000) {
            Frames(1, 1.0 / rate.fps);
            ++frames;
        }
        EXPECT_NEAR(frames / rate.fps, rate.fullAfter, 0.05) << "the veil is full";
        EXPECT_TRUE(directed.empty()) << "not before two covered frames";
        FramesWhileFading(*veil, 1.0 / rate.fps);
        EXPECT_EQ(directed, std::vector<std::string>{"Burner"});
        EXPECT_EQ(SceneSwitch::LastTarget(), "Burner");
        engine::Object::Destroy(veil->gameObject());
        Frames(1);
    }
}

TEST_F(Veil, ALateForceCongratulationsStillDecidesAndASecondRequestChangesNothing) {
    auto veil = MakeSwitch(true);
    Frames(1);
    FramesWhileFading(*veil);
    veil->StartFaidOut("Lab", {3.0f, 0.0f, 0.0f});
    const engine::Vector3 end = veil->endPos;
    Frames(5);
    // Asked again during the fade: the first scene and camera path stay.
    veil->StartFaidOut("Mixer", {-3.0f, 0.0f, 0.0f});
    EXPECT_EQ(veil->sceneName, "Lab");
    EXPECT_EQ(veil->endPos, end);
    // The creature became a new element after the fade-out began.
    veil->ForceCongratulations = true;
    FramesWhileFading(*veil);
    EXPECT_EQ(directed, std::vector<std::string>{SceneSwitch::kCongratulations});
}

TEST_F(Veil, AWhiteFadeOutMarksTheNextFadeInWhiteEvenWhenItsOwnRequestIsIgnored) {
    auto veil = MakeSwitch(false);
    Frames(1);
    ASSERT_TRUE(veil->Faiding) << "fading in";
    veil->StartFaidOutWhite("Lab");
    EXPECT_FALSE(veil->sceneName == "Lab") << "the running fade keeps going";
    EXPECT_TRUE(SceneSwitch::wasWhiteFalg());
    EXPECT_EQ(veil->faidMaterial->color().r, 1.0f);
    engine::Object::Destroy(veil->gameObject());
    Frames(1);
    // The next scene's switch starts covered in white and ends clear black.
    auto next = MakeSwitch(false);
    Frames(1);
    EXPECT_FALSE(SceneSwitch::wasWhiteFalg());
    EXPECT_EQ(next->faidMaterial->color().r, 1.0f);
    FramesWhileFading(*next);
    EXPECT_EQ(next->faidMaterial->color(), SceneSwitch::kClear);
}

TEST_F(Veil, ASkippedFadeInShowsTheSceneAtOnceAndACameraLeftAloneNeverMoves) {
    SceneSwitch::SkipNextFadeIn() = true;
    auto skipped = MakeSwitch(true);
    Frames(1);
    EXPECT_FALSE(SceneSwitch::SkipNextFadeIn());
    EXPECT_FALSE(skipped->Faiding);
    EXPECT_FALSE(skipped->draw);
    EXPECT_EQ(skipped->faidMaterial->color(), SceneSwitch::kClear);
    EXPECT_EQ(skipped->MainCamera->position(), engine::Vector3(1.0f, 2.0f, -10.0f));
    engine::Object::Destroy(skipped->gameObject());
    Frames(1);

    auto still = MakeSwitch(true);
    still->AnimateCamera = false;
    for (int phase = 0; phase < 2; ++phase) {
        Frames(1);
        while (still->Faiding) {
            EXPECT_EQ(still->MainCamera->position(), engine::Vector3(1.0f, 2.0f, -10.0f));
            Frames(1);
        }
        if (phase == 0) still->StartFaidOut("Spinner", {5.0f, 5.0f, 0.0f});
    }
    EXPECT_EQ(directed, std::vector<std::string>{"Spinner"});
}

} // namespace
} // namespace Zintra
