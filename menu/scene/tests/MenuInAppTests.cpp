// The home menu in the app, end to end on the built package: the app started on the menu scene
// in a headless 1280 x 720 window, mouse clicks and a drag through SDL events. A tap on an icon
// selects its game and reveals its tile; a tap on the tile enters the game through the project
// navigator; leaving the game comes back to the menu with that game selected. Pictures are
// checked against our reference pictures in tests/data (PIPKIN_UPDATE_REFERENCES=1 rewrites them).
#include "app/startup/AppStartup.h"

#include "menu/scene/MenuController.h"
#include "menu/scene/MenuScene.h"
#include "menu/view/MenuView.h"

#include "hosting/project/ProjectNavigator.h"

#include "framework/core/tests/support/FrameworkTestSupport.h"
#include "framework/presentation/tests/RenderTestSupport.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Display.h"
#include "engine/render/ScreenCapture.h"
#include "engine/testing/ImageCompare.h"

#include <SDL2/SDL.h>

using namespace engine;
using PipkinApp::Project::ProjectNavigator;
using State = PipkinApp::Project::ProjectNavigatorState;

namespace {

class MenuInAppTest : public pipkin_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        window->SetSize(1280, 720);
        Input::Install();
        PipkinApp::AppStartup::Register({}); // the menu's scene with it
        Engine::Startup(PipkinBundle::Menu::Scene::kMenuScene);
        Frames(3);
    }
    void Mouse(Uint32 type, Vector2 p) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(p.x);
            e.motion.y = Screen::height() - static_cast<int>(p.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(p.x);
            e.button.y = Screen::height() - static_cast<int>(p.y);
        }
        Input::ProcessEvent(e);
        Frames(1);
    }
    void ClickAt(Vector2 p) {
        Mouse(SDL_MOUSEMOTION, p);
        Mouse(SDL_MOUSEBUTTONDOWN, p);
        Mouse(SDL_MOUSEBUTTONUP, p);
    }
    void DragBy(Vector2 from, float dx, int steps) {
        Mouse(SDL_MOUSEMOTION, from);
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        for (int i = 1; i <= steps; ++i) {
            Mouse(SDL_MOUSEMOTION, {from.x + dx * i / steps, from.y});
        }
        Mouse(SDL_MOUSEBUTTONUP, {from.x + dx, from.y});
    }
    Ref<PipkinBundle::Menu::MenuController> Controller() {
        auto all = Object::FindObjectsOfType<PipkinBundle::Menu::MenuController>();
        return all.empty() ? nullptr : all.front();
    }
    PipkinBundle::Menu::View::MenuView* View() {
        auto c = Controller();
        return c ? dynamic_cast<PipkinBundle::Menu::View::MenuView*>(c->MenuView()) : nullptr;
    }
    // Screen pixel of the icon of a game that is nearest the middle of the screen (an original or
    // one of its copies in the looping row).
    Vector2 IconPixel(const std::string& id) {
        auto* view = View();
        Vector2 best(-1e6f, -1e6f);
        for (auto& o : view->Options()) {
            if (o.Identifier != id) continue;
            for (auto& item : view->m_IconBarScroller->ScrollerItems()) {
                if (item->OriginalContent() != o.Icon->gameObject()) continue;
                auto p = view->m_Camera->WorldToScreenPoint(item->transform()->position());
                if (std::abs(p.x - 640) < std::abs(best.x - 640)) best = {p.x, p.y};
            }
        }
        return best;
    }
    engine::testing::Image Screen() {
        engine::testing::Image img;
        int hook = Engine::AddPhaseHook(FramePhase::EndOfFrame, [&] {
            auto tex = ScreenCapture::CaptureScreenshotAsTexture();
            if (!tex) return;
            auto px = tex->GetPixels32();
            img = engine::testing::Image::FromBottomUp(tex->width(), tex->height(),
                                                       reinterpret_cast<const uint8_t*>(px.data()));
        });
        Display::RequestRedraw();
        Frames(1);
        Engine::RemovePhaseHook(hook);
        return img;
    }
    static std::filesystem::path Reference(const std::string& name) {
        return engine::testing::SourceDir() / "menu" / "scene" / "tests" / "data" / name;
    }
    bool WaitFor(State state) {
        return FramesUntil(
            [&] {
                auto n = ProjectNavigator::ExistingInstance();
                return n && n->State() == state && n->IsReady();
            },
            30.0);
    }
};

} // namespace

TEST_F(MenuInAppTest, TapsDragsAndTheWayIntoAGameAndBack) {
    auto* view = View();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->Options().size(), 9u);
    EXPECT_EQ(view->GetSelectionOption(), "Wispen");
    Frames(30);
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("MenuStart.png"), {3.0, 255}));

    // A drag moves the row under the finger; it keeps its nine icons, copies included.
    const Vector2 bar = IconPixel("Tinkra");
    const float before = view->m_IconBarScroller->ScrollPosition();
    DragBy(bar, -300, 10);
    EXPECT_GT(view->m_IconBarScroller->ScrollPosition(), before + 1.0f);
    Frames(120);

    // A tap on an icon selects its game and reveals its tile from the icon.
    auto leaving = view->Options().front().Highlight;
    ASSERT_TRUE(leaving);
    ClickAt(IconPixel("Zintra"));
    EXPECT_EQ(view->GetSelectionOption(), "Zintra");
    // The new tile on layer 10 seen by a camera of depth 5, the old one on 11 with depth 3.
    Ref<PipkinBundle::Menu::View::MenuViewHighlight> entering;
    for (auto& o : view->Options())
        if (o.Identifier == "Zintra") entering = o.Highlight;
    ASSERT_TRUE(entering);
    EXPECT_EQ(entering->gameObject()->layer(), 10);
    EXPECT_EQ(entering->m_HighlightCamera->depth(), 5);
    EXPECT_EQ(entering->m_HighlightCamera->cullingMask(), 1 << 10);
    EXPECT_TRUE(entering->TransitionInRunning());
    EXPECT_EQ(leaving->gameObject()->layer(), 11);
    EXPECT_EQ(leaving->m_HighlightCamera->depth(), 3);
    EXPECT_TRUE(leaving->TransitionOutRunning());
    Frames(60);
    EXPECT_FALSE(entering->TransitionInRunning());
    EXPECT_TRUE(leaving->IsDestroyed() || !leaving->gameObject()) << "the old tile goes at the end of its way out";
    EXPECT_TRUE(engine::testing::MatchesReference(Screen(), Reference("MenuZintra.png"), {3.0, 255}));

    // A tap on the tile enters the game; leaving it comes back with it selected.
    ClickAt({640, 420});
    ASSERT_TRUE(WaitFor(State::Content));
    ProjectNavigator::ExistingInstance()->NavigateToProject();
    ASSERT_TRUE(WaitFor(State::Project));
    Frames(5);
    ASSERT_TRUE(View());
    EXPECT_EQ(View()->GetSelectionOption(), "Zintra");
}
