// The world button in a real frame (touch library, touch system and update manager on one scene
// object), a box collider seen by a real perspective main camera, and scripted fingers: a tap
// wherever the finger lifts, a cancel, touches it must not take, and its release of the pan state
// when it is destroyed mid-touch.
#include "games/plant_lab/kit/BasicButton.h"
#include "games/plant_lab/kit/TouchLibrary.h"
#include "games/plant_lab/kit/TouchSystem.h"

#include "games/plant_lab/base/UpdateManager.h"
#include "games/plant_lab/base/UpdatePriorityHub.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace Gruvio {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;

class TapCounter : public BasicButton {
public:
    int taps = 0;
    void OnTap() override { ++taps; }
};

// A receiver above the game's buttons that claims every press (an interface in front).
struct Gui : ITouchReceiver {
    bool claims = false;
    bool ShouldReceiveTouch(const STTouchRef&) override { return claims; }
    void ReceiveTouch(const STTouchRef&) override {}
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Gui); }
};

class LabBasicButton : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        engine::Input::Install();
        auto camGo = engine::GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = camGo->AddComponent<engine::Camera>();

        hub = engine::MakeRef<UpdatePriorityHub>();
        hub->Types = {"Gruvio.BasicButton", engine::Type::DottedName(typeid(TapCounter))};
        auto frame = engine::GameObject::Create("Frame");
        frame->SetActive(false);
        AddTouchLibrary(*frame, camera);
        frame->AddComponent<TouchSystem>();
        frame->AddComponent<UpdateManager>()->PriorityHub = hub;
        frame->SetActive(true);

        auto buttonGo = engine::GameObject::Create("World button");
        buttonGo->SetActive(false);
        auto box = buttonGo->AddComponent<engine::BoxCollider>();
        box->SetSize(engine::Vector3(1.0f));
        button = buttonGo->AddComponent<TapCounter>();
        button->collider = box;
        buttonGo->SetActive(true);
        TouchSystem::AddTouchReceiver(gui);
        Frames(3);
        // The button's centre and a point well beside it, in SDL's window terms.
        const engine::Vector3 c = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
        over = {c.x, engine::testing::kScreenH - c.y};
        beside = {over.x + 300.0f, over.y};
    }
    void TearDown() override {
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    void Frame(const std::vector<SDL_Event>& events = {}) {
        for (const auto& e : events) engine::Input::ProcessEvent(e);
        Frames(1);
    }

    engine::Ref<engine::Camera> camera;
    engine::Ref<UpdatePriorityHub> hub;
    engine::Ref<TapCounter> button;
    std::shared_ptr<Gui> gui = std::make_shared<Gui>();
    engine::Vector2 over, beside;
};

TEST_F(LabBasicButton, ATouchThatBeganOnTheButtonTapsWhereverItEnds) {
    struct Case {
        const char* name;
        bool cancel;  // the app pauses instead of the finger lifting
        float endAtX; // where the finger lifts
        int taps;
    };
    const Case cases[] = {
        {"lifted on the button", false, 0.0f, 1},
        {"dragged off and lifted beside it", false, 300.0f, 1},
        {"cancelled by a pause", true, 0.0f, 1},
    };
    int finger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button->taps = 0;
        Frame({FingerDown(finger, over.x, over.y)});
        ASSERT_TRUE(button->_panState) << "it follows the finger";
        const auto state = button->_panState;
        Frame({FingerMove(finger, over.x + c.endAtX, over.y)});
        EXPECT_EQ(button->taps, 0);
        if (c.cancel) {
            GamesKit::Zuduze::DedozaZazad::Instance()->OnApplicationPause(true);
            Frame();
        } else {
            Frame({FingerUp(finger, over.x + c.endAtX, over.y)});
        }
        EXPECT_EQ(button->taps, c.taps);
        EXPECT_FALSE(button->_panState);
        EXPECT_EQ(state->GetRetainCount(), 0);
        ++finger;
    }
}

TEST_F(LabBasicButton, TouchesClaimedAboveOrBegunElsewhereAreNeverTaken) {
    struct Case {
        const char* name;
        bool guiClaims;
        bool downOver; // else down beside, then slid over
    };
    const Case cases[] = {
        {"claimed by the interface in front", true, true},
        {"down beside the button", false, false},
    };
    int finger = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gui->claims = c.guiClaims;
        const engine::Vector2 down = c.downOver ? over : beside;
        Frame({FingerDown(finger, down.x, down.y)});
        Frame({FingerMove(finger, over.x, over.y)}); // held over it now
        Frame({FingerUp(finger, over.x, over.y)});
        EXPECT_FALSE(button->_panState);
        EXPECT_EQ(button->taps, 0);
        ++finger;
    }
}

TEST_F(LabBasicButton, AButtonDestroyedMidTouchLetsItsPanStateGo) {
    Frame({FingerDown(1, over.x, over.y)});
    ASSERT_TRUE(button->_panState);
    const auto state = button->_panState;
    EXPECT_EQ(state->GetRetainCount(), 1);
    engine::Object::DestroyImmediate(button->gameObject());
    EXPECT_EQ(state->GetRetainCount(), 0);
    Frame({FingerUp(1, over.x, over.y)});
}

} // namespace
} // namespace Gruvio
