// The click-message component, checkboxes and the press-scale effect, driven by fingers through
// the interface camera against box colliders on the headless window.
#include "games/kit/sprite_ui/tests/UIFixture.h"

#include "games/kit/sprite_ui/UIButtonMessage.h"
#include "games/kit/sprite_ui/UICamera.h"
#include "games/kit/sprite_ui/UICheckbox.h"
#include "games/kit/tween/Tween.h"
#include "games/kit/tween/UIButtonScale.h"

#include "engine/core/MessageTable.h"
#include "engine/physics/BoxCollider.h"

#include <string>
#include <vector>

namespace GamesKit::testing {
namespace {

using engine::TouchPhase;
using engine::Vector2;

// Keeps the messages it gets, with the object that sent them.
class ClickReceiver : public engine::Component {
public:
    std::vector<std::string> got;
    // A message without a sender is kept as "?", so a missing sender shows up as a failed
    // comparison instead of a null dereference.
    void OnButton(engine::Ref<engine::GameObject> from) { got.push_back(from ? from->name() : "?"); }
    void OnActivate(bool on) { got.push_back(on ? "on" : "off"); }
};

class UIButtonMessageTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // SetUp runs before each test, but a function's static is initialised once, so the two
        // handlers are registered a single time per process.
        static const bool registered = [] {
            engine::MessageTable::Register("OnButton", &ClickReceiver::OnButton);
            engine::MessageTable::Register("OnActivate", &ClickReceiver::OnActivate);
            return true;
        }();
        (void)registered;
        ui = camera->gameObject()->AddComponent<UICamera>();
        receiver = engine::GameObject::Create("UI")->AddComponent<ClickReceiver>();
    }
    // A 16 by 16 button on the interface layer at a screen offset from the centre.
    engine::Ref<engine::GameObject> Button(const std::string& name, Vector2 at) {
        auto go = engine::GameObject::Create(name);
        go->SetLayer(UICamera::kInterfaceLayer);
        go->transform()->SetPosition({at.x, at.y, 0});
        go->AddComponent<engine::BoxCollider>()->SetSize({16, 16, 1});
        return go;
    }
    // A finger down at a screen offset from the centre and up at another.
    void Tap(Vector2 down, Vector2 up) {
        // Screen positions are measured from a corner, while the tests place buttons from the
        // centre, so half the window size is added to both offsets.
        const Vector2 c(kWidth / 2.0f, kHeight / 2.0f);
        ui->ProcessTouch(0, TouchPhase::Began, c + down, {});
        // The Moved step is skipped when the finger stays put, so a plain tap is Began then Ended;
        // a slide also carries its whole travel as one delta.
        if (up != down) ui->ProcessTouch(0, TouchPhase::Moved, c + up, up - down);
        ui->ProcessTouch(0, TouchPhase::Ended, c + up, {});
    }

    engine::Ref<UICamera> ui;
    engine::Ref<ClickReceiver> receiver;
};

TEST_F(UIButtonMessageTest, AClickSendsTheNamedMessageToItsTargetWithTheButton) {
    auto go = Button("Button_Home", {-20, 0});
    auto message = go->AddComponent<UIButtonMessage>();
    message->target = receiver->gameObject();
    message->functionName = "OnButton";
    struct Row {
        const char* name;
        std::function<void()> setup;
        Vector2 down, up;
        std::vector<std::string> got;
    };
    // The button is 16 wide and centred at x = -20, so it covers -28 to -12: a finger at 20 is
    // clearly off it. The last row lifts off the button and still expects the message, which tells
    // a press from a click.
    const Row rows[] = {
        {"a tap on it", [] {}, {-20, 0}, {-20, 0}, {"Button_Home"}},
        {"a finger slid off before lifting", [] {}, {-20, 0}, {20, 0}, {}},
        {"a tap beside it", [] {}, {20, 0}, {20, 0}, {}},
        {"no name", [&] { message->functionName.clear(); }, {-20, 0}, {-20, 0}, {}},
        {"disabled", [&] { message->SetEnabled(false); }, {-20, 0}, {-20, 0}, {}},
        {"sent on press", [&] { message->trigger = UIButtonTrigger::OnPress; }, {-20, 0}, {20, 0}, {"Button_Home"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one component and their setups change it, so name, enabled state and
        // trigger are restored first. Otherwise the row that clears the name would silence the
        // ones after it.
        message->functionName = "OnButton";
        message->SetEnabled(true);
        message->trigger = UIButtonTrigger::OnClick;
        receiver->got.clear();
        row.setup();
        Tap(row.down, row.up);
        EXPECT_EQ(receiver->got, row.got);
    }
    // Checked once after the loop, so the rows that send nothing must also stay quiet in the log.
    EXPECT_EQ(CountLogs(engine::LogType::Error, ""), 0);
}

TEST_F(UIButtonMessageTest, CheckboxesToggleAndAGroupKeepsOneChecked) {
    auto root = engine::GameObject::Create("Group")->transform();
    std::vector<engine::Ref<UICheckbox>> boxes;
    for (int i = 0; i < 3; ++i) {
        // The centres fall at x = -30, 0 and 30, and with boxes 16 wide the gaps between them are
        // 14, so a tap can hit one box only.
        auto go = Button("Box" + std::to_string(i), {-30.0f + 30.0f * i, 0});
        go->transform()->SetParent(root, true);
        auto box = go->AddComponent<UICheckbox>();
        box->radioButtonRoot = root;
        box->startsChecked = i == 0;
        box->eventReceiver = receiver->gameObject();
        boxes.push_back(box);
    }
    // This box has neither a group root nor an event receiver: its changes appear in the checked
    // string but not among the received messages. At y = 20 it spans 12 to 28, above the middle
    // box's -8 to 8.
    auto single = Button("Single", {0, 20})->AddComponent<UICheckbox>();
    Frames(1);
    // Messages from the boxes' first frame are dropped here, so the final list holds those caused
    // by taps.
    receiver->got.clear();
    // One character per box, the three of the group first and the single one last: the starting
    // state reads "x---".
    auto checked = [&] {
        std::string s;
        for (auto& b : boxes) s += b->isChecked() ? "x" : "-";
        return s + (single->isChecked() ? "x" : "-");
    };
    struct Row {
        Vector2 tap;
        std::string checked;
    };
    const Row rows[] = {
        {{0, 0}, "-x--"},  // the second of the group
        {{0, 0}, "-x--"},  // clicked again: a group keeps one checked
        {{30, 0}, "--x-"}, // the third
        {{0, 20}, "--xx"}, // the single box toggles on
        {{0, 20}, "--x-"}, // and off
    };
    // Nothing is reset between rows; each one starts from the state the previous tap left, so
    // their order matters.
    for (const Row& row : rows) {
        Tap(row.tap, row.tap);
        EXPECT_EQ(checked(), row.checked);
    }
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"off", "on", "off", "on"}))
        << "the group's changes, each unchecked box before the checked one";
}

TEST_F(UIButtonMessageTest, APressedButtonGrowsAndComesBackWhenReleased) {
    auto go = Button("Button_Paint", {0, 0});
    auto effect = go->AddComponent<UIButtonScale>();
    effect->pressed = {1.2f, 1.2f, 1.2f};
    // A frame runs before the press so that the effect starts from the unpressed scale of 1.
    Frames(1);
    const Vector2 c(kWidth / 2.0f, kHeight / 2.0f);
    ui->ProcessTouch(0, TouchPhase::Began, c, {});
    Frames(6); // a tenth of a second: on its way
    const float growing = go->transform()->localScale().x;
    EXPECT_GT(growing, 1.0f);
    EXPECT_LT(growing, 1.2f);
    // With the 6 frames before, this makes 18, or 0.3 seconds at sixty a second, by which time the
    // growth must have ended exactly on 1.2.
    Frames(12);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.2f);
    ui->ProcessTouch(0, TouchPhase::Ended, c, {});
    Frames(15);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
    // The remembered rest scale must not have picked up the pressed or a half-grown size.
    EXPECT_EQ(effect->restScale(), engine::Vector3(1.0f));
}

} // namespace
} // namespace GamesKit::testing
