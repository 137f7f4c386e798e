// A camera rig for the camera floor's tests: the GUI camera with its fade, the overview and zoom
// view cameras with their culling data, the globe and the controller, over a flat island of edge
// 200 with its water at 0, every upward hook counted. Frames are stepped at 60 a second.
#pragma once

#include "games/nature/base/CullableCamera.h"
#include "games/nature/camera/CameraController.h"
#include "games/nature/camera/CameraFade.h"
#include "games/nature/camera/CameraRotation.h"
#include "games/nature/camera/CameraWorld.h"
#include "games/nature/camera/OverViewCameraController.h"
#include "games/nature/camera/ZoomViewCameraController.h"

#include "games/kit/touch/DedozaZazad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Feldra::Runtime::Camera::testing {

class CameraRig : public engine::testing::EngineFixture {
protected:
    static constexpr float kSize = 200;
    static constexpr double kDt = 1.0 / 60.0;

    void SetUp() override {
        EngineFixture::SetUp();
        auto& world = CameraWorld::Current();
        world.Size = [] { return kSize; };
        world.WaterLevel = [this] { return water; };
        world.GetDepth = [this](float x, float z) { return ground(x, z); };
        world.ViewMode = [this] { return mode; };
        world.SetViewMode = [this](CameraViewMode m, bool force) {
            if (m == mode && !force) return;
            mode = m;
            ++calls["SetViewMode"];
            controller->SetMainCamera(m == CameraViewMode::ZoomView
                                          ? static_cast<IMainCameraController*>(zoom.get())
                                          : static_cast<IMainCameraController*>(overview.get()));
        };

        auto touchObject = engine::GameObject::Create("Touch");
        dispatcher = touchObject->AddComponent<GamesKit::Zuduze::DedozaZazad>();
        dispatcher->proxyKind = GamesKit::Zuduze::DedozaZazad::ProxyKind::None;

        auto guiObject = engine::GameObject::Create("GuiCamera");
        guiCamera = guiObject->AddComponent<engine::Camera>();
        guiCamera->SetOrthographic(true);
        guiCamera->SetOrthographicSize(5);
        guiCamera->SetAspect(16.0f / 9.0f);
        fade = guiObject->AddComponent<CameraFade>();

        auto globeObject = engine::GameObject::Create("Globe");
        globeObject->transform()->SetPosition({7, -3, 1});
        globe = globeObject->AddComponent<CameraRotation>();
        globe->Globe = globeObject->transform();
        globe->guiCamera = guiCamera;
        globe->MaxRotationSpeed = 1;

        auto overviewObject = engine::GameObject::Create("OverviewCamera");
        overviewObject->AddComponent<engine::Camera>()->SetFieldOfView(54);
        overviewObject->AddComponent<Nature::CullableCamera>();
        overview = overviewObject->AddComponent<OverViewCameraController>();

        auto zoomObject = engine::GameObject::Create("ZoomCamera");
        zoomObject->AddComponent<engine::Camera>()->SetFieldOfView(60);
        zoomObject->AddComponent<Nature::CullableCamera>();
        zoom = zoomObject->AddComponent<ZoomViewCameraController>();
        zoomObject->SetActive(false);

        auto controllerObject = engine::GameObject::Create("CameraController");
        controller = controllerObject->AddComponent<CameraController>();
        controller->guiCamera = guiCamera;
        controller->overviewCamera = overview;
        controller->zoomviewCamera = zoom;
        auto& h = controller->hooks;
        Count(h.ShowHomeScreen, "ShowHomeScreen");
        Count(h.HideHomeScreen, "HideHomeScreen");
        Count(h.ShowOverViewToolBar, "ShowOverViewToolBar");
        Count(h.HideOverViewToolBar, "HideOverViewToolBar");
        Count(h.ShowHomeButton, "ShowHomeButton");
        Count(h.EnableOverViewToolBar, "EnableOverViewToolBar");
        Count(h.ShowZoomViewGUI, "ShowZoomViewGUI");
        Count(h.HideZoomViewGUI, "HideZoomViewGUI");
        Count(h.DisableTools, "DisableTools");
        Count(h.NavigateToProject, "NavigateToProject");
        // The world puts the overview on screen at the game's start.
        controller->SetMainCamera(overview.get());
    }

    void Count(std::function<void()>& hook, std::string name) {
        hook = [this, name] { ++calls[name]; };
    }
    int Calls(const std::string& name) const {
        auto it = calls.find(name);
        return it == calls.end() ? 0 : it->second;
    }
    // Steps frames until `seconds` of game time have passed.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5), kDt); }
    // Frames until the hook has been called, counted from now; -1 when it is not within `limit`.
    int FramesUntilCalled(const std::string& name, int limit = 600) {
        const int before = Calls(name);
        for (int i = 1; i <= limit; ++i) {
            Frames(1, kDt);
            if (Calls(name) > before) return i;
        }
        return -1;
    }
    // Start covered, home screen shown, play flown down and ended.
    void ToOverview() {
        Seconds(1.6);
        controller->SwitchToOverviewFromHome();
        Seconds(2.7);
    }

    std::function<float(float, float)> ground = [](float, float) { return 1.0f; };
    float water = 0;
    CameraViewMode mode = CameraViewMode::OverView;
    // A finger's record: down at `p` in its first frame, then held, lifted in its last.
    static GamesKit::Zuduze::STTouchRef Record(int index, engine::Vector2 p) {
        auto t = std::make_shared<GamesKit::Zuduze::STTouch>();
        t->Index = index;
        t->Position = t->StartPosition = p;
        t->State = GamesKit::Zuduze::STTouchState::Press;
        return t;
    }

    // One frame of `finger` at `p` handed to `handler`: a new record pressed in its first frame,
    // then held, lifted when `released`.
    void FingerFrame(const std::function<void(const GamesKit::Zuduze::STTouchList&)>& handler, int index,
                     engine::Vector2 p, bool pressed, bool released) {
        using GamesKit::Zuduze::STTouchState;
        if (pressed) finger = Record(index, p);
        finger->Position = p;
        finger->State = pressed ? STTouchState::Press : released ? STTouchState::Release : STTouchState::Hold;
        handler({finger});
        Frames(1, kDt);
    }

    std::map<std::string, int> calls;
    engine::Ref<GamesKit::Zuduze::DedozaZazad> dispatcher;
    GamesKit::Zuduze::STTouchRef finger;
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<CameraFade> fade;
    engine::Ref<CameraRotation> globe;
    engine::Ref<OverViewCameraController> overview;
    engine::Ref<ZoomViewCameraController> zoom;
    engine::Ref<CameraController> controller;
};

} // namespace Feldra::Runtime::Camera::testing
