// The shared interface-button core under the plant lab's and the restaurant's rules side by side,
// on real scene objects: a box collider seen through a real orthographic camera, the curve
// button's scale steps stepped by the engine's game time, and the tablet scaling.
#include "games/kit/touch/ScreenButtons.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace GamesKit {
namespace {

// A curve button component for the tests: the core with the sounds it is asked for recorded.
class ProbeCurveButton : public engine::Component, public UiCurveButtonCore {
public:
    ProbeCurveButton() : UiCurveButtonCore(UiButtonPolicy::Lab(), UiCurveButtonPolicy::Lab()) {}
    std::vector<UiButtonSound> sounds;

protected:
    engine::Component& ButtonComponent() override { return *this; }
    void PlayButtonSound(UiButtonSound s) override { sounds.push_back(s); }
};

struct Rules {
    const char* game;
    UiButtonPolicy button;
    UiCurveButtonPolicy curve;
};

const Rules kRules[] = {
    {"lab", UiButtonPolicy::Lab(), UiCurveButtonPolicy::Lab()},
    {"restaurant", UiButtonPolicy::Restaurant(), UiCurveButtonPolicy::Restaurant()},
};

class SharedButtons : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto camGo = engine::GameObject::Create("GuiCamera");
        camGo->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        camera = camGo->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
    }

    // A button with a one-unit box and a graphics child of scale 2, under the given rules, its
    // curves rising linearly from 0 to 1.
    engine::Ref<ProbeCurveButton> MakeButton(const Rules& rules, float z = 0.0f) {
        auto go = engine::GameObject::Create("Button");
        go->SetActive(false);
        go->transform()->SetPosition({0.0f, 0.0f, z});
        auto graphics = engine::GameObject::Create("Graphics");
        graphics->transform()->SetParent(go->transform(), false);
        graphics->transform()->SetLocalScale(engine::Vector3(2.0f));
        go->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1.0f));
        auto b = go->AddComponent<ProbeCurveButton>();
        b->buttonPolicy = rules.button;
        b->curvePolicy = rules.curve;
        b->_scaleRemoveDuration = rules.curve.removeDuration;
        for (auto* c : {&b->scaleInCurve, &b->scaleOutCurve, &b->appearCurve, &b->removeCurve, &b->removeByPressCurve})
            *c = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        go->SetActive(true);
        b->FindCurveParts();
        b->SetupVisibility();
        b->SetupCurve();
        return b;
    }

    // Game time moves on by `seconds` in short frames (a long frame would be clamped).
    void Advance(double seconds) {
        const int n = std::max(1, static_cast<int>(std::ceil(seconds / 0.1)));
        Frames(n, seconds / n);
    }

    engine::Ref<engine::Camera> camera;
};

TEST_F(SharedButtons, EachGamesCurveButtonAppearsPressesAndShrinksAwayByItsOwnSizesAndTimes) {
    struct Want {
        float pressed; // the graphic's scale at the end of the in step (start scale 2)
        bool hiddenAtSetup;
        bool ownObjectOff; // the finished removal switches the button's own object off, else its graphic
    };
    const Want wants[] = {{1.6f, true, true}, {2.4f, false, false}};
    for (size_t i = 0; i < std::size(kRules); ++i) {
        const Rules& r = kRules[i];
        const Want& w = wants[i];
        SCOPED_TRACE(r.game);
        auto b = MakeButton(r);
        auto scale = [&] { return b->_graphicsTransform->localScale().x; };
        EXPECT_EQ(!b->gameObject()->activeSelf(), w.hiddenAtSetup);
        EXPECT_EQ(b->_initialScale, engine::Vector3(2.0f));

        b->Appear();
        EXPECT_TRUE(b->gameObject()->activeSelf());
        EXPECT_TRUE(b->IsEnabled());
        b->TickCurve();
        EXPECT_NEAR(scale(), 0.0f, 1e-3f) << "from nothing";
        Advance(r.curve.appearDuration / 2);
        b->TickCurve();
        EXPECT_NEAR(scale(), 1.0f, 0.05f) << "half way through the appear step";
        Advance(r.curve.appearDuration / 2 + 0.01);
        b->TickCurve();
        EXPECT_NEAR(scale(), 2.0f, 1e-3f);
        EXPECT_EQ(b->GetMode(), UiButtonMode::None);

        b->Press(false);
        Advance(r.curve.inDuration + 0.01);
        b->TickCurve();
        EXPECT_NEAR(scale(), w.pressed, 1e-3f);
        b->Release(false);
        Advance(r.curve.removeDuration / 2);
        b->TickCurve();
        EXPECT_NEAR(scale(), w.pressed / 2, 0.05f) << "a press removal starts from the pressed size";
        Advance(r.curve.removeDuration / 2 + 0.01);
        b->TickCurve();
        EXPECT_NEAR(scale(), 0.0f, 1e-3f);
        EXPECT_FALSE(b->IsEnabled());
        EXPECT_EQ(!b->gameObject()->activeSelf(), w.ownObjectOff);
        EXPECT_FALSE(b->_graphicsTransform->gameObject()->activeInHierarchy());
        // Appearing again brings it back from nothing.
        b->Appear();
        EXPECT_TRUE(b->gameObject()->activeInHierarchy());
        EXPECT_TRUE(b->IsEnabled());
    }
}

TEST_F(SharedButtons, WhatARunningRemovalLetsThroughFollowsTheGamesRules) {
    // Lab: a removal takes presses, releases and in steps; restaurant: only out steps.
    struct Step {
        const char* name;
        void (*act)(ProbeCurveButton&);
        UiButtonMode lab, restaurant;
    };
    const Step steps[] = {
        {"press", [](ProbeCurveButton& b) { b.Press(false); }, UiButtonMode::In, UiButtonMode::Remove},
        {"finger in", [](ProbeCurveButton& b) { b.OnIn(); }, UiButtonMode::In, UiButtonMode::Remove},
        {"release", [](ProbeCurveButton& b) { b.Release(false); }, UiButtonMode::Remove, UiButtonMode::Remove},
        {"finger out", [](ProbeCurveButton& b) { b.OnOut(); }, UiButtonMode::Out, UiButtonMode::Out},
    };
    for (size_t i = 0; i < std::size(kRules); ++i) {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(kRules[i].game) + ": " + s.name);
            auto b = MakeButton(kRules[i]);
            b->Appear();
            b->Remove(false);
            b->sounds.clear();
            s.act(*b);
            EXPECT_EQ(b->GetMode(), i == 0 ? s.lab : s.restaurant);
            if (i == 1 && s.lab != UiButtonMode::Out) {
                EXPECT_TRUE(b->sounds.empty()) << "no sound either";
            }
        }
    }
    // A second release during the restaurant's press removal cannot replay it or its sound.
    auto b = MakeButton(kRules[1]);
    b->Appear();
    b->Press(false);
    b->Release(false);
    b->sounds.clear();
    Advance(0.2);
    b->Release(false);
    EXPECT_TRUE(b->sounds.empty());
    b->TickCurve();
    EXPECT_NEAR(b->ScaleSize(), 1.2f * 0.5f, 0.05f) << "the first removal runs on";
}

TEST_F(SharedButtons, TheHitTestReachesAsFarAsTheGameSays) {
    struct Case {
        float z; // the button's depth; the camera stands at -10
        bool colliderOn;
        bool lab, restaurant;
    };
    const Case cases[] = {
        {0.0f, true, true, true},
        {150.0f, true, false, true}, // beyond the lab's 100 units, within the restaurant's 300
        {350.0f, true, false, false},
        {0.0f, false, false, false}, // a switched-off collider is met by no ray
    };
    Zuduze::STTouch touch;
    const engine::Vector3 s = camera->WorldToScreenPoint({0.1f, 0.1f, 0.0f});
    touch.Position = {s.x, s.y};
    touch.State = Zuduze::STTouchState::Press;
    for (const Case& c : cases) {
        for (size_t i = 0; i < std::size(kRules); ++i) {
            SCOPED_TRACE(std::string(kRules[i].game) + " at z " + std::to_string(c.z));
            auto b = MakeButton(kRules[i], c.z);
            b->Appear();
            b->_collider->SetEnabled(c.colliderOn);
            EXPECT_EQ(b->InterestedInTouch(touch, false, camera.get()), i == 0 ? c.lab : c.restaurant);
        }
    }
    // Holding a touch, a button asked to ignore new ones when it has one refuses every touch.
    auto b = MakeButton(kRules[1]);
    b->Appear();
    b->TakeTouch(std::make_shared<Zuduze::STTouch>(touch));
    EXPECT_FALSE(b->InterestedInTouch(touch, true, camera.get()));
    EXPECT_TRUE(b->InterestedInTouch(touch, false, camera.get()));
}

TEST_F(SharedButtons, ASelfScalingButtonShrinksOnSquareScreensAndKeepsItsSizeOnTheWidest) {
    struct Case {
        float range;
        float amount;
        float factor;
    };
    // 4:3 gives a range value of about 0, 19.5:9 (2.1667) is past the widest and clamps to 1.
    const Case cases[] = {{0.0f, 0.85f, 0.85f}, {0.5f, 0.85f, 0.925f}, {1.0f, 0.85f, 1.0f},
                          {1.7f, 0.85f, 1.0f},  {-0.3f, 0.85f, 0.85f}, {0.0f, 0.5f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.range));
        EXPECT_NEAR(TabletScale(c.amount, c.range), c.factor, 1e-5f);
        auto b = MakeButton(kRules[1]);
        b->transform()->SetLocalScale(engine::Vector3(2.0f));
        b->tabletScaleAmount = c.amount;
        b->ApplyTabletScaling(c.range);
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 2.0f) << "only with useTabletScaling";
        b->useTabletScaling = true;
        b->ApplyTabletScaling(c.range);
        EXPECT_NEAR(b->transform()->localScale().y, 2.0f * c.factor, 1e-5f);
    }
}

} // namespace
} // namespace GamesKit
