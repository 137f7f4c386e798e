// The plant lab's touch library as the lab scene puts it up: on a desktop the mouse plays as one
// finger of the touch records (a quick click is a tap, a long drag no slide), a pause leaves every
// finger cancelled, and the two screen-point conversions through the library's camera.
#include "games/plant_lab/kit/TouchLibrary.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace Gruvio {
namespace {

class LabTouchLibrary : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        auto camGo = engine::GameObject::Create("Main Camera");
        camGo->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = camGo->AddComponent<engine::Camera>();
        auto host = engine::GameObject::Create("Touch");
        host->SetActive(false);
        st = AddTouchLibrary(*host, camera);
        host->SetActive(true);
        Frames(3);
        st->AddTouchDelegate(DedozaZazad::OnTouchDelegate(this, &LabTouchLibrary::OnTouch), 0);
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    void OnTouch(const STTouchList& touches) {
        for (const auto& t : touches) {
            // Every record the lab's library hands out is the lab's own.
            EXPECT_TRUE(LabTouch(t));
            if (t->State == STTouchState::Press) kept = LabTouch(t);
        }
        ++calls;
    }
    void Frame(std::initializer_list<SDL_Event> events, double dt = 1.0 / 60.0) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1, dt);
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<DedozaZazad> st;
    STTouchRef kept;
    int calls = 0;
};

TEST_F(LabTouchLibrary, TheMouseIsAFingerWhoseQuickClickIsATapAndALongDragIsNoSlide) {
    using namespace engine::testing;
    ASSERT_TRUE(st->IsRunning());
    struct Case {
        const char* name;
        int frames; // held, at 0.05 s each
        int moveTo; // x the drag ends at
        bool tapped, slided;
    };
    const Case cases[] = {
        {"a quick click", 1, 102, true, false},
        {"a quick flick", 2, 300, false, true},
        {"a slow drag", 6, 300, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kept = nullptr;
        Frame({MouseDown(100, 300)});
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->Index, GamesKit::Zuduze::STTouchProxy::kMouseFingerId);
        for (int i = 0; i < c.frames; ++i) Frame({MouseMove(c.moveTo, 300)}, 0.05);
        EXPECT_EQ(kept->Tapped(), c.tapped);
        EXPECT_EQ(kept->Slided(), c.slided);
        Frame({MouseUp(c.moveTo, 300)});
        EXPECT_EQ(kept->State, STTouchState::Release);
    }
}

TEST_F(LabTouchLibrary, APauseLeavesEveryFingerCancelledAndTheDelegatesToldOnce) {
    using namespace engine::testing;
    Frame({FingerDown(1, 500, 300), MouseDown(100, 100)});
    ASSERT_TRUE(kept);
    const int before = calls;
    st->OnApplicationPause(true);
    EXPECT_EQ(calls, before + 1);
    EXPECT_EQ(kept->State, STTouchState::Cancel);
    // The mouse held across the pause is no finger until pressed again.
    Frame({MouseMove(120, 100)});
    EXPECT_EQ(calls, before + 1);
}

TEST_F(LabTouchLibrary, ScreenPointsMeetTheirDepthThroughTheLibrarysCamera) {
    const engine::Vector3 centre = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    const engine::Vector3 onPlane = DedozaZazad::PositionAtZPerspective(centre, 4.0f, nullptr);
    EXPECT_NEAR(onPlane.z, 4.0f, 1e-3f);
    EXPECT_NEAR(onPlane.x, 0.0f, 1e-3f);
    // The orthographic rule: depth (camera z - z) = -10 - (-15) = 5, so 5 in front of the camera.
    camera->SetOrthographic(true);
    const engine::Vector3 ortho = DedozaZazad::PositionAtZOrthographic(centre, -15.0f, camera.get());
    EXPECT_NEAR(ortho.z, -5.0f, 1e-3f);
}

} // namespace
} // namespace Gruvio
