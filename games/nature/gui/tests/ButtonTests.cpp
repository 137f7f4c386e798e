// Buttons on real collider buttons under the real dispatcher and input: the state a bar reads in
// each frame of a tap, a slide off and back, a finger lifted elsewhere and a touch given up; the
// view's dip and spring; the back key only while the button takes touches; the fade button's pause,
// ease and cut-short fade through its picture's own material.
#include "games/nature/gui/Button.h"
#include "games/nature/gui/ButtonView.h"
#include "games/nature/gui/GuiArt.h"
#include "games/nature/gui/SpecialButtons.h"
#include "games/nature/gui/tests/GuiTestScene.h"

#include "games/nature/base/Ease.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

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

TEST_F(ButtonTest, AFadeButtonTakesTouchesAtOnceFadesInAfterItsPauseAndOutAtOnce) {
    auto fade = MakeButton<FadeButton>("Fade", {3, 0, 0});
    auto picture = engine::GameObject::Create("Picture");
    picture->transform()->SetParent(fade->transform(), false);
    picture->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(NewGuiPictureMaterial());
    Frames(1);
    ASSERT_TRUE(fade->mat);
    EXPECT_EQ(fade->mat->GetFloat("_Alpha"), 0.0f) << "unseen from the start";
    EXPECT_FALSE(fade->Showing);

    constexpr double dt = 0.02;
    fade->Show();
    EXPECT_TRUE(fade->TouchEnabled());
    // Seconds after the show and the alpha by then (within a frame or two of 0.02 s): nothing for
    // 2.8 s, then a circular ease in over 0.42 s, ending on exactly 1.
    auto easedAt = [](double t) { return Ease::CircEaseIn(static_cast<float>(t), 0, 1, 0.42f); };
    const struct {
        double at;
        float low, high;
        bool showing;
    } showing[] = {{1.0, 0, 0, false},
                   {2.74, 0, 0, false},
                   {2.8 + 0.21, easedAt(0.21 - 0.04), easedAt(0.21 + 0.04), false},
                   {2.8 + 0.30, easedAt(0.30 - 0.04), easedAt(0.30 + 0.04), false},
                   {3.3, 1, 1, true}};
    double now = 0;
    for (const auto& c : showing) {
        for (; now < c.at - 1e-6; now += dt) Frames(1, dt);
        EXPECT_GE(fade->mat->GetFloat("_Alpha"), c.low) << c.at << " s";
        EXPECT_LE(fade->mat->GetFloat("_Alpha"), c.high) << c.at << " s";
        EXPECT_EQ(fade->Showing, c.showing) << c.at << " s";
    }
    EXPECT_EQ(fade->mat->GetFloat("_Alpha"), 1.0f);

    // A hide fades out at once and ends on exactly 0; a show cut short by a hide never shows.
    fade->Hide();
    EXPECT_FALSE(fade->Showing);
    EXPECT_FALSE(fade->TouchEnabled());
    Frames(1, 0.2);
    const float halfway = fade->mat->GetFloat("_Alpha");
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    Frames(3, 0.2);
    EXPECT_EQ(fade->mat->GetFloat("_Alpha"), 0.0f);
    fade->Show();
    Frames(10, 0.2);
    fade->Hide();
    Frames(20, 0.2);
    EXPECT_EQ(fade->mat->GetFloat("_Alpha"), 0.0f);
    EXPECT_FALSE(fade->Showing);

    // Disabled, it neither shows nor hides; a hide still clears Showing.
    fade->Show();
    Frames(20, 0.2);
    ASSERT_TRUE(fade->Showing);
    fade->SetEnabled(false);
    fade->Hide();
    EXPECT_FALSE(fade->Showing);
    EXPECT_TRUE(fade->TouchEnabled()) << "a disabled fade button leaves its touches as they were";
    fade->Show();
    Frames(20, 0.2);
    EXPECT_EQ(fade->mat->GetFloat("_Alpha"), 1.0f);
    EXPECT_FALSE(fade->Showing);
}

} // namespace
} // namespace Feldra::Runtime::Gui::Testing
