// The small widgets: the shake's bounds and single run, the 3 s long press by scripted touches,
// the spinner's alphas and its invisibility until given an alpha, the drag relay's axis choice,
// and showing an object only on the listed platforms.
#include "FormsTestSupport.h"

#include "screens/forms/TextSwapToggle.h"
#include "screens/widgets/ButtonLongPress.h"
#include "screens/widgets/DownloadSpinner.h"
#include "screens/widgets/ScrollRectObserver.h"
#include "screens/widgets/Shake.h"
#include "screens/widgets/ToggleObjectForPlatform.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>

using namespace VumoStore;
using namespace screens_test;

namespace {

class WidgetTest : public FormsFixture {};

// Runs 40 frames, about 0.67 s at 1/60 s each, so the half-second shake has ended before the final
// checks. Starting at (2, 3, 4) instead of the origin shows that the offset is added to the
// resting position and then fully taken back.
TEST_F(WidgetTest, AShakeSwingsWithinItsAmplitudeOnceAndEndsWhereItStarted) {
    auto go = engine::GameObject::Create("Shaken");
    go->transform()->SetLocalPosition({2, 3, 4});
    auto shake = go->AddComponent<Shake>();
    shake->DoShake();
    EXPECT_TRUE(shake->IsShaking());
    float widest = 0;
    int sideChanges = 0;
    float lastSide = 0;
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        if (i == 5) shake->DoShake(); // a second shake during the first does nothing
        const float dx = go->transform()->localPosition().x - 2;
        widest = std::max(widest, std::abs(dx));
        // Samples near the crossing point are left out, so rounding around zero can't count as a
        // change of side.
        if (std::abs(dx) > 1e-4f) {
            const float side = dx > 0 ? 1.0f : -1.0f;
            // A lastSide of 0 means that no side has been seen yet, so the first swing out isn't
            // counted as a change.
            if (lastSide != 0 && side != lastSide) ++sideChanges;
            lastSide = side;
        }
        EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 3);
    }
    EXPECT_LE(widest, 0.05f + 1e-5f);
    // The lower bound shows that the shake really comes near its 0.05 amplitude; without it, an
    // object that hardly moved would pass the upper bound.
    EXPECT_GT(widest, 0.045f);
    // Three full swings are six half swings on alternating sides, which gives five changes between
    // them.
    EXPECT_EQ(sideChanges, 5) << "three full swings in half a second";
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(2, 3, 4));
    EXPECT_FALSE(shake->IsShaking());
}

// At 60 frames a second the cases hold for 2.83, 2.98, 3.03 and 6.67 s. The first two stop short
// of three seconds, the third just passes it, and the last is held beyond six seconds to show that
// the action doesn't repeat during one press.
TEST_F(WidgetTest, ALongPressFiresOnceAtThreeSecondsAndNotWhenReleasedBefore) {
    auto button = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources());
    auto rect = button->transform().As<engine::RectTransform>();
    rect->SetParent(content, false);
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 100});
    rect->SetAnchoredPosition({500, 300});
    auto press = button->AddComponent<ButtonLongPress>();
    int fired = 0;
    press->LongPressAction = [&] { ++fired; };
    // With anchors and pivot at the lower left, the image covers 500 to 600 by 300 to 400 in its
    // parent, so this point is its centre as long as the parent starts at the screen's origin.
    const engine::Vector2 at{550, 350};
    struct Case {
        int frames; // frames held at 1/60 s
        int fired;
    } cases[] = {{170, 0}, {179, 0}, {182, 1}, {400, 1}};
    for (const auto& c : cases) {
        fired = 0;
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(c.frames);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        // The frames after the release let it be handled before the next case presses again with
        // the same touch id.
        Frames(2);
        EXPECT_EQ(fired, c.fired) << c.frames << " frames";
    }
}

TEST_F(WidgetTest, SpinnerAlphasRunAroundTheRingAndStayZeroUntilGivenAnAlpha) {
    auto go = engine::GameObject::Create("Spinner");
    auto spinner = go->AddComponent<DownloadSpinner>();
    auto material = engine::MakeRef<engine::Material>(engine::Shader::Find("Unlit/Color"));
    if (material) material->SetColor("_Color", engine::Color(0.2f, 0.6f, 0.9f, 1));
    spinner->m_Material = material;
    Frames(1);
    ASSERT_EQ(spinner->SegmentRenderers().size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(spinner->SegmentAlpha(i), 0.0f) << "invisible until SetAlpha";
    // Ten more frames let the highlight move off segment 0, which shows that a zero alpha hides
    // the segments without stopping the animation.
    Frames(10);
    EXPECT_NE(spinner->FirstHighlightedSegmentIndex(), 0) << "it animates all the same";

    auto fresh = engine::GameObject::Create("Spinner")->AddComponent<DownloadSpinner>();
    fresh->m_Material = material;
    // The alpha is set before the spinner's first frame, so this also covers a value given before
    // the segments are drawn.
    fresh->SetAlpha(0.5f);
    fresh->m_UpdateDelay = 1000; // hold phase 0
    Frames(1);
    EXPECT_FLOAT_EQ(fresh->SegmentAlpha(0), 0.5f);
    // Segment 0 has the full alpha and segment 11 the faintest: 0.3 + 0.7 / 12 is about 0.358, and
    // half of that is about 0.179.
    EXPECT_FLOAT_EQ(fresh->SegmentAlpha(11), 0.5f * (0.3f + (1.0f / 12) * 0.7f));
    EXPECT_GT(fresh->SegmentAlpha(1), fresh->SegmentAlpha(2));
    const auto ring = fresh->SegmentRenderers()[3]->transform()->localPosition();
    // Segment 3 of 12 lies a quarter turn round, at pi / 2, so it is expected near (0, 0.45). The
    // tolerance is needed because the float cosine there isn't exactly zero.
    const float a = 3 * 2 * 3.14159265f / 12;
    EXPECT_NEAR(ring.x, std::cos(a) * 0.45f, 1e-5f);
    EXPECT_NEAR(ring.y, std::sin(a) * 0.45f, 1e-5f);
}

// The larger part of the delta picks the axis, and that axis must be allowed: (1, 5) is refused
// with only horizontal allowed but passes once vertical is allowed too. The even (4, 4) is refused
// even with both allowed, since neither axis leads.
TEST_F(WidgetTest, DragsPassOnAlongTheAllowedAxesOnly) {
    auto outer = engine::DefaultControls::CreateScrollView(engine::DefaultControls::GetStandardResources());
    outer->transform()->SetParent(content, false);
    auto outerScroll = outer->GetComponent<engine::ScrollRect>();
    auto relay = engine::GameObject::Create("Inner")->AddComponent<PassThroughDragHandler>();
    // The null entry checks that the relay copes with an empty slot in its list.
    relay->m_ScrollRects = {outerScroll, nullptr};
    struct Case {
        engine::Vector2 delta;
        bool horizontal, vertical, passed;
    } cases[] = {
        {{5, 1}, true, false, true},  {{1, 5}, true, false, false}, {{1, 5}, true, true, true},
        {{5, 1}, false, true, false}, {{4, 4}, true, true, false},
    };
    for (const auto& c : cases) {
        relay->m_AllowHorizontalPass = c.horizontal;
        relay->m_AllowVerticalPass = c.vertical;
        engine::PointerEventData e(engine::EventSystem::current());
        e.SetPosition({300, 300});
        e.SetDelta(c.delta);
        relay->OnInitializePotentialDrag(e);
        relay->OnBeginDrag(e);
        EXPECT_EQ(relay->ShouldPassDrag(), c.passed) << c.delta.x << "," << c.delta.y;
        relay->OnDrag(e);
        relay->OnEndDrag(e);
        // The relay is shared by all the cases, so the end of a drag must clear the decision or it
        // would leak into the next one.
        EXPECT_FALSE(relay->ShouldPassDrag());
    }
}

// An empty list hides the object rather than meaning every platform. The iOS-only case expects
// hiding, so it holds only where the tests run on another platform.
TEST_F(WidgetTest, PlatformToggleKeepsItsObjectOnlyOnListedPlatforms) {
    struct Case {
        std::vector<VumoPlatform::Platform> platforms;
        bool shown;
    } cases[] = {{{}, false},
                 {{VumoPlatform::Platform::iOS}, false},
                 {{VumoPlatform::Platform::iOS, VumoPlatform::PlatformUtil::ActivePlatform()}, true}};
    for (const auto& c : cases) {
        auto go = engine::GameObject::Create("Platform only");
        auto toggle = go->AddComponent<ToggleObjectForPlatform>();
        toggle->m_SupportedPlatforms = c.platforms;
        // The list is filled in after AddComponent, so the result is checked only once a frame has
        // run.
        Frames(1);
        EXPECT_EQ(go->activeSelf(), c.shown);
    }
}

TEST_F(WidgetTest, TogglesSwapTheirTextsAndColourTheirGraphic) {
    auto go = engine::DefaultControls::CreateToggle(engine::DefaultControls::GetStandardResources(), "");
    go->transform()->SetParent(content, false);
    auto toggle = go->GetComponent<engine::Toggle>();
    toggle->SetIsOn(false);
    auto on = engine::DefaultControls::CreateText(engine::DefaultControls::GetStandardResources(), "On");
    auto off = engine::DefaultControls::CreateText(engine::DefaultControls::GetStandardResources(), "Off");
    auto swap = go->AddComponent<TextSwapToggle>();
    swap->m_OnTextGraphic = on->GetComponent<engine::Text>();
    swap->m_OffTextGraphic = off->GetComponent<engine::Text>();
    int changes = 0;
    // A call with the wrong sender adds 100 instead of 1, so the later total of 2 proves both the
    // number of calls and their argument.
    swap->OnValueChangedAction = [&](TextSwapToggle* t) { changes += t == swap.get() ? 1 : 100; };
    auto colour = go->AddComponent<SetGraphicColorOnToggleValueChanged>();
    auto graphic = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources());
    colour->m_Graphic = graphic->GetComponent<engine::Image>();
    colour->m_OnColor = {0, 1, 0, 1};
    colour->m_OffColor = {1, 0, 0, 1};
    // The colour component is connected to the toggle by hand, while the text swap gets no
    // listener here and has to follow the toggle by itself.
    toggle->onValueChanged().AddListener(colour.get(), &SetGraphicColorOnToggleValueChanged::OnToggleValueChanged);
    Frames(1);
    EXPECT_EQ(colour->m_Graphic->color(), engine::Color(1, 0, 0, 1)) << "the toggle's state from the start";
    toggle->SetIsOn(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_EQ(colour->m_Graphic->color(), engine::Color(0, 1, 0, 1));
    toggle->SetIsOn(false);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    // Only the two flips are counted; the first frame's setup raises no change.
    EXPECT_EQ(changes, 2);
    // Destroying at once, rather than at the end of the frame, makes sure the swap is gone before
    // the next flip.
    engine::Object::DestroyImmediate(swap);
    toggle->SetIsOn(true);
    EXPECT_EQ(changes, 2) << "a destroyed swap no longer follows the toggle";
}

} // namespace
