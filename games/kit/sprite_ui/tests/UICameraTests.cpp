// The interface input: scripted fingers through the engine's input reach a UI camera, which sends
// press, drag and click messages to the colliders on layer 13 and to nothing on other layers.
#include "UIFixture.h"

#include "games/kit/sprite_ui/UICamera.h"

#include "engine/core/MessageTable.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"

#include <string>
#include <vector>

namespace GamesKit::testing {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Writes down the toolkit's messages its object gets.
class ButtonProbe : public engine::Component {
public:
    // Kept in order of arrival, so a test checks the sequence of messages as well as which ones
    // came.
    std::vector<std::string> heard;
    void OnPress(bool down) { heard.push_back(down ? "press" : "release"); }
    void OnClick() { heard.push_back("click"); }
    void OnDrag(Vector2 delta) {
        // The casts drop any fraction, which keeps the text exact for the whole-pixel moves the
        // tests script.
        heard.push_back("drag " + std::to_string(static_cast<int>(delta.x)) + "," +
                        std::to_string(static_cast<int>(delta.y)));
    }
};

class UICameraTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // SetUp runs before each test, but a function-local static is initialised once per
        // process, so the handlers are registered a single time.
        static const bool registered = [] {
            engine::MessageTable::Register("OnPress", &ButtonProbe::OnPress);
            engine::MessageTable::Register("OnClick", &ButtonProbe::OnClick);
            engine::MessageTable::Register("OnDrag", &ButtonProbe::OnDrag);
            return true;
        }();
        (void)registered;
        uiCamera = camera->gameObject()->AddComponent<UICamera>();
    }

    // A button: a box collider of the size around a world point, on a layer.
    static engine::Ref<ButtonProbe> MakeButton(const char* name, engine::Vector3 at, Vector2 size, int layer) {
        // The probe sits on the same object as the collider, because the messages go to the object
        // whose collider the finger hits.
        auto go = engine::GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize({size.x, size.y, 1});
        return go->AddComponent<ButtonProbe>();
    }

    engine::Ref<UICamera> uiCamera;
};

// An empty list gives an empty string, which is how the tests say that nothing was heard.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& e : v) s += (s.empty() ? "" : "; ") + e;
    return s;
}

TEST_F(UICameraTest, FingersOnLayer13GetPressDragAndClickAndOtherLayersNothing) {
    // Screen centre (48, 32), one pixel a unit. The interface button spans screen x 16..40, y 24..40;
    // a button on the default layer spans x 64..80; another default-layer box stands in front of
    // the interface button and must not hide it.
    auto ui = MakeButton("Interface button", {-20, 0, 0}, {24, 16}, UICamera::kInterfaceLayer);
    auto world = MakeButton("World button", {24, 0, 0}, {16, 16}, 0);
    // The camera stands at z -10, so this box at z -5 is nearer to it than the button at z 0 and
    // covers the same pixels. A hit test that took in the default layer would find the box first.
    auto blocker = MakeButton("World box in front", {-20, 0, -5}, {24, 16}, 0);
    struct Event {
        TouchPhase phase;
        Vector2 at;
    };
    struct Case {
        const char* name;
        std::vector<Event> events; // finger 0, one event a frame
        const char* uiHeard;
    };
    // Drag texts hold the move since the previous event: from (20, 30) to (30, 30) is "drag 10,0",
    // then to (30, 35) is "drag 0,5". The release goes to the object that was pressed even when
    // the finger has left it, as at x 50, but a click also needs the finger to be lifted on it. A
    // finger that came down at x 8 pressed nothing, so sliding onto the button brings no messages.
    const Case cases[] = {
        {"a tap on the interface button",
         {{TouchPhase::Began, {28, 32}}, {TouchPhase::Ended, {28, 32}}},
         "press; release; click"},
        {"a drag within it clicks when lifted on it",
         {{TouchPhase::Began, {20, 30}},
          {TouchPhase::Moved, {30, 30}},
          {TouchPhase::Moved, {30, 35}},
          {TouchPhase::Ended, {30, 35}}},
         "press; drag 10,0; drag 0,5; release; click"},
        {"dragged off and lifted outside: no click",
         {{TouchPhase::Began, {28, 32}}, {TouchPhase::Moved, {50, 32}}, {TouchPhase::Ended, {50, 32}}},
         "press; drag 22,0; release"},
        {"a cancelled finger releases without a click",
         {{TouchPhase::Began, {28, 32}}, {TouchPhase::Canceled, {28, 32}}},
         "press; release"},
        {"a finger that came down elsewhere and is lifted on it",
         {{TouchPhase::Began, {8, 32}}, {TouchPhase::Moved, {28, 32}}, {TouchPhase::Ended, {28, 32}}},
         ""},
        {"a tap on the default layer's button", {{TouchPhase::Began, {72, 32}}, {TouchPhase::Ended, {72, 32}}}, ""},
    };
    for (const auto& c : cases) {
        // The other two probes are not cleared, so they have to stay silent through the whole
        // table.
        ui->heard.clear();
        for (const auto& e : c.events) {
            // Each event gets a frame of its own, so the camera handles every phase separately.
            engine::Input::InjectTouch(0, e.phase, e.at);
            Frames(1);
        }
        EXPECT_EQ(Joined(ui->heard), c.uiHeard) << c.name;
        EXPECT_EQ(Joined(world->heard), "") << c.name;
        EXPECT_EQ(Joined(blocker->heard), "") << c.name;
    }
    // The last tap landed on the default layer's button and sent no message, yet its position is
    // still recorded.
    EXPECT_EQ(UICamera::lastTouchPosition(), Vector2(72, 32));
}

// The log is not cleared in this test, so each expected string is the running total, and an
// unchanged string means that the latest taps were not heard.
TEST_F(UICameraTest, TurningTheInputOffOrTheColliderOffLeavesTheButtonDeaf) {
    auto ui = MakeButton("Interface button", {-20, 0, 0}, {24, 16}, UICamera::kInterfaceLayer);
    engine::Input::InjectTouch(0, TouchPhase::Began, {28, 32});
    Frames(1);
    // The rest depends on finger 0 really holding the button, so the test stops here if it does
    // not.
    ASSERT_EQ(uiCamera->pressedObject(0), ui->gameObject());
    // The camera goes off while the finger is still down. The button must end up released rather
    // than stuck pressed, but the lift that follows earns no click and the next tap is not heard.
    uiCamera->SetEnabled(false);
    engine::Input::InjectTouch(0, TouchPhase::Ended, {28, 32});
    Frames(1);
    engine::Input::InjectTouch(0, TouchPhase::Began, {28, 32});
    engine::Input::InjectTouch(0, TouchPhase::Ended, {28, 32});
    Frames(2);
    EXPECT_EQ(Joined(ui->heard), "press; release");
    uiCamera->SetEnabled(true);
    // With the camera enabled again, the touch switch is the one thing left that can keep the
    // button deaf.
    uiCamera->SetUseTouch(false);
    engine::Input::InjectTouch(0, TouchPhase::Began, {28, 32});
    engine::Input::InjectTouch(0, TouchPhase::Ended, {28, 32});
    Frames(2);
    EXPECT_EQ(Joined(ui->heard), "press; release") << "touch input off";
    // A button is switched off by disabling its collider.
    uiCamera->SetUseTouch(true);
    // The object and its probe stay as they were; without an enabled collider the finger has
    // nothing to hit.
    ui->gameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    engine::Input::InjectTouch(0, TouchPhase::Began, {28, 32});
    Frames(1);
    engine::Input::InjectTouch(0, TouchPhase::Ended, {28, 32});
    Frames(1);
    EXPECT_EQ(Joined(ui->heard), "press; release") << "collider off";
    // A full tap after the collider returns shows that the silence came from the switches and left
    // no lasting state behind: one press, release and click join the total.
    ui->gameObject()->GetComponent<engine::BoxCollider>()->SetEnabled(true);
    engine::Input::InjectTouch(0, TouchPhase::Began, {28, 32});
    Frames(1);
    engine::Input::InjectTouch(0, TouchPhase::Ended, {28, 32});
    Frames(1);
    EXPECT_EQ(Joined(ui->heard), "press; release; press; release; click") << "collider on again";
}

} // namespace
} // namespace GamesKit::testing
