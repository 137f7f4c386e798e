// The menu's movers, springs, bouncer, fader and tree helpers, stepped frame by frame on the
// engine's manual clock: the spring's middle as well as its ends, tweens cut at the target,
// small target changes ignored, a slide in from an offset, and faders that resume.
#include "menu/controls/EaseCurve.h"
#include "menu/controls/Fader.h"
#include "menu/controls/MenuExtensions.h"
#include "menu/controls/Positionable.h"
#include "menu/controls/Scaleable.h"

#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using namespace PipkinBundle::Menu::View::Controls;
using namespace PipkinBundle::Menu::Extensions;

namespace {

// Frames(n) moves the manual clock on by n steps of 1/60 s, and the frame counts below are chosen
// from that: 15 frames are a quarter of a second.
class MotionControlsTest : public engine::testing::EngineFixture {};

// Stands in for whatever a fader drives. It keeps the alphas in the order they arrive, so a test
// reads the newest with back().
class AlphaRecorder : public Component, public IFadeable {
public:
    std::vector<float> alphas;
    void SetAlpha(float a) override { alphas.push_back(a); }
};

} // namespace

TEST_F(MotionControlsTest, SpringStepsFollowTheFormulaAndDampingDecidesTheRest) {
    struct Case {
        float strength, damping;
        std::vector<float> x; // after steps 1, 2, 3 at 1/60 s, from 0 towards 1
    };
    // v = (v + (1 - x) * s) * (1 - d); x += v.
    const Case cases[] = {
        {0.2f, 0.3f, {0.14f, 0.3584f, 0.6011f}},
        {0.2f, 1.0f, {0, 0, 0}},
        {0.2f, 0.0f, {0.2f, 0.56f, 1.008f}},
    };
    // The first row by hand: step one gives v = (0 + 1 * 0.2) * 0.7 = 0.14 and x = 0.14; step two
    // gives v = (0.14 + 0.86 * 0.2) * 0.7 = 0.2184 and x = 0.3584. Damping 1 wipes out the speed
    // at every step, so x stays at 0.
    for (const auto& c : cases) {
        auto p = GameObject::Create("P")->AddComponent<Positionable>();
        p->m_Strength = c.strength;
        p->m_Damping = c.damping;
        p->SetTargetLocalPosition({1, 0});
        p->transform()->SetLocalPosition({0, 0, 3});
        for (size_t i = 0; i < c.x.size(); ++i) {
            Frames(1);
            p->UpdatePosition();
            EXPECT_NEAR(p->LocalPosition().x, c.x[i], 1e-3) << c.strength << "/" << c.damping << " step " << i;
        }
        EXPECT_FLOAT_EQ(p->transform()->localPosition().z, 3) << "z is kept";
    }
    // Undamped, it keeps swinging past the target.
    auto p = GameObject::Create("P")->AddComponent<Positionable>();
    p->m_Damping = 0;
    p->SetTargetLocalPosition({1, 0});
    float beyond = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        p->UpdatePosition();
        beyond = std::max(beyond, p->LocalPosition().x);
    }
    // A spring with no damping swings about as far beyond the target as it started short of it, so
    // from 0 towards 1 it nears 2; 1.5 leaves room for the coarse steps.
    EXPECT_GT(beyond, 1.5f);
}

TEST_F(MotionControlsTest, CurveTweenRunsItsCourseAndIgnoresTinyTargetChanges) {
    auto go = GameObject::Create("C");
    auto curve = go->AddComponent<EaseCurve>(); // quadratic in-out over 0..1
    auto c = go->AddComponent<CurvePositionable>();
    c->m_Duration = 1;
    c->m_EaseCurve = curve;
    c->SetTargetLocalPosition({4, 0});
    // Quadratic in-out covers 2 * t * t of the way in its first half: at 0.25 s that is 0.125 of
    // 4, or 0.5. The second half mirrors it, so 0.75 s gives 4 - 0.5 = 3.5.
    const float expected[] = {0.5f, 2.0f, 3.5f, 4.0f}; // at 0.25, 0.5, 0.75, 1 s
    for (float e : expected) {
        Frames(15);
        c->UpdatePosition();
        EXPECT_NEAR(c->LocalPosition().x, e, 0.05f);
    }
    c->SetTargetLocalPosition({0, 0});
    Frames(30);
    c->SetTargetLocalPosition({0.005f, 0.005f}); // within 0.01: the running tween goes on
    c->UpdatePosition();
    EXPECT_NEAR(c->LocalPosition().x, 2.0f, 0.05f);
    // The old target still stands, which shows that the small change was dropped. The position
    // alone could not show it, as a tween started afresh from 2 would also read 2 here.
    EXPECT_EQ(c->TargetLocalPosition(), Vector2(0, 0));
    // No duration: at the target on the next update.
    c->m_Duration = 0;
    c->SetTargetLocalPosition({7, 1});
    Frames(1);
    c->UpdatePosition();
    EXPECT_EQ(c->LocalPosition(), Vector2(7, 1));
    // Overshooting curves are cut at the ends.
    curve->m_CurveType = EaseCurve::CurveType::Back;
    // At 0.9 a Back curve eased at both ends has already run past its end, to about 1.04 with the
    // usual constants, so an exact 1 shows the cut.
    EXPECT_FLOAT_EQ(c->Evaluate({0, 0}, {1, 0}, 0.9f).x, 1.0f);
    EXPECT_FLOAT_EQ(
        EaseCurve::EvaluateCurve(EaseCurve::CurveType::Linear, static_cast<EaseCurve::EasingType>(9), 2, 4, 2), 4);
}

TEST_F(MotionControlsTest, AnimatorSlidesInToWhereTheElementWasPlaced) {
    auto go = GameObject::Create("Slide");
    go->transform()->SetLocalPosition({1, 3, 0});
    auto mover = go->AddComponent<CurvePositionable>();
    mover->m_Duration = 0.5f;
    auto animator = go->AddComponent<PositionableAnimator>();
    animator->m_Positionable = mover;
    animator->m_StartDelay = 1;
    animator->m_Offset = {0, 2};
    // With this flag the place the element has now, y = 3, is where the slide ends, and the offset
    // is taken off to get its start: 3 - 2 = 1.
    animator->m_IsInitialPositionTarget = true;
    Frames(1);
    EXPECT_NEAR(mover->LocalPosition().y, 1, 1e-4) << "shown 2 lower at once";
    // 51 frames in all, 0.85 s, so still short of the 1 s delay.
    Frames(50);
    EXPECT_NEAR(mover->LocalPosition().y, 1, 1e-4) << "waits for its delay";
    // 101 frames, about 1.68 s, are past the 1 s delay plus the 0.5 s slide.
    Frames(50);
    EXPECT_NEAR(mover->LocalPosition().y, 3, 1e-3);
}

TEST_F(MotionControlsTest, BouncerKicksTheScaleWhichSpringsBack) {
    auto go = GameObject::Create("B");
    auto s = go->AddComponent<Scaleable>();
    auto bouncer = go->AddComponent<ScaleableBouncer>();
    bouncer->m_Scaleable = s;
    bouncer->Bounce();
    Frames(1);
    EXPECT_LT(s->LocalScale().x, 1.0f);
    float lowest = 1;
    // Two seconds give the spring time to come to rest. The smallest scale is kept on the way, as
    // the end value alone would not show how deep the kick went.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        lowest = std::min(lowest, s->LocalScale().x);
    }
    EXPECT_LT(lowest, 0.95f);
    EXPECT_NEAR(s->LocalScale().x, 1.0f, 1e-3);
    EXPECT_FLOAT_EQ(go->transform()->localScale().z, 1);
}

TEST_F(MotionControlsTest, FaderWaitsFadesAndResumesWhereItStopped) {
    auto go = GameObject::Create("F");
    auto rec = go->AddComponent<AlphaRecorder>();
    auto fader = go->AddComponent<Fader>();
    fader->m_Fadeable = rec;
    fader->m_StartDelay = 0.5f;
    fader->m_Duration = 1;
    fader->m_AlphaRange = {0.2f, 1.0f};
    Frames(15); // into the delay
    EXPECT_FLOAT_EQ(rec->alphas.back(), 0.2f);
    go->SetActive(false);
    // With the 15 frames before, 1.25 s have gone by on the clock, well past the 0.5 s delay. A
    // delay that began again on activation would still show 0.2 one frame later.
    Frames(60);
    go->SetActive(true);
    Frames(1);
    // The delay ended while away; the same routine goes on fading rather than waiting again.
    EXPECT_GT(rec->alphas.back(), 0.2f);
    // These 1.5 s cover the whole 1 s fade, so it must have landed exactly on the upper end of the
    // range and stopped.
    Frames(90);
    EXPECT_FLOAT_EQ(rec->alphas.back(), 1.0f);
    EXPECT_FALSE(fader->FadeRunning());
}

TEST_F(MotionControlsTest, TreeHelpers) {
    auto parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({2, 3, 4});
    auto a = TransformExtensions::FindOrCreateChild(parent->transform(), "Content");
    EXPECT_EQ(TransformExtensions::FindOrCreateChild(parent->transform(), "Content"), a);
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(a->gameObject()), "Parent/Content");
    EXPECT_EQ(SceneObjectExtensions::GetHierarchyPath(nullptr), "<null>");
    auto loose = GameObject::Create("Loose");
    loose->transform()->SetPosition({9, 9, 1});
    TransformExtensions::AffixTo2D(loose->transform(), parent->transform());
    EXPECT_EQ(loose->transform()->position(), Vector3(2, 3, 1)) << "x and y of the parent, its own depth";
    // Bounds: none gives the object's position; an empty renderer counts as its position.
    auto b = SceneObjectExtensions::CalculateRendererBounds<MeshRenderer>(parent);
    EXPECT_EQ(b.center, Vector3(2, 3, 4));
    EXPECT_EQ(b.extents, Vector3(0));
    auto r = TransformExtensions::FindOrCreateChild(parent->transform(), "Renderer");
    r->SetLocalPosition({1, 0, 0});
    r->gameObject()->AddComponent<MeshRenderer>();
    b = SceneObjectExtensions::CalculateRendererBounds<MeshRenderer>(parent);
    // The parent's (2, 3, 4) plus the child's (1, 0, 0). The parent has no renderer, so its own
    // position is not mixed in; if it were, the centre would lie at x = 2.5.
    EXPECT_EQ(b.center, Vector3(3, 3, 4));
    SceneObjectExtensions::SetLayer(parent, 10);
    EXPECT_EQ(r->gameObject()->layer(), 10);
}

TEST_F(MotionControlsTest, ACopiedTreeDrivesItsOwnParts) {
    auto original = GameObject::Create("Tile");
    auto child = GameObject::Create("Logo");
    child->transform()->SetParent(original->transform(), false);
    auto scaleable = child->AddComponent<Scaleable>();
    scaleable->m_ScaleTransform = child->transform();
    auto bouncer = original->AddComponent<ScaleableBouncer>();
    bouncer->m_Scaleable = scaleable;
    auto fader = original->AddComponent<Fader>();
    // m_Fadeable cannot name the recorder's own type, which is local to this test, so copying must
    // also redirect a reference held through a base.
    fader->m_Fadeable = child->AddComponent<AlphaRecorder>();
    fader->m_Curve = child->AddComponent<EaseCurve>();
    original->SetActive(false);

    auto copy = Object::Instantiate(original);
    auto copiedChild = copy->transform()->Find("Logo");
    ASSERT_TRUE(copiedChild);
    auto copiedBouncer = copy->GetComponent<ScaleableBouncer>();
    auto copiedFader = copy->GetComponent<Fader>();
    // The copied parts must refer to each other. A reference that still led into the original tree
    // would make the copy bounce or fade the original's child.
    EXPECT_EQ(copiedBouncer->m_Scaleable, copiedChild->gameObject()->GetComponent<Scaleable>());
    EXPECT_EQ(copiedBouncer->m_Scaleable->m_ScaleTransform, copiedChild);
    EXPECT_EQ(copiedFader->m_Fadeable, copiedChild->gameObject()->GetComponent<AlphaRecorder>());
    EXPECT_EQ(copiedFader->m_Curve, copiedChild->gameObject()->GetComponent<EaseCurve>());
    // A reference outside the copied tree stays as it was.
    auto outside = GameObject::Create("Elsewhere")->AddComponent<Scaleable>();
    bouncer->m_Scaleable = outside;
    EXPECT_EQ(Object::Instantiate(original)->GetComponent<ScaleableBouncer>()->m_Scaleable, outside);
}
