// The view transitions on a real dialog: the pop-in's alpha in its first 30 % and its elastic
// scale that overshoots and settles (checked along the whole curve, not only its ends), the
// slide-out's held alpha and cubic fall, not-animated transitions, a view put back at the
// centre, the moves that jump to their target when they have no time, and the header that
// collapses while its form has focus.
#include "screens/forms/CollapsibleHeader.h"
#include "screens/forms/FormInputNavigation.h"
#include "screens/views/ErrorViews.h"
#include "screens/views/TransitionUtil.h"
#include "screens/views/ViewAnimations.h"

#include "ViewsTestSupport.h"

#include "framework/core/Easing/Cubic.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

// Each test gets an open error view and starts transitions or moves on it. The first step of a
// coroutine runs inside StartCoroutine, and later ones need Frames, so the curve checks compare
// the view before stepping.
class TransitionTest : public screens_test::ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        view = Open<ErrorGenericView>(nullptr, false);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the view
        // without checking it again.
        ASSERT_TRUE(view);
    }
    engine::Ref<ErrorGenericView> view;
    // The expected curves are worked out for steps of this length, so it has to equal the time
    // that one Frames step advances.
    static constexpr double kDt = 1.0 / 60.0;
};

TEST_F(TransitionTest, APopInFadesInItsFirstThirtyPercentAndItsScaleOvershootsThenSettles) {
    // Moved off the centre first, otherwise the check below would pass even if the transition
    // never reset the position.
    view->transform()->SetLocalPosition({120, 80, 0});
    auto run = view->StartCoroutine(TransitionUtil::PopIn(view, true));
    EXPECT_TRUE(engine::ApproximatelyEqual(view->transform()->localPosition(), engine::Vector3(0, 0, 0)))
        << "back at the canvas centre";
    float maxScale = 0;
    // Starting the coroutine has already taken step 1, so k counts from 1 and values are compared
    // before the next frame is stepped.
    for (int k = 1; !run.IsDone(); ++k) {
        // After k steps of 1/60 s.
        float t = std::min(1.0f, static_cast<float>(k * kDt / 0.7));
        // The fade uses the first 0.3 of the 0.7 s, which is 0.21 s. At k = 6, t is about 0.143
        // and the fade is already 0.476 of the way in time.
        float alphaProgress = std::clamp(t / 0.3f, 0.0f, 1.0f);
        EXPECT_NEAR(view->Group()->alpha(), VumoEasing::Cubic::EaseOut(0, 1, alphaProgress), 1e-3f) << k;
        // Penner's elastic ease-out on the unit change: A = 1, s = P / 4.
        const float P = 0.7f, s = P / 4;
        // At t = 0 the sine is -1 and f is 0, a scale of 0.7. At t = 0.35 the sine is 1, f is
        // about 1.088 and the scale about 1.026, past its end. The formula gives about 1.0009 at t
        // = 1, hence the separate case that lands on exactly 1.
        float f = t >= 1 ? 1 : std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * engine::Mathf::PI / P) + 1;
        EXPECT_NEAR(view->transform()->localScale().x, 0.7f + 0.3f * f, 1e-3f) << k;
        maxScale = std::max(maxScale, view->transform()->localScale().x);
        // Step 13 is at 0.217 s, the first one beyond 0.21 s; step 12 is at 0.2 s, still short of
        // it.
        if (k == 13) {
            EXPECT_FLOAT_EQ(view->Group()->alpha(), 1.0f) << "opaque at 0.21 s";
        }
        Frames(1);
        // The run needs about 42 steps, so this bound ends the test if the coroutine never
        // finishes.
        ASSERT_LT(k, 60);
    }
    EXPECT_GT(maxScale, 1.01f) << "the elastic curve passes its end";
    // The loop leaves as soon as the run is done, before comparing its last step, so the resting
    // values are checked here.
    EXPECT_FLOAT_EQ(view->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(view->Group()->alpha(), 1.0f);
}

TEST_F(TransitionTest, ASlideOutHoldsItsAlphaForAThirdThenFallsAndSinks) {
    auto run = view->StartCoroutine(TransitionUtil::SlideOut(view, true));
    for (int k = 1; !run.IsDone(); ++k) {
        float t = std::min(1.0f, static_cast<float>(k * kDt / 0.3));
        // The alpha holds for about 0.1 s and then falls over the rest. At k = 12, t is 0.667 and
        // the progress 0.5, so a cubic ease-in from 1 to 0 gives 1 - 0.125 = 0.875.
        float alphaProgress = std::clamp((t - 0.333f) / (1 - 0.333f), 0.0f, 1.0f);
        EXPECT_NEAR(view->Group()->alpha(), VumoEasing::Cubic::EaseIn(1, 0, alphaProgress), 1e-3f) << k;
        // The fall uses the whole of t, without the hold, so the view is already sinking while it
        // is still opaque.
        EXPECT_NEAR(view->transform()->localPosition().y, VumoEasing::Cubic::EaseIn(0, -40, t), 1e-2f) << k;
        Frames(1);
        ASSERT_LT(k, 30);
    }
    EXPECT_FLOAT_EQ(view->Group()->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(view->transform()->localPosition().y, -40.0f);
}

TEST_F(TransitionTest, NotAnimatedEveryTransitionEndsInItsFirstStep) {
    struct Case {
        engine::Routine (*transition)(engine::Ref<View>, bool);
        float alpha, scale, y;
    };
    // The rows share one view and each starts from what the row before left. PopOut leaves alpha 0
    // and scale 0.7, so SlideIn has to bring back the scale as well as the alpha to meet its row.
    for (const auto& c : std::vector<Case>{{&TransitionUtil::FadeIn, 1, 1, 0},
                                           {&TransitionUtil::FadeOut, 0, 1, 0},
                                           {&TransitionUtil::PopIn, 1, 1, 0},
                                           {&TransitionUtil::PopOut, 0, 0.7f, 0},
                                           {&TransitionUtil::SlideIn, 1, 1, 0},
                                           {&TransitionUtil::SlideOut, 0, 1, -40}}) {
        auto run = view->StartCoroutine(c.transition(view, false));
        // No frame is stepped, so the whole transition must finish inside StartCoroutine.
        EXPECT_TRUE(run.IsDone());
        EXPECT_FLOAT_EQ(view->Group()->alpha(), c.alpha);
        EXPECT_FLOAT_EQ(view->transform()->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(view->transform()->localPosition().y, c.y);
    }
}

TEST_F(TransitionTest, MovesWithoutTimeJumpToTheirTarget) {
    auto target = view->BodyText()->transform().As<engine::RectTransform>();
    auto animation = view->gameObject()->AddComponent<AnimateToNormalizedY>();
    animation->SetAnimationTarget(target);
    animation->m_TargetY = 0.25f;
    // The target is a fraction of the canvas height, so 0.25 means a quarter of it as local y; x
    // must stay as it was.
    const float height = view->Canvas()->transform().As<engine::RectTransform>()->rect().height;
    for (float duration : {0.0f, -1.0f}) {
        // Put back in each round, so the negative duration also starts away from the target and
        // has to jump.
        target->SetLocalPosition({10, -100, 0});
        animation->SetDuration(duration);
        animation->RunAnimation(nullptr);
        EXPECT_FLOAT_EQ(target->localPosition().y, 0.25f * height) << duration;
        EXPECT_FLOAT_EQ(target->localPosition().x, 10.0f);
    }

    auto group = view->Group();
    group->SetAlpha(0.2f);
    auto fade = view->StartCoroutine(StoreEaseUtils::LinearAlphaTransitionRoutine(group, 0.8f, 0));
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FLOAT_EQ(group->alpha(), 0.8f);
}

TEST_F(TransitionTest, ASecondRunStopsTheFirstWhereItIs) {
    auto target = view->BodyText()->transform().As<engine::RectTransform>();
    auto animation = view->gameObject()->AddComponent<AnimateToNormalizedY>();
    animation->SetAnimationTarget(target);
    animation->SetDuration(0.5f);
    animation->m_TargetY = 0.5f;
    target->SetLocalPosition({0, 0, 0});
    animation->RunAnimation(nullptr);
    // Five frames are about 0.083 s of the 0.5 s move, so it is stopped well before its end.
    Frames(5);
    const float reached = target->localPosition().y;
    EXPECT_GT(reached, 0.0f);
    // Now on the other side of the start, so the direction of the next frame shows which move is
    // in charge. A first move still running would pull the target up again.
    animation->m_TargetY = -0.5f;
    animation->RunAnimation(nullptr);
    Frames(1);
    EXPECT_LT(target->localPosition().y, reached) << "the second move runs from where the first stopped";
    // 60 frames are a full second, twice the duration, so the second move has ended when its
    // target is checked.
    Frames(60);
    const float height = view->Canvas()->transform().As<engine::RectTransform>()->rect().height;
    EXPECT_NEAR(target->localPosition().y, -0.5f * height, 1e-3f);
}

TEST_F(TransitionTest, AHeaderSlidesUpWhileItsFormHasFocusAndBackAfter) {
    auto navigation = view->gameObject()->AddComponent<FormInputNavigation>();
    auto headerObject = view->TitleText()->gameObject();
    auto rect = headerObject->transform().As<engine::RectTransform>();
    ASSERT_TRUE(rect);
    rect->SetAnchoredPosition({12, -30});
    const float height = rect->sizeDelta().y;
    auto header = headerObject->AddComponent<CollapsibleHeader>();
    // The form and the duration are filled in before the first frame, because that frame is when
    // the header begins to follow the form.
    header->m_FormNavigation = navigation;
    header->m_AnimationDurationSeconds = 0.25f;
    Frames(1); // its first frame: the start position is taken and the form followed

    navigation->FieldFocusGained();
    EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -30.0f) << "a linear move shows its start value first";
    // Eight frames are about 0.133 s of 0.25 s, roughly half the way, so the focus loss below
    // interrupts a move that is still running.
    Frames(8);
    const float halfway = rect->anchoredPosition().y;
    EXPECT_GT(halfway, -30.0f);
    EXPECT_LT(halfway, height);
    navigation->FormFocusLost(); // stops the move where it is and heads back
    Frames(1);
    EXPECT_LT(rect->anchoredPosition().y, halfway);
    navigation->FieldFocusGained();
    // 30 frames are 0.5 s, twice the duration, so the exact comparison meets a finished move.
    Frames(30);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(12, height)) << "its own height, not added to the start";
    navigation->FormFocusLost();
    Frames(30);
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(12, -30));

    // Destroyed at once, not at the end of a frame, so the handler counts can be read on the next
    // lines.
    engine::Object::DestroyImmediate(header);
    EXPECT_EQ(navigation->FormFocusGainedAction.Count(), 0u) << "a destroyed header leaves the form";
    EXPECT_EQ(navigation->FormFocusLostAction.Count(), 0u);
}

} // namespace
