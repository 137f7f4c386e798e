// The title in the app, on the real scenes and touches: SDL finger events through the touch
// dispatcher to the start button, which leads to the home menu under a fade once the finger
// lifts, the title's touch areas off and its blocker up while the scenes change, the veil
// covering the whole screen (the version line's canvas above the scene too); the title is gone
// once the menu shows. Three fingers held for three seconds show the version line below a phone's
// notch for ten seconds. On every window shape the film covers the screen and the title's corner
// pieces stay inside the safe area.
#include "app/promotion/ProductPromoController.h"
#include "app/promotion/PromotionScenes.h"
#include "app/startup/AppStartup.h"
#include "app/startup/FlowScenes.h"
#include "app/startup/StartupScenes.h"
#include "app/startup/VersionLabel.h"
#include "app/startup/tests/ShellTestReset.h"

#include "hosting/HostingEntryPoints.h"
#include "hosting/project/ProjectInfo.h"

#include "framework/core/Localization/Locale.h"
#include "framework/core/Localization/LocaleProvider.h"
#include "framework/core/Localization/LocalizationSettings.h"
#include "framework/core/Localization/LocalizationUtil.h"
#include "framework/core/Scenes/SceneMap.h"
#include "framework/core/tests/support/FrameworkTestSupport.h"
#include "framework/presentation/Navigation/SceneNavigator.h"
#include "framework/presentation/Touch/TouchArea.h"
#include "framework/presentation/Touch/TouchDispatcher.h"
#include "framework/presentation/tests/RenderTestSupport.h"
#include "framework/presentation/tests/SdlEvents.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

using namespace engine;
using pipkin_test::FingerDown;
using pipkin_test::FingerUp;
using VumoNavigation::SceneNavigator;

namespace {

class TitleInAppTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1136, 640);
        // From the first scene, as the app starts: the bootstrap sets up what the title uses.
        pipkin_test::StartAppForTesting();
        ASSERT_TRUE(FramesUntil(
            [] {
                auto n = SceneNavigator::ExistingInstance();
                return n && n->IsReady() && Current() == PipkinApp::kTitleScene;
            },
            30.0));
        title = Object::FindObjectOfType<PipkinBundle::Scenes::TitleSceneController>();
        ASSERT_TRUE(title);
        camera = title->GetComponentInChildren<Camera>();
        ASSERT_TRUE(camera);
        Frames(30); // the fade in and the promotion slot settle
    }
    void TearDown() override {
        Screen::SetSimulatePhoneSafeArea(false);
        RenderTest::TearDown();
        pipkin_test::ResetShellForTesting();
    }
    static std::string Current() {
        auto n = SceneNavigator::ExistingInstance();
        if (!n) return {};
        try {
            return VumoCore::Scenes::SceneMap::GetAssetPath(n->CurrentScene().Guid());
        } catch (const std::exception&) {
            return {};
        }
    }
    void Frame(std::initializer_list<SDL_Event> events = {}) {
        for (auto& e : events) Input::ProcessEvent(e);
        Frames(1);
    }
    // The SDL window pixel (top left) of an object of the title.
    Vector2 PixelOf(const std::string& path) {
        auto t = title->transform()->Find(path);
        EXPECT_TRUE(t) << path;
        if (!t) return {};
        Vector3 p = camera->WorldToScreenPoint(t->position());
        return {p.x, static_cast<float>(Screen::height()) - p.y};
    }
    // Screen pixels (origin lower left) of what a renderer under the title draws.
    Rect ScreenBox(const std::string& path) {
        auto t = title->transform()->Find(path);
        EXPECT_TRUE(t) << path;
        if (!t) return {};
        Bounds b;
        bool any = false;
        for (auto& r : t->GetComponentsInChildren<Renderer>()) {
            if (!any) b = r->bounds();
            else b.Encapsulate(r->bounds());
            any = true;
        }
        EXPECT_TRUE(any) << path << " draws nothing";
        Vector3 lo = camera->WorldToScreenPoint(b.min()), hi = camera->WorldToScreenPoint(b.max());
        return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
    }
    void HoldThreeFingers(TouchPhase phase) {
        for (int finger = 0; finger < 3; ++finger) Input::InjectTouch(finger, phase, {300.0f + finger * 40.0f, 300.0f});
    }
    Ref<GameObject> VersionPanel() {
        auto label = title->GetComponentInChildren<PipkinApp::VersionLabel>(true);
        return label ? label->Panel : nullptr;
    }

    Ref<PipkinBundle::Scenes::TitleSceneController> title;
    Ref<Camera> camera;
};

TEST_F(TitleInAppTest, TheStartButtonLeadsToTheMenuUnderAFadeThatCoversEverything) {
    auto navigator = SceneNavigator::ExistingInstance();
    // The version line shows, on its canvas above the scene.
    HoldThreeFingers(TouchPhase::Began);
    Frames(200);
    HoldThreeFingers(TouchPhase::Ended);
    Frames(1);
    ASSERT_TRUE(VersionPanel()->activeSelf());

    // Held down, the button waits for the finger to lift.
    Vector2 b = PixelOf("StartButton");
    Frame({FingerDown(2, b.x, b.y)});
    Frames(10);
    EXPECT_TRUE(navigator->IsReady());
    EXPECT_EQ(Current(), PipkinApp::kTitleScene);

    // Lifted: the touches go off and the veil covers everything between the scenes.
    Frame({FingerUp(2, b.x, b.y)});
    ASSERT_TRUE(FramesUntil([&] { return navigator->IsBusy(); }, 2.0));
    for (auto& area : title->GetComponentsInChildren<VumoTouch::TouchArea>(false)) {
        if (area->gameObject()->name() == "AlphaBlocker") continue;
        EXPECT_FALSE(area->enabled()) << area->gameObject()->name();
    }
    ASSERT_TRUE(title->m_AlphaBlocker);
    EXPECT_TRUE(title->m_AlphaBlocker->activeSelf()) << "the blocker takes every touch while the title leaves";
    // The veil's colour, wherever it is opaque: the same everywhere, the version line's band too.
    bool covered = false;
    for (int i = 0; i < 120 && !covered && Current() == PipkinApp::kTitleScene; ++i) {
        Frames(1);
        const Color32 corner = PixelAt(4, 4);
        covered = Near(PixelAt(568, 620), corner, 3) && Near(PixelAt(568, 320), corner, 3) &&
                  Near(PixelAt(1130, 636), corner, 3) && Near(PixelAt(10, 630), corner, 3);
    }
    EXPECT_TRUE(covered) << "one colour over the whole screen while the scenes change";

    const std::string menu = PipkinApp::Project::ProjectInfo::Instance()->MainScene().AssetPath();
    ASSERT_TRUE(FramesUntil([&] { return navigator->IsReady() && Current() == menu; }, 30.0));
    EXPECT_TRUE(VumoTouch::TouchDispatcher::Instance()->enabled());
    std::string left;
    for (auto& root : SceneManager::GetSceneByPath(PipkinApp::kTitleScene).GetRootGameObjects())
        left += root->name() + " ";
    EXPECT_TRUE(left.empty()) << "the title was unloaded; left: " << left;
}

// The version line shows whole at the top of the screen, below a phone's notch when there is one,
// for ten seconds after the fingers are lifted.
// A finger on the promotion button's face, once it has slid in, leads to the promotion's page.
TEST_F(TitleInAppTest, AFingerOnThePromotionButtonOpensItsPage) {
    auto promo = title->m_ProductPromoController;
    ASSERT_TRUE(promo);
    ASSERT_TRUE(FramesUntil([&] { return static_cast<bool>(promo->CurrentProductPromoButton); }, 10.0));
    Frames(40); // the slide-in ends
    // Off the centre, where a child's finger lands as often as not.
    Vector2 b = PixelOf("ProductPromo/Content/ProductPromoButton") + Vector2(24, -20);
    Frame({FingerDown(3, b.x, b.y)});
    Frames(2);
    Frame({FingerUp(3, b.x, b.y)});
    EXPECT_TRUE(FramesUntil([] { return Current() == VumoProductPromo::kFamilyAppsPromotionScene; }, 10.0));
}

TEST_F(TitleInAppTest, ThreeFingersHeldShowTheVersionBelowTheNotchForTenSeconds) {
    struct Case {
        int width, height;
        bool phone;
    };
    const Case cases[] = {{1136, 640, false}, {1136, 640, true}, {640, 1136, true}};
    auto panel = VersionPanel();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->activeSelf());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.phone ? " phone" : ""));
        window->SetSize(c.width, c.height);
        Screen::SetSimulatePhoneSafeArea(c.phone);
        HoldThreeFingers(TouchPhase::Began);
        Frames(170); // under three seconds of holding
        EXPECT_FALSE(panel->activeSelf());
        Frames(20);
        ASSERT_TRUE(panel->activeSelf());
        auto text = panel->transform()->Find("VersionText")->GetComponent<Text>();
        EXPECT_NE(text->text().find("1.0"), std::string::npos) << text->text();
        const float top = Screen::safeArea().yMax();
        for (auto rect : {panel->GetComponent<RectTransform>(), text->GetComponent<RectTransform>()}) {
            auto box = rect->GetWorldCorners();
            EXPECT_NEAR(box[1].y, top, 0.5f) << rect->gameObject()->name() << " starts at the top of the safe area";
            EXPECT_NEAR(box[0].y, top - 44.0f, 0.5f) << rect->gameObject()->name() << " is the panel's height";
        }
        HoldThreeFingers(TouchPhase::Ended);
        Frames(9 * 60);
        EXPECT_TRUE(panel->activeSelf());
        Frames(2 * 60);
        ASSERT_FALSE(panel->activeSelf());
    }
}

// In windows of every shape, with and without a phone's safe area: the start button and the badge
// are in view, the parents-area button and the promotion slot inside the safe area, and nothing of
// them overlaps.
TEST_F(TitleInAppTest, TheTitleFitsWindowsOfEveryShape) {
    struct Case {
        int width, height;
        bool phone;
    };
    const Case cases[] = {{1136, 640, false}, {640, 1136, false}, {480, 640, false},
                          {1600, 640, false}, {1136, 640, true},  {640, 1136, true}};
    struct Piece {
        const char* path;
        bool inSafeArea;
    };
    const Piece pieces[] = {
        {"StartButtonFace", false}, {"Badge", false}, {"ParentsButton", true}, {"ProductPromo", true}};
    // The promotion slot shows its button (with the default rules it is allowed).
    auto slot = title->transform()->Find("ProductPromo/Content");
    ASSERT_TRUE(slot);
    ASSERT_TRUE(FramesUntil([&] { return slot->gameObject()->activeInHierarchy(); }, 5.0)) << "the promotion shows";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.phone ? " phone" : ""));
        window->SetSize(c.width, c.height);
        Screen::SetSimulatePhoneSafeArea(c.phone);
        Frames(40); // the promotion button's slide-in
        const Rect screen(0, 0, float(c.width), float(c.height)), safe = Screen::safeArea();
        const Rect film = ScreenBox("BackdropVideo");
        EXPECT_TRUE(film.x <= 0.5f && film.y <= 0.5f && film.xMax() >= screen.xMax() - 0.5f &&
                    film.yMax() >= screen.yMax() - 0.5f)
            << "the film covers the screen: " << film.x << "," << film.y << " .. " << film.xMax() << "," << film.yMax();
        std::vector<Rect> boxes;
        for (const Piece& piece : pieces) {
            const Rect box = ScreenBox(piece.path);
            // The promotion's own flag says whether its button keeps to the safe area.
            const bool inSafeArea = piece.inSafeArea && (std::string(piece.path) != "ProductPromo" ||
                                                         title->m_ProductPromoController->UsesSafeArea());
            const Rect& room = inSafeArea ? safe : screen;
            EXPECT_TRUE(box.x >= room.x - 0.5f && box.y >= room.y - 0.5f && box.xMax() <= room.xMax() + 0.5f &&
                        box.yMax() <= room.yMax() + 0.5f)
                << piece.path << " at " << box.x << "," << box.y << " .. " << box.xMax() << "," << box.yMax();
            for (const Rect& other : boxes)
                EXPECT_FALSE(box.Overlaps(other)) << piece.path << " overlaps an earlier piece";
            boxes.push_back(box);
        }
    }

    // A promotion that does not keep to the safe area: its button stands as far from the screen's
    // corner as it stands from the safe area's corner when it does.
    window->SetSize(1136, 640);
    Screen::SetSimulatePhoneSafeArea(true);
    Frames(2);
    const Rect safe = Screen::safeArea();
    ASSERT_LT(safe.xMax(), 1136.0f) << "the phone's safe area leaves the right edge";
    auto keeps = std::make_shared<VumoProductPromo::ProductPromoDefinition>();
    title->m_ProductPromoController->CurrentProductPromoDefinition = keeps;
    Frames(2);
    const Rect kept = ScreenBox("ProductPromo");
    auto unsafe = std::make_shared<VumoProductPromo::ProductPromoDefinition>();
    unsafe->m_UseCanvasSafeArea = false;
    title->m_ProductPromoController->CurrentProductPromoDefinition = unsafe;
    Frames(2);
    const Rect free = ScreenBox("ProductPromo");
    EXPECT_NEAR(1136.0f - free.xMax(), safe.xMax() - kept.xMax(), 1.0f);
    EXPECT_NEAR(free.y, kept.y - safe.y, 1.0f);
}

} // namespace
