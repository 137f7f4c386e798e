// Buttons on real collider buttons under the real dispatcher and input: the state a bar reads in
// each frame of a tap, a slide off and back, a finger lifted elsewhere and a touch given up; the
// view's dip and spring; the back key only while the button takes touches.
#include "games/nature/gui/Button.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/tests/GuiTestScene.h"

#include <functional>

namespace Feldra::Runtime::Gui::Testing {
namespace {

using engine::testing::FingerDown;
using engine::testing::FingerMove;
using engine::testing::FingerUp;

// Reads a button's state in every frame's update, after the dispatcher has run, as a bar does.
class StateProbe : public engine::Component {
public:
    Button* button = nullptr;
    std::vector<ButtonState> seen;
    void Update() override { seen.push_back(button->state); }
};

// The button at world (0, 0) covers SDL pixels 504..632 across and 256..384 down.
constexpr float kOnX = 568, kOnY = 320, kAwayX = 200;

class ButtonTest : public GuiScene {
protected:
    void SetUp() override {
        GuiScene::SetUp();
        MakeGui();
        button = MakeButton("Button");
        Frames(1); // started: wired and registered with the dispatcher
        probe = engine::GameObject::Create("Probe")->AddComponent<StateProbe>();
        probe->button = button.get();
    }
    engine::Ref<Button> button;
    engine::Ref<StateProbe> probe;
};

TEST_F(ButtonTest, EachFrameReadsTheStateTheFingerLeft) {
    struct Step {
        std::vector<SDL_Event> events;
        ButtonState seen;
        std::function<void(Button&)> after = {};
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"a tap",
         {{{FingerDown(1, kOnX, kOnY)}, ButtonState::DOWN},
          {{}, ButtonState::PRESSED},
          {{}, ButtonState::PRESSED},
          {{FingerUp(1, kOnX, kOnY)}, ButtonState::RELEASED},
          {{}, ButtonState::NORMAL}}},
        {"sliding off and back",
         {{{FingerDown(1, kOnX, kOnY)}, ButtonState::DOWN},
          {{FingerMove(1, kAwayX, kOnY)}, ButtonState::MOUSEOUT},
          {{}, ButtonState::PRESSED},
          {{FingerMove(1, kOnX, kOnY)}, ButtonState::MOUSEENTER},
          {{}, ButtonState::PRESSED},
          {{FingerUp(1, kOnX, kOnY)}, ButtonState::RELEASED},
          {{}, ButtonState::NORMAL}}},
        {"lifted away from the button",
         {{{FingerDown(1, kOnX, kOnY)}, ButtonState::DOWN},
          {{FingerMove(1, kAwayX, kOnY)}, ButtonState::MOUSEOUT},
          {{FingerUp(1, kAwayX, kOnY)}, ButtonState::NORMAL},
          {{}, ButtonState::NORMAL}}},
        {"given up to a tool",
         {{{FingerDown(1, kOnX, kOnY)}, ButtonState::DOWN, [](Button&) {}},
          // The finger goes on to the tool, which claims it and writes its own holder layer.
          {{},
           ButtonState::PRESSED,
           [](Button& b) {
               auto t = b.touch;
               b.ReleaseTouch();
               if (!t) return;
               t->Used = true;
               t->HolderLayer = 42;
           }},
          {{}, ButtonState::MOUSEOUT},
          {{}, ButtonState::RELEASED},
          {{FingerUp(1, kOnX, kOnY)}, ButtonState::NORMAL}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            probe->seen.clear();
            const auto& step = c.steps[i];
            for (const auto& e : step.events) engine::Input::ProcessEvent(e);
            Frames(1);
            ASSERT_EQ(probe->seen.size(), 1u);
            EXPECT_EQ(probe->seen[0], step.seen);
            if (step.after) step.after(*button);
        }
        Frames(2);
    }
}

TEST_F(ButtonTest, ThePressedViewDipsInATenthOfASecondAndSpringsBackWithAnOvershoot) {
    auto view = button->view;
    ASSERT_NE(view, nullptr) << "the view registers itself with its button";
    const float rest = view->transform()->localPosition().y;
    Frame({FingerDown(1, kOnX, kOnY)});
    Frames(6);
    EXPECT_NEAR(view->transform()->localPosition().y, rest - 0.1f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(view->transform()->localPosition().y, rest - 0.1f, 1e-4f) << "held down";
    Frame({FingerUp(1, kOnX, kOnY)});
    float highest = -1e9f, middle = 0.0f;
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        const float y = view->transform()->localPosition().y;
        highest = std::max(highest, y);
        if (i == 6) middle = y;
    }
    EXPECT_GT(middle, rest - 0.1f + 0.05f) << "well on its way back a tenth of a second in";
    EXPECT_GT(highest, rest + 0.005f) << "the back ease overshoots its rest";
    EXPECT_NEAR(view->transform()->localPosition().y, rest, 1e-4f) << "at rest 0.375 s after";
    EXPECT_TRUE(view->FinishedAnimating());
}

TEST_F(ButtonTest, TheBackKeyRunsTheBackActionsOnlyWhileTheButtonTakesTouches) {
    const struct {
        const char* name;
        bool enabled;
        int runs;
    } cases[] = {{"shown", true, 1}, {"hidden", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int runs = 0;
        button->AddBack(1, [&runs] { ++runs; });
        if (c.enabled) button->Enable();
        else button->Disable();
        Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
        Frame({Key(SDL_KEYUP, SDLK_ESCAPE)});
        Frames(2);
        EXPECT_EQ(runs, c.runs);
        button->RemoveBack(1);
    }
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing
