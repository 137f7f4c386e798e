// The lab's pull-down chart as the scenes place it (its own orthographic camera, the grab area,
// the rope and the handle hanging on its spring), tugged by real fingers through the scene's
// dispatcher: a tap or a pull that goes far enough rolls it down and asks for the periodic table
// through "BufferScene1" with the next fade-in skipped; shorter pulls spring back to rest; a chart
// coming back from the table starts at the bottom and rolls up. The handle follows a finger within
// its rope and swings as a reminder only when it may.
#include "games/elements_lab/kit/DedozaZazad.h"
#include "games/elements_lab/lab/PulldownChart.h"
#include "games/elements_lab/lab/ScreenHandle.h"
#include "games/elements_lab/progress/SceneSwitch.h"
#include "games/elements_lab/scenes/TitleParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

namespace Zintra {
namespace {

using engine::GameObject;
using engine::Ref;

class ChartOnAFinger : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        root = GameObject::Create("Lab");
        auto touches = GameObject::Create("Touches");
        touches->SetActive(false);
        st = AddTouchDispatcher(*touches, nullptr);
        touches->SetActive(true);
        for (int i = 0; i < 4 && !st->IsStarted(); ++i) Frames(1);
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    void MakeChart() {
        chart = TitleParts::PlaceChart(root);
        Frames(2);
        camera = chart->OrthographicCamera;
    }
    // A finger event at a world height of the chart's view, on the handle's line.
    SDL_Event At(Uint32 type, float worldY) const {
        const auto p = camera->WorldToScreenPoint({TitleParts::kChartRigX, worldY, 0.0f});
        return engine::testing::Finger(type, 3, p.x, engine::testing::kScreenH - p.y);
    }
    void Finger(Uint32 type, float worldY) {
        engine::Input::ProcessEvent(At(type, worldY));
        Frames(1);
    }
    float ChartY() const { return chart->transform()->position().y; }

    Ref<GameObject> root;
    Ref<DedozaZazad> st;
    Ref<PulldownChart> chart;
    Ref<engine::Camera> camera;
};

TEST_F(ChartOnAFinger, ATapOrAPullFarEnoughRollsItDownAndShorterPullsSpringBack) {
    // Heights the finger passes through, one a frame after it comes down on the handle (4.4), then
    // held still for `hold` frames before each of the `last` heights and the lift.
    const struct {
        const char* what;
        float to;
        int steps;
        std::vector<float> last;
        bool rollsDown;
    } cases[] = {
        {"a tap", 4.4f, 0, {}, true},
        {"a small pull released above 0.9 x the size", 3.5f, 10, {}, false},
        {"a pull downwards past 0.9 x the size", 2.6f, 15, {}, true},
        {"a pull that last moved up, above -0.5 x the size", 1.0f, 20, {1.6f}, false},
        {"a pull below -0.5 x the size that last moved up", -4.6f, 40, {-4.0f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SceneSwitch::SkipNextFadeIn() = false;
        MakeChart();
        const float rest = ChartY();
        EXPECT_FLOAT_EQ(rest, TitleParts::kChartRestY);
        EXPECT_FLOAT_EQ(chart->yPosStartAutoDragDown, 4.5f);
        EXPECT_FLOAT_EQ(chart->yPosForceAutoDragDown, -2.5f);
        EXPECT_NEAR(chart->yPosBottom, -5.0f - TitleParts::kRopeLength, 1e-4f);
        Finger(SDL_FINGERDOWN, 4.4f);
        EXPECT_TRUE(chart->touch) << "the handle's area takes the finger";
        for (int k = 1; k <= c.steps; ++k) Finger(SDL_FINGERMOTION, 4.4f + (c.to - 4.4f) * k / c.steps);
        Frames(60);
        for (float y : c.last) Finger(SDL_FINGERMOTION, y);
        Finger(SDL_FINGERUP, c.last.empty() ? c.to : c.last.back());
        const bool rolled = FramesUntil([&] { return chart->left(); }, 4.0);
        EXPECT_EQ(rolled, c.rollsDown);
        if (c.rollsDown) {
            EXPECT_EQ(SceneSwitch::LastTarget(), "PeriodicTable");
            EXPECT_TRUE(SceneSwitch::SkipNextFadeIn());
            EXPECT_LE(ChartY(), chart->yPosBottom);
        } else {
            EXPECT_NEAR(ChartY(), rest, 0.01f) << "back at rest";
            EXPECT_FALSE(chart->isAutoDragging);
            EXPECT_FALSE(SceneSwitch::SkipNextFadeIn());
        }
        engine::Object::Destroy(root->transform()->Find("ChartRig")->gameObject());
        Frames(2);
    }
}

TEST_F(ChartOnAFinger, RollingItTakesNoFingerAndComingBackFromTheTableItRollsUp) {
    PulldownChart::StartPulledDown() = true;
    MakeChart();
    EXPECT_FALSE(PulldownChart::StartPulledDown()) << "used once";
    EXPECT_TRUE(chart->isAutoDragging);
    EXPECT_LT(ChartY(), 0.0f);
    Finger(SDL_FINGERDOWN, ChartY() - 0.8f);
    EXPECT_FALSE(chart->touch) << "no finger while it rolls";
    Finger(SDL_FINGERUP, ChartY() - 0.8f);
    ASSERT_TRUE(FramesUntil([&] { return !chart->isAutoDragging; }, 5.0));
    EXPECT_GT(ChartY(), chart->yPosStartAutoDragDown);
    Frames(120);
    EXPECT_NEAR(ChartY(), TitleParts::kChartRestY, 0.01f);
    EXPECT_FALSE(chart->left());
}

TEST_F(ChartOnAFinger, TheHandleFollowsAFingerWithinItsRopeAndAtLeastHalfAUnitBelowItsTop) {
    MakeChart();
    auto handle = chart->ScreenHandle;
    ASSERT_TRUE(handle && handle->HandleEnd && handle->HandleStartTransform);
    const engine::Vector3 top = handle->HandleStartTransform->position();
    EXPECT_NEAR(handle->handleLength, TitleParts::kRopeLength + 0.25f - 0.05f + 0.1f, 1e-3f);
    const engine::Vector3 targets[] = {{top.x + 30.0f, top.y + 10.0f, 0.0f},
                                       {top.x - 0.2f, top.y + 3.0f, 0.0f},
                                       {top.x, top.y - 50.0f, 0.0f},
                                       {top.x + 0.3f, top.y - 0.6f, 0.0f}};
    for (const auto& to : targets) {
        for (int i = 0; i < 40; ++i) {
            handle->Drag(to);
            const engine::Vector3 at = handle->HandleEnd->transform()->position();
            ASSERT_LE(at.y, top.y - 0.5f + 1e-4f);
            // (hanging, it sags a hair past its rope on its spring)
            ASSERT_LE(glm::length(at - top), handle->handleLength + 0.02f);
            Frames(1);
        }
    }
    // Held towards the right, the handle leans along its rope: turned about z, the right way.
    for (int i = 0; i < 40; ++i) handle->Drag({top.x + 3.0f, top.y - 0.6f, 0.0f});
    EXPECT_GT(handle->HandleEnd->transform()->eulerAngles().z, 1.0f);
}

TEST_F(ChartOnAFinger, TheHandleSwingsAsAReminderOnlyWhenItMay) {
    // (seconds from the case's start) the table was left at, the scene starts at, the first swing
    const struct {
        float leftTable, sceneAt, firstEligible;
    } cases[] = {{0.0f, 0.0f, 120.0f}, {100.0f, 0.0f, 220.0f}, {0.0f, 125.0f, 145.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstEligible);
        const float start = engine::Time::time();
        ScreenHandle::LeftPeriodicTableTime() = start + c.leftTable;
        while (engine::Time::time() < start + c.sceneAt) Frames(1, 0.1);
        MakeChart();
        auto handle = chart->ScreenHandle;
        while (engine::Time::time() < start + c.firstEligible - 0.3f) Frames(1, 0.1);
        EXPECT_EQ(handle->nextBumpTime, -1.0f) << "no reminder yet";
        Frames(6, 0.1);
        const float eligibleAt = engine::Time::time();
        EXPECT_NEAR(handle->nextBumpTime, eligibleAt + 10.0f, 0.35f) << "the first eligible frame only schedules";
        const float x0 = handle->HandleEnd->transform()->position().x;
        Frames(90, 0.1);
        EXPECT_NEAR(handle->HandleEnd->transform()->position().x, x0, 0.01f) << "still hanging";
        Frames(12, 0.1);
        EXPECT_GT(std::fabs(handle->HandleEnd->transform()->position().x - x0), 0.02f) << "the reminder's swing";
        engine::Object::Destroy(root->transform()->Find("ChartRig")->gameObject());
        Frames(2);
    }
}

} // namespace
} // namespace Zintra
