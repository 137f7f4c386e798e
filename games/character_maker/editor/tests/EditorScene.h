// A small editor scene built in code for the controller's and the gesture router's tests: the
// main camera with the router, the interface camera, the character's tap colliders on their
// layers in front of the camera, the named panels, menu tabs, a strip with an icon, and "UI"
// with the controller, its hooks recording what they were asked. Gestures are handed to the
// router as the recogniser reports them; frames are stepped by hand.
#pragma once

#include "games/character_maker/base/Game.h"
#include "games/character_maker/editor/InputManager.h"
#include "games/character_maker/editor/UserInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageTable.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/SdlEvents.h"

#include <string>
#include <vector>

namespace Dolbo::testing {

// Records the messages an object gets by name.
class MessageLog : public engine::Component {
public:
    std::vector<std::string> got;
    void Tap(TFTapEvent) { got.push_back("Tap"); }
    void Drag(TFDragEvent) { got.push_back("Drag"); }
    void DragStarted(TFDragEvent) { got.push_back("DragStarted"); }
    void DragEnded() { got.push_back("DragEnded"); }
    void GestureEnded() { got.push_back("GestureEnded"); }
    void LongPress(TFLongPressEvent) { got.push_back("LongPress"); }
    void Twist(TFTwistEvent) { got.push_back("Twist"); }
    void Pinch(TFPinchEvent) { got.push_back("Pinch"); }
    static void Register() {
        static bool done = false;
        if (done) return;
        done = true;
        engine::MessageTable::Register("Tap", &MessageLog::Tap);
        engine::MessageTable::Register("Drag", &MessageLog::Drag);
        engine::MessageTable::Register("DragStarted", &MessageLog::DragStarted);
        engine::MessageTable::Register("DragEnded", &MessageLog::DragEnded);
        engine::MessageTable::Register("GestureEnded", &MessageLog::GestureEnded);
        engine::MessageTable::Register("LongPress", &MessageLog::LongPress);
        engine::MessageTable::Register("Twist", &MessageLog::Twist);
        engine::MessageTable::Register("Pinch", &MessageLog::Pinch);
    }
};

class EditorScene : public engine::testing::EngineFixture {
protected:
    // The interface's pixels: a strip and an icon at the bottom, the paint tab top right, and a
    // corner where nothing lies.
    static constexpr int kWidth = 1080, kHeight = 1920;
    engine::Vector2 emptyPixel{20, 1900}, iconPixel{200, 200}, stripPixel{800, 200}, tabPixel{1000, 1800};

    struct Calls {
        std::vector<std::string> saved;
        int navigations = 0, photoDone = 0, wheelOpened = 0, rotations = 0;
        std::vector<GameState> stoppedPoses;
        bool zooming = false;
    } calls;

    engine::Ref<UserInteraction> ui;
    engine::Ref<InputManager> router;
    engine::Ref<engine::GameObject> mainCameraObject, photo;

    void SetUp() override {
        EngineFixture::SetUp();
        MessageLog::Register();
    }

    // Builds the scene on a screen of that size and runs the start routine.
    void Build(int width = kWidth, int height = kHeight) {
        calls = {};
        engine::Screen::SetSize(width, height);
        mainCameraObject = engine::GameObject::Create("Main Camera");
        mainCameraObject->SetTag("MainCamera");
        auto camera = mainCameraObject->AddComponent<engine::Camera>();
        camera->SetFieldOfView(60.0f);
        mainCameraObject->transform()->SetPosition({0.0f, 0.3f, -0.76f});
        router = mainCameraObject->AddComponent<InputManager>();

        auto uiCameraObject = engine::GameObject::Create("Camera");
        auto uiCamera = uiCameraObject->AddComponent<engine::Camera>();
        uiCamera->SetOrthographic(true);
        uiCamera->SetOrthographicSize(1.0f);
        uiCameraObject->transform()->SetPosition({100.0f, 0.0f, -2.0f});

        // The tap colliders where the zoomed views look, on their layers.
        Part("HeadCollider", 25, {0.0f, 0.33f, 0.3f});
        Part("BodyCollider", 26, {0.0f, 0.231f, 0.3f});
        Part("LegLCollider", 29, {-0.05f, 0.14f, 0.3f});
        Part("LegRCollider", 29, {0.05f, 0.14f, 0.3f});
        // A strip on the interface layer with an icon that can be pulled out before it.
        strip = Collider("ScrollView_Stamps", 14, uiCamera, stripPixel, "Untagged", 0.5f, 2.0f);
        icon = Collider("StampIcon_1", 22, uiCamera, iconPixel, "Untagged", 0.2f, 1.0f);
        paintTab = Collider("Button_Paint", 14, uiCamera, tabPixel, "ButtonPaint", 0.1f, 1.0f);

        for (const char* name : {"Panel_EditCharacter", "Panel_ZoomedInHead", "Panel_ZoomedInArm", "Panel_ZoomedInLegs",
                                 "Panel_ZoomedInChest", "Panel_Stamps", "Panel_ColorPicker", "Panel_FaceStamps",
                                 "Sprite (PanelBackdrop)", "Panel_ColorWheel", "Panel_Bottom"})
            engine::GameObject::Create(name);
        engine::GameObject::Create("Character");
        photo = engine::GameObject::Create("Photo"); // active while the controller finds it

        auto uiObject = engine::GameObject::Create("UI");
        uiObject->SetActive(false);
        ui = uiObject->AddComponent<UserInteraction>();
        auto& h = ui->hooks;
        h.savePart = [this](const std::string& part) { calls.saved.push_back(part); };
        h.navigateToProject = [this] { ++calls.navigations; };
        h.photoDone = [this] {
            ++calls.photoDone;
            photo->SetActive(false);
        };
        h.openColorWheel = [this] { ++calls.wheelOpened; };
        h.isZooming = [this] { return calls.zooming; };
        h.setZooming = [this](bool z) { calls.zooming = z; };
        h.stopCharacterPose = [this](GameState s) { calls.stoppedPoses.push_back(s); };
        h.rotateCharacter = [this](const TFDragEvent&) { ++calls.rotations; };
        uiObject->SetActive(true);
        photo->SetActive(false);
        engine::Physics::SyncTransforms();
        Frames(2); // the start routine and its frame
    }

    engine::Ref<engine::GameObject> Collider(const char* name, int layer, const engine::Ref<engine::Camera>& camera,
                                             engine::Vector2 pixel, const char* tag, float size = 0.3f,
                                             float depth = 2.0f) {
        auto object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->SetTag(tag);
        auto ray = camera->ScreenPointToRay({pixel.x, pixel.y, 0.0f});
        object->transform()->SetPosition(ray.origin + ray.direction * depth);
        object->AddComponent<engine::BoxCollider>()->SetSize({size, size, 0.05f});
        object->AddComponent<MessageLog>();
        return object;
    }

    void Part(const char* name, int layer, engine::Vector3 at) {
        auto object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->SetTag("BodyColliders");
        object->transform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.04f, 0.04f, 0.02f});
        object->AddComponent<MessageLog>();
    }

    // Where a part lies on the screen through the main camera as it stands now.
    engine::Vector2 PixelOf(const char* name) {
        auto p = engine::Camera::main()->WorldToScreenPoint(engine::GameObject::Find(name)->transform()->position());
        return {p.x, p.y};
    }

    std::vector<std::string>& Got(const engine::Ref<engine::GameObject>& object) {
        return object->GetComponent<MessageLog>()->got;
    }

    static engine::Gesture Gesture(engine::GestureKind kind, engine::GesturePhase phase, engine::Vector2 start,
                                   engine::Vector2 position, engine::Vector2 delta = {0, 0}) {
        engine::Gesture g;
        g.kind = kind;
        g.phase = phase;
        g.startPosition = start;
        g.position = position;
        g.deltaPosition = delta;
        return g;
    }

    // A finger put down, tapped and lifted where the recogniser would report it: down, up, tap.
    void TapAt(engine::Vector2 pixel) {
        router->Route(Gesture(engine::GestureKind::FingerDown, engine::GesturePhase::Started, pixel, pixel));
        router->Route(Gesture(engine::GestureKind::FingerUp, engine::GesturePhase::Ended, pixel, pixel));
        router->Route(Gesture(engine::GestureKind::Tap, engine::GesturePhase::Ended, pixel, pixel));
    }

    // A one-finger drag from `from` by `move` pixels, in one update, the finger still down.
    void DragBy(engine::Vector2 from, engine::Vector2 move) {
        using engine::GesturePhase;
        router->Route(Gesture(engine::GestureKind::FingerDown, GesturePhase::Started, from, from));
        router->Route(Gesture(engine::GestureKind::Drag, GesturePhase::Started, from, from));
        engine::Vector2 to{from.x + move.x, from.y + move.y};
        router->Route(Gesture(engine::GestureKind::Drag, GesturePhase::Updated, from, to, move));
    }
    void LiftFinger(engine::Vector2 at) {
        router->Route(Gesture(engine::GestureKind::FingerUp, engine::GesturePhase::Ended, at, at));
    }

    void PressBack() {
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYDOWN, SDLK_ESCAPE));
        Frames(1);
        engine::Input::ProcessEvent(engine::testing::Key(SDL_KEYUP, SDLK_ESCAPE));
        Frames(1);
    }

    // Lets every choreography and the camera flight end (two seconds).
    void Settle() { Frames(120); }

    static float LocalY(const engine::Ref<engine::GameObject>& panel) { return panel->transform()->localPosition().y; }

    engine::Ref<engine::GameObject> strip, icon, paintTab;
};

} // namespace Dolbo::testing
