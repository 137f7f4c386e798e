// The finer parts of a download row on real parts: the progress ring stepped frame by frame, and
// the cancel control on an overlay canvas revealed by a real long press and put away by touches
// sent through the input queue.
#include "parents_area/view/DownloadRowComponents.h"

#include "screens/tests/FormsTestSupport.h"
#include "screens/widgets/ButtonLongPress.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace VumoParentsArea;

namespace {

// Returns the RectTransform, since the caps are placed through it; the fill reaches its object
// through gameObject().
engine::Ref<engine::RectTransform> Child(const engine::Ref<engine::GameObject>& parent, const char* name) {
    auto go = engine::GameObject::Create(name);
    auto rect = go->AddComponent<engine::RectTransform>();
    rect->SetParent(parent->transform(), false);
    return rect;
}

} // namespace

class CircularProgressBar : public screens_test::ScreensFixture {};

// Update is called directly, so the test decides exactly how many easing steps have run.
TEST_F(CircularProgressBar, EasesTowardsItsTargetAndGrowsItsArcClockwiseFromTheTop) {
    auto go = engine::GameObject::Create("Ring");
    go->AddComponent<engine::RectTransform>();
    auto ring = go->AddComponent<CircularProgressBarComponent>();
    ring->m_Fill = Child(go, "Fill")->gameObject()->AddComponent<engine::Image>();
    ring->m_Fill->SetType(engine::Image::Type::Filled);
    ring->m_FillRadius = 50;
    ring->m_CapStart = Child(go, "CapStart");
    ring->m_CapEnd = Child(go, "CapEnd");
    // A depth other than zero shows whether moving the cap overwrites z.
    ring->m_CapEnd->SetLocalPosition({0, 0, 3});

    ring->SetProgress(1.5f);
    EXPECT_FLOAT_EQ(ring->Progress(), 1) << "stored clamped";
    // Also leaves the target at 0 with no Update run yet, so the jump below starts from an empty
    // ring.
    ring->SetProgress(-0.2f);
    EXPECT_FLOAT_EQ(ring->Progress(), 0);

    // A jump from 0 to 1, seen after so many frames (the shares are per frame, not per second).
    ring->SetProgress(1);
    struct Case {
        int frame;
        float shown;
    };
    // Each frame closes about 10.4% of what is left, so n frames show 1 - 0.896^n: 0.104 after
    // one, 1 - 0.803 = 0.197 after two, 0.667 after ten.
    const Case cases[] = {{1, 0.104f}, {2, 0.197f}, {10, 0.667f}, {30, 0.963f}};
    int frame = 0;
    for (const auto& c : cases) {
        // The count carries over between cases: going from 2 to 10 runs eight more updates, not
        // ten.
        while (frame < c.frame) {
            ring->Update();
            ++frame;
        }
        SCOPED_TRACE(c.frame);
        EXPECT_NEAR(ring->SmoothedProgress(), c.shown, 0.001f);
        EXPECT_FLOAT_EQ(ring->m_Fill->fillAmount(), ring->SmoothedProgress());
        const auto start = ring->m_CapStart->localPosition();
        EXPECT_FLOAT_EQ(start.x, 0);
        EXPECT_FLOAT_EQ(start.y, 50);
        // Measured clockwise from the top, hence sine for x and cosine for y: a quarter would give
        // (50, 0), the right-hand side. The eased value is used because the target of 1 would put
        // the end cap back at the top.
        const double theta = ring->SmoothedProgress() * 2 * std::numbers::pi;
        const auto end = ring->m_CapEnd->localPosition();
        EXPECT_NEAR(end.x, 50 * std::sin(theta), 1e-3);
        EXPECT_NEAR(end.y, 50 * std::cos(theta), 1e-3);
        EXPECT_FLOAT_EQ(end.z, 3) << "depth kept";
    }
}

namespace {

// Anchors and pivots are all at the lower left, so positions add up from there. The hold image
// covers x 100 to 300 and y 300 to 400, the cancel button x 400 to 480 and y 310 to 390.
class CancelFixture : public screens_test::FormsFixture {
protected:
    void SetUp() override {
        FormsFixture::SetUp();
        auto area = engine::GameObject::Create("State");
        auto areaRect = area->AddComponent<engine::RectTransform>();
        areaRect->SetParent(content, false);
        areaRect->SetAnchors({0, 0}, {0, 0});
        areaRect->SetPivot({0, 0});
        areaRect->SetSizeDelta({400, 100});
        areaRect->SetAnchoredPosition({100, 300});
        // An image gives the touch something to hit, so the long press on the same object can
        // receive it.
        auto hold = engine::DefaultControls::CreateImage(engine::DefaultControls::GetStandardResources());
        auto holdRect = hold->transform().As<engine::RectTransform>();
        holdRect->SetParent(areaRect, false);
        holdRect->SetAnchors({0, 0}, {0, 0});
        holdRect->SetPivot({0, 0});
        holdRect->SetSizeDelta({200, 100});
        auto press = hold->AddComponent<VumoStore::ButtonLongPress>();
        auto cancel = engine::DefaultControls::CreateButton(engine::DefaultControls::GetStandardResources(), "x");
        auto cancelRect = cancel->transform().As<engine::RectTransform>();
        cancelRect->SetParent(areaRect, false);
        cancelRect->SetAnchors({0, 0}, {0, 0});
        cancelRect->SetPivot({0, 0});
        cancelRect->SetSizeDelta({80, 80});
        cancelRect->SetAnchoredPosition({300, 10});
        control = area->AddComponent<CancelDownloadComponent>();
        control->Init(press, cancel->GetComponent<engine::Button>(), nullptr);
        // Counts calls rather than setting a flag, so a tap that cancelled twice would show.
        control->CancelDownloadAction = [this] { ++cancels; };
    }
    // The finger stays down for the given number of frames, which decides between a tap and a
    // hold. The two frames after the release let it be handled before the caller checks anything.
    void Touch(engine::Vector2 at, int frames) {
        engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
        Frames(frames);
        engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
        Frames(2);
    }

    // Screen points (the content's lower left is at y = 0 of the 640-high screen).
    const engine::Vector2 onHold{150, 350}, onCancel{440, 350}, elsewhere{800, 100};
    engine::Ref<CancelDownloadComponent> control;
    int cancels = 0;
};

} // namespace

TEST_F(CancelFixture, OnlyAFullHoldRevealsTheButtonAndATouchOutsideItPutsItAway) {
    EXPECT_FALSE(control->IsShowingCancelDownloadButton()) << "hidden from the start";
    Touch(onHold, 120); // two seconds
    EXPECT_FALSE(control->IsShowingCancelDownloadButton()) << "released before the hold's length";
    // About 3.2 seconds, long enough to count as a hold. The finger also lifts outside the cancel
    // button, so the release that ends the hold must not put the button away.
    Touch(onHold, 190);
    // Asserted because the cases below mean nothing unless the button is showing.
    ASSERT_TRUE(control->IsShowingCancelDownloadButton());

    struct Case {
        const char* name;
        engine::Vector2 at;
        bool shownAfter;
        int cancelsAfter;
    };
    // The cases run in order on one control and the count adds up. The second tap can cancel only
    // if the first left the button showing, and the last touch must leave the count at 2.
    const Case cases[] = {
        {"a tap on the button cancels and keeps it", onCancel, true, 1},
        {"again", onCancel, true, 2},
        {"a touch anywhere else hides it", elsewhere, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One frame is far too short for a hold, so these touches cannot reveal the button again.
        Touch(c.at, 1);
        EXPECT_EQ(control->IsShowingCancelDownloadButton(), c.shownAfter);
        EXPECT_EQ(cancels, c.cancelsAfter);
    }
}
