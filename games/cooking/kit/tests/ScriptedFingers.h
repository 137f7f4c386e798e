// Fingers a test puts down, moves and lifts through the kitchen's real touch manager, and the
// fixture that seats them: an orthographic camera of size 5 that looks at the table from 10 in
// front, and a touch manager reading the scripted fingers instead of the device.
#pragma once

#include "games/cooking/kit/TouchManager.h"

#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Brasko::testing {

// A press is reported once and then held, a lift once as a release and then gone.
class ScriptedFingers : public GamesKit::Zuduze::TouchProxy {
public:
    bool Update(GamesKit::Zuduze::DedozaZazad& st) override {
        std::erase_if(fingers, [this](const auto& f) {
            if (!lifted.count(f.get())) return false;
            lifted.erase(f.get());
            pressed.erase(f.get());
            return true;
        });
        for (auto& f : fingers) {
            if (pressed.count(f.get()) && f->State == STTouchState::Press) f->State = STTouchState::Hold;
            st.SubmitTouch(f);
            pressed.insert(f.get());
            if (f->State == STTouchState::Release) lifted.insert(f.get());
        }
        return !fingers.empty();
    }
    void ReleaseAllTouches() override {
        for (auto& f : fingers) f->State = STTouchState::Release;
    }
    std::vector<STTouchRef> fingers;

private:
    std::set<const void*> pressed, lifted;
};

class ScriptedFingersFixture : public GamesKit::testing::Physics2DFixture {
protected:
    // The camera (named `cameraName`, handed to `dress` before the manager sees it) and the touch
    // manager; the manager starts two frames after this, which the caller steps.
    void MakeCameraAndTouches(const char* cameraName = "Camera",
                              const std::function<void(engine::GameObject&)>& dress = {}) {
        auto cam = engine::GameObject::Create(cameraName);
        cam->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        if (dress) dress(*cam);
        auto host = engine::GameObject::Create("TouchManager");
        host->SetActive(false);
        touches = AddTouchManager(*host, camera);
        auto proxy = std::make_unique<ScriptedFingers>();
        fingers = proxy.get();
        touches->SetProxy(std::move(proxy));
        host->SetActive(true);
    }

    engine::Vector2 Screen(engine::Vector3 world) const {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger numbered after those already down, pressed at a world point.
    STTouchRef Press(engine::Vector3 at) {
        auto f = std::make_shared<STTouch>();
        f->Index = static_cast<int>(fingers->fingers.size()) + 1;
        f->State = STTouchState::Press;
        MoveTo(*f, at);
        fingers->fingers.push_back(f);
        return f;
    }
    void MoveTo(STTouch& f, engine::Vector3 at) const { f.Position = Screen(at); }
    static void Lift(const STTouchRef& f) { f->State = STTouchState::Release; }

    engine::Ref<engine::Camera> camera;
    engine::Ref<DedozaZazad> touches;
    ScriptedFingers* fingers = nullptr;
};

} // namespace Brasko::testing
