// The activity indicators from their real templates: one dot lit at a time, each for 1/24 s of
// game time, restarting from the first dot when enabled again; the plain view hides its title,
// the titled ones show their default texts; in right-to-left languages the dots light from the
// right.
#include "screens/views/ActivityIndicator.h"

#include "ViewsTestSupport.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

using namespace VumoStore;

namespace {

class ActivityIndicatorTest : public screens_test::ViewsFixture {
protected:
    // Which dot is lit (-1: none); fails when more than one is.
    static int Lit(const engine::Ref<ActivityIndicator>& indicator, engine::Color unlit) {
        int lit = -1;
        const auto& dots = indicator->Dots();
        for (size_t i = 0; i < dots.size(); ++i) {
            if (dots[i]->color() == unlit) continue;
            EXPECT_EQ(lit, -1) << "two dots lit at once";
            lit = static_cast<int>(i);
        }
        return lit;
    }
};

TEST_F(ActivityIndicatorTest, DotsLightOneAfterTheOtherEveryTwentyFourthOfASecond) {
    auto view = Open<ActivityIndicatorView>();
    ASSERT_TRUE(view);
    auto indicator = view->GetComponent<ActivityIndicator>();
    ASSERT_TRUE(indicator);
    ASSERT_EQ(indicator->Dots().size(), 3u);
    const engine::Color unlit = TemplateReferences::ParseColor("#E8B97E");

    // Restart from the first dot, then step in frames of 1/97 s. Each dot stays lit for the
    // first whole frame at or past 1/24 s of game time: 5 frames (0.0515 s) here.
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    std::vector<int> seen;
    for (int frame = 0; frame < 48; ++frame) {
        seen.push_back(Lit(indicator, unlit));
        Frames(1, 1.0 / 97.0);
    }
    std::string got, want;
    for (int frame = 0; frame < 48; ++frame) {
        got += std::to_string(seen[frame]);
        want += std::to_string((frame / 5) % 3);
    }
    EXPECT_EQ(got, want);
}

TEST_F(ActivityIndicatorTest, ThePlainIndicatorHidesItsTitleAndTheOthersShowTheirDefaults) {
    VumoLocalization::LocalizationUtil::ResetForTesting();
    struct Case {
        std::function<engine::Ref<ActivityIndicatorView>()> open;
        const char* title;
    };
    for (const auto& c : std::vector<Case>{{[&] { return Open<ActivityIndicatorView>(); }, nullptr},
                                           {[&] { return Open<ActivityIndicatorConnectingView>(); }, "Connecting"},
                                           {[&] { return Open<ActivityIndicatorSigningOutView>(); }, "Signing Out"}}) {
        auto view = c.open();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->TitleText()->gameObject()->activeSelf(), c.title != nullptr);
        if (c.title) {
            EXPECT_EQ(view->TitleText()->text(), c.title);
        }
        runner->CloseIfNotBusy();
        ASSERT_TRUE(FramesUntil([&] { return !runner->IsBusyOrOpen(); }, 5.0));
    }
}

TEST_F(ActivityIndicatorTest, InRightToLeftLanguagesTheDotsLightFromTheRight) {
    auto view = Open<ActivityIndicatorView>();
    ASSERT_TRUE(view);
    const auto& dots = view->GetComponent<ActivityIndicator>()->Dots();
    for (const char* language : {"ar", "en"}) {
        SetLanguages({language});
        view->Repaint();
        const bool rtl = std::string(language) == "ar";
        EXPECT_EQ(dots.front()->transform()->GetSiblingIndex(), rtl ? 2 : 0) << language;
        EXPECT_EQ(dots.back()->transform()->GetSiblingIndex(), rtl ? 0 : 2) << language;
    }
}

} // namespace
