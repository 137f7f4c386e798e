// Carousels: the endless strip made from provider pages and its window, plain paging at the
// ends, quick and slow swipes, taps, the start page, the auto-advance on unscaled time and its
// pause during a drag, the vertical variant, and the platform filter of the page provider.
#include "FormsTestSupport.h"

#include "screens/carousel/InteractiveCarousel.h"
#include "screens/core/ViewListener.h"
#include "screens/widgets/ToggleObjectForPlatform.h"

#include "framework/core/Platform/PlatformUtil.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"

using namespace VumoStore;
using namespace screens_test;

namespace {

// Make builds a carousel that has not started yet; the tests set further fields and then run a
// frame, after which its pages exist. Fields read at the start, such as m_StartIndex, must be set
// before that frame.
class CarouselTest : public FormsFixture {
protected:
    // A carousel on a scroll view with `pages` provider pages; endless or plain.
    template <class C = InteractiveCarousel>
    engine::Ref<C> Make(int pages, bool endless, bool autoScroll = false) {
        // The same parts as on a real screen: a scroll view, a provider with inactive pages, and
        // the carousel on the scroll view's own object.
        auto go = engine::DefaultControls::CreateScrollView(engine::DefaultControls::GetStandardResources());
        go->transform()->SetParent(content, false);
        auto scroll = go->GetComponent<engine::ScrollRect>();
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        auto provider = go->AddComponent<SerializedPageProviderComponent>();
        for (int i = 0; i < pages; ++i) {
            auto page = engine::GameObject::Create("Page " + std::to_string(i));
            page->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 300});
            page->SetActive(false);
            provider->m_Pages.push_back(page);
        }
        auto carousel = go->AddComponent<C>();
        carousel->m_Content = scroll->content();
        carousel->m_PageSize = 400;
        carousel->m_PageOffset = 20;
        carousel->m_EnableEndlessScroll = endless;
        carousel->m_EnableAutoScroll = autoScroll;
        // Without repeated sequences the strip holds just the provider's pages, so page numbers
        // equal provider indices.
        if (!endless) carousel->m_PagesDuplicateSequencesFactor = 0;
        return carousel;
    }
    // A drag from `from` by `travel` pointer units that lasts `seconds`.
    void Swipe(InteractiveCarousel& c, engine::Vector2 travel, float seconds) {
        // Calls the drag handlers directly, with no drag events in between, so the result depends
        // only on the travel and the time from begin to end. A negative x is a swipe to the left,
        // towards the next page.
        engine::PointerEventData e(engine::EventSystem::current());
        e.SetPosition({500, 300});
        c.OnBeginDrag(e);
        Wait(seconds);
        e.SetPosition(engine::Vector2{500, 300} + travel);
        c.OnEndDrag(e);
    }
    // Counts the pages that are switched on, which in an endless strip is the window around the
    // current one.
    static int ActivePages(const InteractiveCarousel& c) {
        int n = 0;
        for (const auto& p : c.PageTransforms()) n += p->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    static float ContentX(const InteractiveCarousel& c) { return c.m_Content->anchoredPosition().x; }
};

TEST_F(CarouselTest, EndlessStripOfFifteenPagesKeepsTheCurrentOneInTheMiddleOfSix) {
    auto carousel = Make(3, true);
    Frames(1);
    ASSERT_EQ(carousel->PageCount(), 15) << "three pages, repeated four more times";
    ASSERT_TRUE(carousel->CanSupportEndlessScroll());
    // The page offset less three page sizes, -1180. It stays the same at each move because the
    // strip is rearranged around the current page, which keeps sibling place 3.
    const float rest = 20 - 3 * 400.0f;
    for (int move = 0; move < 20; ++move) {
        SCOPED_TRACE(move);
        // The checks come before the move, so the first round tests the starting state.
        EXPECT_EQ(ActivePages(*carousel), 6);
        EXPECT_EQ(carousel->GetPage(carousel->PageIndex())->GetSiblingIndex(), 3);
        EXPECT_FLOAT_EQ(carousel->TargetPosition().x, rest);
        if (move % 3 == 2) Swipe(*carousel, {120, 0}, 0.1f); // back one
        else carousel->GoToNextPage(true, true);
        Frames(2);
    }
    // Rounds 2, 5, 8, 11, 14 and 17 go back and the other fourteen go forward, so the index ends
    // at 14 - 6 = 8, still short of the 15 where it would wrap.
    EXPECT_EQ(carousel->PageIndex(), 8) << "fourteen pages on, six back";
    // The target jumps at once but the content follows over time, so the real position is compared
    // only after the ease has had its frames.
    Frames(120);
    EXPECT_NEAR(ContentX(*carousel), rest, 1.0f) << "the ease glides onto the page";
}

TEST_F(CarouselTest, PlainPagingStopsAtTheEndsExceptForTapsAndTheAutoAdvance) {
    auto carousel = Make(3, false);
    carousel->m_IsTapForNextPageEnabled = true;
    Frames(1);
    ASSERT_EQ(carousel->PageCount(), 3);
    Swipe(*carousel, {100, 0}, 0.1f); // to the right on the first page
    EXPECT_EQ(carousel->PageIndex(), 0);
    EXPECT_EQ(carousel->SwipeInteractionCount(), 1) << "it counts although the page stays";
    // Without animation the content is in place straight away, at 20 - 800 = -780.
    carousel->GoToPage(2, false);
    EXPECT_FLOAT_EQ(ContentX(*carousel), 20 - 2 * 400.0f);
    Swipe(*carousel, {-100, 0}, 0.1f);
    EXPECT_EQ(carousel->PageIndex(), 2) << "no page after the last";
    engine::PointerEventData tap(engine::EventSystem::current());
    carousel->OnPointerClick(tap);
    EXPECT_EQ(carousel->PageIndex(), 0) << "a tap wraps";
    // Neither number is a page of this carousel, whose indices run from 0 to 2; after both calls
    // it stands on page 0.
    carousel->GoToPage(7, false);
    carousel->GoToPage(-1, false);
    EXPECT_EQ(carousel->PageIndex(), 0);
    EXPECT_FALSE(carousel->GetPage(3));
}

TEST_F(CarouselTest, QuickFlicksTurnAndSlowDragsTurnOnlyPastHalfAPage) {
    // The cases lie close to each side of the limits. A quick flick turns at 31 units but not at
    // 29; a slow drag needs more than half of the 400 page, so 201 turns and exactly 200 does not.
    struct Case {
        float travel, seconds;
        bool turns;
    } cases[] = {{-31, 0.2f, true}, {-31, 0.6f, false}, {-29, 0.2f, false}, {-201, 0.6f, true}, {-200, 0.6f, false}};
    for (const auto& c : cases) {
        auto carousel = Make(3, false);
        Frames(1);
        Swipe(*carousel, {c.travel, 0}, c.seconds);
        EXPECT_EQ(carousel->PageIndex(), c.turns ? 1 : 0) << c.travel << " in " << c.seconds << " s";
        // Each case gets a carousel of its own, starting on page 0, and the old one is removed at
        // once so that it does not linger beside the next.
        engine::Object::DestroyImmediate(carousel->gameObject());
    }
}

TEST_F(CarouselTest, StartIndexShowsItsPageFromTheFirstFrame) {
    auto carousel = Make(3, false);
    carousel->m_StartIndex = 2;
    Frames(1);
    EXPECT_EQ(carousel->PageIndex(), 2);
    // Already at its place after one frame, so the start page is set without an ease.
    EXPECT_FLOAT_EQ(ContentX(*carousel), 20 - 2 * 400.0f);
    auto vertical = Make<VerticalInteractiveCarousel>(3, false);
    vertical->m_StartIndex = 1;
    Frames(1);
    EXPECT_EQ(vertical->PageIndex(), 1);
    EXPECT_FLOAT_EQ(vertical->m_Content->anchoredPosition().y, 20 - 400.0f) << "on its own axis";
    Frames(30);
    // Checked again later to show that nothing moves the strip away from its start page.
    EXPECT_FLOAT_EQ(vertical->m_Content->anchoredPosition().y, 20 - 400.0f);
}

TEST_F(CarouselTest, AutoAdvanceRunsOnUnscaledTimeAndWaitsForADragToEnd) {
    auto carousel = Make(3, false, true);
    Frames(1);
    engine::Time::SetTimeScale(0); // a paused game does not hold the carousel
    // The two waits bracket the interval of five seconds: nothing at 4.9, one page on at 5.1.
    Wait(4.9f);
    EXPECT_EQ(carousel->PageIndex(), 0);
    Wait(0.2f);
    EXPECT_EQ(carousel->PageIndex(), 1);

    engine::PointerEventData e(engine::EventSystem::current());
    e.SetPosition({500, 300});
    carousel->OnBeginDrag(e);
    // Longer than the interval, so an advance that ignored the drag would show here.
    Wait(8);
    EXPECT_EQ(carousel->PageIndex(), 1) << "held while dragging";
    carousel->OnEndDrag(e); // no travel: no page change
    // The count starts afresh when the drag ends: the eight seconds held do not bring the next
    // page any sooner.
    Wait(4.9f);
    EXPECT_EQ(carousel->PageIndex(), 1);
    Wait(0.2f);
    EXPECT_EQ(carousel->PageIndex(), 2);
    Wait(5.1f);
    EXPECT_EQ(carousel->PageIndex(), 0) << "it wraps from the last page";
    // The time scale is global, so it is put back for the tests that run after this one.
    engine::Time::SetTimeScale(1);
}

TEST_F(CarouselTest, VerticalSwipesGoUpAndDownTheStrip) {
    auto carousel = Make<VerticalInteractiveCarousel>(3, false);
    Frames(1);
    // Upwards is forward here, with a positive y, while in the horizontal strip forward is a
    // negative x.
    Swipe(*carousel, {0, 100}, 0.1f);
    EXPECT_EQ(carousel->PageIndex(), 1);
    EXPECT_FLOAT_EQ(carousel->TargetPosition().y, 20 - 400.0f);
    // The other axis stays at zero; the page offset goes only to the axis that scrolls.
    EXPECT_FLOAT_EQ(carousel->TargetPosition().x, 0);
    Swipe(*carousel, {0, -100}, 0.1f);
    EXPECT_EQ(carousel->PageIndex(), 0);
    Swipe(*carousel, {0, -100}, 0.1f);
    EXPECT_EQ(carousel->PageIndex(), 0) << "no page before the first in plain paging";
}

TEST_F(CarouselTest, SupportedPlatformProviderDropsPagesOfOtherPlatforms) {
    auto go = engine::GameObject::Create("Provider");
    auto provider = go->AddComponent<SerializedSupportedPlatformPageProviderComponent>();
    auto plain = engine::GameObject::Create("Everywhere");
    auto other = engine::GameObject::Create("Elsewhere");
    // The expected count relies on the tests running on a platform other than iOS; there this page
    // would be kept too.
    other->AddComponent<ToggleObjectForPlatform>()->m_SupportedPlatforms = {VumoPlatform::Platform::iOS};
    auto here = engine::GameObject::Create("Here");
    here->AddComponent<ToggleObjectForPlatform>()->m_SupportedPlatforms = {
        VumoPlatform::PlatformUtil::ActivePlatform()};
    provider->m_Pages = {plain, other, here};
    // A page without the platform component counts as meant for everywhere, and the pages that
    // remain keep their order.
    const auto pages = provider->GetPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], plain);
    EXPECT_EQ(pages[1], here);
}

TEST_F(CarouselTest, ARepaintScalesEveryPageThroughItsResizers) {
    auto carousel = Make(2, false);
    // Two different scales: m_PagePrefabScale goes to the page itself, m_PageScaleSize to the
    // resizers inside it. Unlike values show which one ended up where.
    carousel->m_PageScaleSize = 0.5f;
    carousel->m_PagePrefabScale = 2;
    auto provider = carousel->GetComponent<SerializedPageProviderComponent>();
    auto inner = engine::GameObject::Create("Picture");
    // Put into the provider's page before the first frame, so that the carousel's own page has it
    // when it is made.
    inner->AddComponent<engine::RectTransform>()->SetParent(provider->m_Pages[0]->transform(), false);
    inner->AddComponent<ScaleResizerComponent>();
    Frames(1);
    ASSERT_EQ(carousel->PageCount(), 2);
    EXPECT_EQ(carousel->GetPage(0)->localScale(), engine::Vector3(2)) << "pages take the page scale";
    auto picture = carousel->GetPage(0)->Find("Picture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->localScale(), engine::Vector3(0.5f)) << "resized once at start";
    carousel->m_PageScaleSize = 0.8f;
    // Calls the listener directly, as a repaint of the view would, to check that the changed scale
    // is read again and not kept from the start.
    carousel->GetComponent<ViewListener>()->OnViewRepaint(view);
    EXPECT_EQ(picture->localScale(), engine::Vector3(0.8f));
    EXPECT_EQ(carousel->GetComponent<ViewListener>()->GetNumberOfPages(), 2);
    carousel->GetComponent<ViewListener>()->OnShowPage(view, 1);
    EXPECT_EQ(carousel->PageIndex(), 1);
}

} // namespace
