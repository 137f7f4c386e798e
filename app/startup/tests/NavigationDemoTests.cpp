// The road of one scene change, end to end on real parts: the demo scenes from the real scene map,
// SDL finger events through the touch dispatcher to a touch area, the scene controller starting a
// navigation with transitions copied from the real built-in resources, the veil and the wipe on a
// headless GL screen, and the wipe's sounds through the audio manager.
#include "app/startup/NavigationDemo.h"
#include "app/startup/NavigationDemoController.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchDispatcher.h"

#include "engine/input/Input.h"
#include "framework/presentation/tests/RenderTestSupport.h"
#include "framework/presentation/tests/SdlEvents.h"

#include <string>

using namespace engine;
using namespace PipkinApp;
using namespace pipkin_test;
using VumoNavigation::SceneNavigator;

namespace {

class NavigationDemoTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1136, 640);
        Input::Install();
        VumoTouch::TouchDispatcher::Instance();
        RegisterNavigationDemo();
        SceneManager::LoadScene(kNavigationDemoMeadowScene);
        navigator = SceneNavigator::Instance();
        Frames(1);
    }
    Ref<NavigationDemoController> Current() {
        return navigator->CurrentSceneController().As<NavigationDemoController>();
    }
    std::string CurrentName() { return Current() ? Current()->gameObject()->name() : "none"; }
    // The SDL window pixel (top left) of the current scene's button.
    Vector2 ButtonPixel() {
        auto c = Current();
        Vector3 p = c->Camera->WorldToScreenPoint(c->Button->transform()->position());
        return {p.x, 640.0f - p.y};
    }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (auto& e : events) Input::ProcessEvent(e);
        Frames(1);
    }
    void Tap(int finger) {
        Vector2 b = ButtonPixel();
        Frame({FingerDown(finger, b.x, b.y)});
        Frame({FingerUp(finger, b.x, b.y)});
    }
    int FramesUntilReady() {
        for (int i = 1; i <= 240; ++i) {
            Frames(1);
            if (navigator->IsReady()) return i;
        }
        return -1;
    }
    // Names of the clips the audio manager's players hold now.
    std::vector<std::string> ClipsPlaying() {
        std::vector<std::string> names;
        for (auto& p : Object::FindObjectsOfType<VumoAudio::AudioPlayer>(true)) {
            if (p->IsPlaying() && p->Source()->clip()) names.push_back(p->Source()->clip()->name());
        }
        return names;
    }

    Ref<SceneNavigator> navigator;
};

TEST_F(NavigationDemoTest, TappingNavigatesWithAFadeOneWayAndTheCircleWipeTheOther) {
    ASSERT_EQ(CurrentName(), "Meadow");
    const Color32 mint{0x9A, 0xDB, 0xC9}, cream{0xFF, 0xF4, 0xDF};
    EXPECT_TRUE(Near(PixelAt(20, 620), mint)) << "the meadow's backdrop";

    // Press: the button goes in; release on it: the fade starts and touches are off.
    Vector2 b = ButtonPixel();
    Frame({FingerDown(1, b.x, b.y)});
    EXPECT_TRUE(Current()->IsPressed());
    EXPECT_FLOAT_EQ(Current()->ButtonVisual->localScale().x, 0.9f);
    Frame({FingerUp(1, b.x, b.y)});
    EXPECT_FALSE(Current()->IsPressed());
    Frames(1);
    EXPECT_TRUE(navigator->IsBusy());
    EXPECT_FALSE(VumoTouch::TouchDispatcher::Instance()->enabled());
    Frames(28);
    EXPECT_TRUE(Near(PixelAt(20, 620), cream, 14)) << "the veil covers the screen between the scenes";

    ASSERT_GT(FramesUntilReady(), 0);
    EXPECT_EQ(CurrentName(), "Pond");
    EXPECT_TRUE(VumoTouch::TouchDispatcher::Instance()->enabled());
    Frames(2);
    EXPECT_TRUE(Near(PixelAt(20, 620), Color32(0x8F, 0xD0, 0xF2))) << "the pond's sky";
    EXPECT_FALSE(SceneManager::GetSceneByPath(kNavigationDemoMeadowScene).GetRootGameObjects().size())
        << "the meadow was unloaded";

    // Press and drag off: the button springs back and nothing happens on release.
    b = ButtonPixel();
    Frame({FingerDown(2, b.x, b.y)});
    EXPECT_TRUE(Current()->IsPressed());
    Frame({FingerMove(2, b.x + 400, b.y)});
    EXPECT_FALSE(Current()->IsPressed());
    Frame({FingerUp(2, b.x + 400, b.y)});
    Frames(2);
    EXPECT_TRUE(navigator->IsReady());

    // A tap on the pond's button closes the circle around it, with its sound, and opens it on the
    // meadow with the other.
    Tap(3);
    Frames(1);
    ASSERT_TRUE(navigator->IsBusy());
    EXPECT_TRUE(ClipsPlaying().empty());
    Frames(1); // the wipe's first step after its opening frame
    EXPECT_EQ(ClipsPlaying(), std::vector<std::string>{"CircleWipeClose"});
    Frames(30);
    EXPECT_TRUE(Near(PixelAt(4, 4), Color32(0xFE, 0xFE, 0xFE))) << "the wipe's fill";
    ASSERT_GT(FramesUntilReady(), 0);
    EXPECT_EQ(CurrentName(), "Meadow");
    auto clips = ClipsPlaying();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "CircleWipeOpen"), clips.end());
    Frames(2);
    EXPECT_TRUE(Near(PixelAt(20, 620), mint));
}

} // namespace
