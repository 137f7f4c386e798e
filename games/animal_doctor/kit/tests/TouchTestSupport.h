// A fixture for the touch layer's tests: a clean engine with input, a 720 x 1280 portrait screen,
// an orthographic main camera 10 units high over the origin (128 pixels a unit), the game's live
// touch handler, and the pixel over a world point.
#pragma once

#include "games/animal_doctor/base/Statics.h"
#include "games/animal_doctor/kit/VirtualTouch.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Pawlo::testing {

class DoctorTouchFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Fresh();
    }
    void TearDown() override {
        ResetStatics();
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // A new scene with the screen, the camera and the handler (for one case of a table).
    void Fresh() {
        engine::Engine::ResetForTesting(false);
        engine::Input::ResetForTesting();
        engine::Input::Install();
        ResetStatics();
        engine::Screen::SetSize(720, 1280);
        mainCamera = MakeCamera("Main Camera", true);
        ASSERT_TRUE(VirtualTouch::EnsureHandler());
    }
    engine::Ref<engine::Camera> MakeCamera(const char* name, bool main) {
        auto go = engine::GameObject::Create(name);
        if (main) go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
        return cam;
    }
    engine::Vector2 Pixel(float x, float y) const {
        const engine::Vector3 s = mainCamera->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
    // One frame with these fingers down, moving or lifting at world points.
    void Touch(int finger, engine::TouchPhase phase, float x, float y) {
        engine::Input::InjectTouch(finger, phase, Pixel(x, y));
        Frames(1);
    }

    engine::Ref<engine::Camera> mainCamera;
};

} // namespace Pawlo::testing
