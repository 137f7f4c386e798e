// The workshop's small helpers: the ground-plane vector, finger points on the ground and the turn
// between two fingers, the log hook installed once, and the interface placement pieces (the notch
// nudge, the atlas by screen width, the visibility syncer, the canvas and sprite fades).
#include "games/inventions/kit/AutoSelectAtlas.h"
#include "games/inventions/kit/DrawingUtils.h"
#include "games/inventions/kit/FingerUtils.h"
#include "games/inventions/kit/InterfaceFades.h"
#include "games/inventions/kit/LogHandler.h"
#include "games/inventions/kit/NotchFixers.h"
#include "games/inventions/kit/StartupHelpers.h"
#include "games/inventions/kit/Vector3Extensions.h"
#include "games/inventions/kit/Visibility.h"

#include "games/inventions/base/Statics.h"

#include "games/kit/scene/EngineAnalyticsOff.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Tinkra::Scripts::Utilities {
namespace {

// Checks small helpers mostly through tables of inputs and expected results, and the components
// among them by building objects, running frames and reading back what changed. Frames(1) is what
// lets a newly added component start, and the fade tests count on 60 frames to a second. Several
// helpers work on static state, such as the screen size, the line drawer and the log hook, so the
// order of calls inside a test matters: a "nothing there yet" case has to run before its camera or
// drawer is set up.
class WorkshopUtilities : public engine::testing::EngineFixture {};

TEST_F(WorkshopUtilities, XzKeepsTheGroundPlaneComponents) {
    const struct {
        engine::Vector3 in, out;
    } cases[] = {
        {{3, 7, -2}, {3, 0, -2}}, {{0, 0, 0}, {0, 0, 0}}, {{-1.5f, -4, 9}, {-1.5f, 0, 9}}, {{1, 1, 1}, {1, 0, 1}}};
    for (const auto& c : cases) EXPECT_EQ(Vector3Extensions::xz(c.in), c.out);
}

// The yaw is minus the angle of first - second, measured from the x axis. For {0, 10} and {0, 0}
// the difference points along +y, at 90 degrees, giving -90; swapping the fingers gives 90, and
// {5, 5} gives -45.
TEST_F(WorkshopUtilities, TwoFingersTurnAboutTheVerticalAxis) {
    const struct {
        engine::Vector2 first, second;
        float yaw;
    } cases[] = {{{10, 0}, {0, 0}, 0}, {{0, 10}, {0, 0}, -90}, {{0, 0}, {0, 10}, 90}, {{5, 5}, {0, 0}, -45}};
    for (const auto& c : cases) {
        const engine::Quaternion turn = FingerUtils::fingerAngle(c.first, c.second);
        // Compares where each rotation sends the forward vector, since a quaternion and its
        // negation are the same turn and would differ component by component.
        const engine::Vector3 expected = engine::Quat::Euler(0, c.yaw, 0) * engine::Vec3::forward;
        const engine::Vector3 got = turn * engine::Vec3::forward;
        EXPECT_NEAR(glm::distance(got, expected), 0.0f, 1e-5f) << c.yaw;
    }
    // A missing second finger gives no turn instead of an error; the overload below takes finger
    // numbers and does the same when they are not down.
    EXPECT_EQ(FingerUtils::fingerAngle(engine::Vector2(1, 2), std::nullopt), engine::Quat::identity);
    EXPECT_EQ(FingerUtils::fingerAngle(3, 4), engine::Quat::identity) << "no such fingers down";
}

TEST_F(WorkshopUtilities, AFingerPointMeetsTheGroundUnderTheMainCamera) {
    // Has to come first, while no object carries the MainCamera tag.
    EXPECT_FALSE(FingerUtils::GetWorldPos({0, 0}).has_value()) << "no camera";
    engine::Screen::SetSize(200, 100);
    auto go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 10, 0});
    go->transform()->SetEulerAngles({90, 0, 0}); // looking straight down
    auto camera = go->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // The centre pixel's ray runs straight down from x = 0, z = 0, so it meets the ground at the
    // origin.
    const auto middle = FingerUtils::GetWorldPos({100, 50});
    ASSERT_TRUE(middle.has_value());
    EXPECT_NEAR(glm::distance(*middle, engine::Vector3(0, 0, 0)), 0.0f, 1e-4f);
    // A size of 5 shows 10 units over 100 pixels of height, so a pixel is 0.1 unit; 50 pixels
    // right of the centre is x = 5.
    const auto right = FingerUtils::GetWorldPos({150, 50});
    ASSERT_TRUE(right.has_value());
    EXPECT_NEAR(right->x, 5.0f, 1e-4f);
    EXPECT_NEAR(right->y, 0.0f, 1e-4f);
    // The ray points straight down and so runs along the upright back plane without meeting it;
    // the result is empty, not a point at infinity.
    EXPECT_FALSE(FingerUtils::GetWorldPosZ({100, 50}).has_value()) << "parallel to the back plane";
    auto object = engine::GameObject::Create("Far");
    object->transform()->SetPosition({0, 4, 0});
    // The distance used is the one between camera and object, 10 - 4 = 6, but it is measured from
    // the ray's origin on the near plane. The point therefore ends below the object's height of 4
    // by the near clip distance, which is why the expected value starts from the ray's origin.
    const auto atDistance = FingerUtils::GetWorldPosWithCamera({100, 50}, camera, object);
    ASSERT_TRUE(atDistance.has_value());
    const float nearPlaneY = camera->ScreenPointToRay({100, 50, 0}).origin.y;
    EXPECT_NEAR(atDistance->y, nearPlaneY - 6.0f, 1e-3f) << "6 along the ray from the near plane";
}

TEST_F(WorkshopUtilities, ABoxsTwelveEdgesAreDrawnRedInItsTransformsSpace) {
    auto go = engine::GameObject::Create("Block");
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    // A centre and a full size, so the corners lie at plus and minus 0.5. Doubled and moved by the
    // transform, they span x from 9 to 11, which is the range the drawer checks.
    const engine::Bounds box({0, 0, 0}, {1, 1, 1});
    float total = 0.0f;
    int drawn = 0;
    // Must stay ahead of the assignment below, which is what gives the helper something to draw
    // with.
    DrawingUtils::DrawBounds(box, go->transform().get()); // no drawer: nothing happens
    DrawingUtils::lineDrawer() = [&](const engine::Vector3& from, const engine::Vector3& to, const engine::Color& c) {
        EXPECT_EQ(c, engine::Color::red());
        EXPECT_NEAR(from.x, 10.0f, 1.0f + 1e-4f);
        total += glm::distance(from, to);
        ++drawn;
    };
    DrawingUtils::DrawBounds(box, go->transform().get());
    EXPECT_EQ(drawn, 12);
    EXPECT_NEAR(total, 12 * 2.0f, 1e-4f) << "every edge scaled to 2";
    // Without a transform the edges stay in the box's own space, so each is 1 long; a diagonal
    // between corners would measure at least 1.41.
    for (const auto& [from, to] : DrawingUtils::BoundsEdges(box, nullptr))
        EXPECT_NEAR(glm::distance(from, to), 1.0f, 1e-6f) << "an edge joins corners one axis apart";
}

TEST_F(WorkshopUtilities, TheLogHookIsInstalledOnceAndClearedOnTheWayOut) {
    // Counted relative to the start, because the fixture may have log subscribers of its own.
    const size_t before = engine::Debug::logMessageReceivedCount();
    auto go = engine::GameObject::Create("LogHandlerInitializer");
    go->AddComponent<LogHandlerInitializer>();
    go->AddComponent<LogHandlerInitializer>();
    Frames(1);
    // The third request to install the hook, after the two components; together they may add just
    // one subscriber.
    External::LogHandler::LogHandler::Init();
    EXPECT_EQ(engine::Debug::logMessageReceivedCount(), before + 1);
    EXPECT_TRUE(External::LogHandler::LogHandler::isInited());
    // Stands for leaving the game: the flag is cleared, so the next Init does its work again, and
    // the count must still end only one above the start.
    Tinkra::ResetStatics();
    EXPECT_FALSE(External::LogHandler::LogHandler::isInited());
    External::LogHandler::LogHandler::Init();
    EXPECT_EQ(engine::Debug::logMessageReceivedCount(), before + 1) << "entering again subscribes no second time";
}

TEST_F(WorkshopUtilities, StartUpAimsAt60FramesAndKeepsAnalyticsOff) {
    auto go = engine::GameObject::Create("SetTargetFPS");
    go->AddComponent<SetTargetFPS>();
    Frames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    MoviePlayer::DisableEngineAnalytics();
    const auto& a = engine::Application::analytics();
    EXPECT_FALSE(a.initializeOnStartup || a.deviceStatistics || a.enabled || a.performanceReporting);
    EXPECT_TRUE(a.limitUserTracking);
    // Nothing in this test registers the name, so finding it shows that the registration happened
    // elsewhere in the program.
    const auto& games = GamesKit::EngineAnalyticsOff::registeredBy();
    EXPECT_NE(std::find(games.begin(), games.end(), "inventions"), games.end())
        << "the front door registers the switch-off as its start-up step";
    EXPECT_FALSE(DeviceHelper::IsOldDevice() || DeviceHelper::PreventAntialiasing());
}

} // namespace
} // namespace Tinkra::Scripts::Utilities

namespace Tinkra::Scripts::GUI {
namespace {

// Adds nothing to the engine fixture; each test builds its own objects and, where it needs one,
// its own hierarchy.
class InterfacePlacement : public engine::testing::EngineFixture {};

// The safe area is x, y, width, height: 132 + 2556 = 2688 fills the screen to its right edge, so
// the inset is on the left alone. The shift is inset times factor, 132 * 0.7 = 92.4, added for
// LEFT (102.4) and subtracted for RIGHT (-82.4). The direction names the side the button sits on,
// and it moves away from that side.
TEST_F(InterfacePlacement, ButtonsMoveAwayFromTheNotchByTheirFactor) {
    const struct {
        const char* name;
        engine::Rect safe;
        ButtonNotchFixer::Position direction;
        float factor, x;
    } cases[] = {
        {"132 px inset, LEFT", {132, 0, 2556, 1242}, ButtonNotchFixer::Position::LEFT, 0.7f, 10 + 92.4f},
        {"132 px inset, RIGHT", {132, 0, 2556, 1242}, ButtonNotchFixer::Position::RIGHT, 0.7f, 10 - 92.4f},
        {"132 px inset, factor 1", {132, 0, 2556, 1242}, ButtonNotchFixer::Position::LEFT, 1.0f, 10 + 132},
        {"no inset", {0, 0, 2688, 1242}, ButtonNotchFixer::Position::LEFT, 0.7f, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Screen size and safe area are set before the frame that starts the components, since the
        // offset is worked out from them.
        engine::Screen::SetSize(2688, 1242);
        engine::Screen::SetSafeArea(c.safe);
        auto root = engine::GameObject::Create("UI Root");
        auto gui = engine::GameObject::Create("Camera");
        gui->transform()->SetParent(root->transform());
        auto camera = gui->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        auto positioner = gui->AddComponent<GuiNotchPositioner>();
        positioner->mode = GuiNotchPositioner::Mode::Landscape;
        positioner->guiCamera = camera;
        auto button = engine::GameObject::Create("BackButton");
        button->transform()->SetParent(gui->transform());
        button->transform()->SetLocalPosition({10, 5, 0});
        auto fixer = button->AddComponent<ButtonNotchFixer>();
        fixer->direction = c.direction;
        fixer->offsetFactor = c.factor;
        // Attached as well while x is checked, so the expected shift must hold with both
        // components on the button and not be applied twice.
        button->AddComponent<BalkNotchPositioner>();
        Frames(1);
        EXPECT_NEAR(button->transform()->localPosition().x, c.x, 1e-3f);
        // The test never assigns this reference; the fixer has to find the positioner itself.
        EXPECT_EQ(fixer->notchPositioner, positioner);
        EXPECT_TRUE(positioner->isInitialized);
        // Removes the whole hierarchy at once, so the next case cannot pick up this one's
        // positioner.
        engine::Object::DestroyImmediate(root);
    }
}

TEST_F(InterfacePlacement, ScreensWiderThan1200PixelsTakeTheLargeAtlas) {
    // Used without a game object, as choosing a path needs just the two strings and a width. The
    // limit is strict: 1200 still takes the small atlas and 1201 the large one.
    AutoSelectAtlas select;
    select.iPadHDAtlas = "GUI/Atlas/Large";
    select.iPhoneHdIPadAtlas = "GUI/Atlas/Small";
    const struct {
        int width;
        const char* path;
    } cases[] = {
        {1200, "GUI/Atlas/Small"}, {1201, "GUI/Atlas/Large"}, {640, "GUI/Atlas/Small"}, {2732, "GUI/Atlas/Large"}};
    for (const auto& c : cases) EXPECT_EQ(select.PathForWidth(c.width), c.path) << c.width;
}

TEST_F(InterfacePlacement, AnUnknownAtlasLeavesTheReferenceAsItWas) {
    auto go = engine::GameObject::Create("Atlas");
    auto reference = go->AddComponent<GamesKit::UIAtlas>();
    auto select = go->AddComponent<AutoSelectAtlas>();
    select->referenceAtlas = reference;
    // Both paths are wrong, so the outcome does not depend on the screen width the test happens to
    // run with.
    select->iPadHDAtlas = select->iPhoneHdIPadAtlas = "GUI/NoSuchAtlas";
    // Several frames leave room for a load that does not finish in the first one.
    Frames(5);
    EXPECT_EQ(reference->replacement(), nullptr);
    EXPECT_EQ(select->replacementAtlas, nullptr);
}

TEST_F(InterfacePlacement, ASyncedObjectFollowsItsSourceInTheSameFrame) {
    auto source = engine::GameObject::Create("Source");
    auto target = engine::GameObject::Create("Target");
    // The syncer sits on a third object, which stays active, so it keeps running after the target
    // has been switched off and can switch it on again.
    auto holder = engine::GameObject::Create("Syncer");
    auto syncer = holder->AddComponent<VisibilitySyncer>();
    syncer->source = source;
    syncer->target = target;
    Frames(1);
    EXPECT_TRUE(target->activeSelf());
    source->SetActive(false);
    Frames(1);
    EXPECT_FALSE(target->activeSelf());
    source->SetActive(true);
    Frames(1);
    EXPECT_TRUE(target->activeSelf());
    // The target is then switched off by hand while the old source is still active; a syncer that
    // kept following would turn it back on.
    syncer->source = nullptr;
    target->SetActive(false);
    Frames(1);
    EXPECT_FALSE(target->activeSelf()) << "without a source it does nothing";

    auto handler = holder->AddComponent<VisibilityHandler>();
    // The null entry checks that hiding and showing both step over an empty slot and still reach
    // the other nodes.
    handler->nodes = {source, target, nullptr};
    handler->HideHUD();
    EXPECT_FALSE(source->activeSelf() || target->activeSelf());
    handler->ShowHUD();
    EXPECT_TRUE(source->activeSelf() && target->activeSelf());
}

TEST_F(InterfacePlacement, ASpriteFadesInOverASecondAndACanvasInAQuarter) {
    auto go = engine::GameObject::Create("Logo");
    auto sprite = go->AddComponent<GamesKit::UISprite>();
    go->AddComponent<FadeInSprite>();
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f);
    // At 60 frames a second each frame adds 1/60, so 30 frames give 0.5. The next 31 make 61, one
    // past the end, and show that alpha stops at exactly 1.
    Frames(30);
    EXPECT_NEAR(sprite->alpha(), 0.5f, 1e-3f) << "half way after half a second";
    Frames(31);
    EXPECT_FLOAT_EQ(sprite->alpha(), 1.0f);
    go->SetActive(false);
    // No frame runs before the check, so alpha must drop to 0 within the enabling itself;
    // otherwise the sprite could show at full strength for a moment.
    go->SetActive(true);
    EXPECT_FLOAT_EQ(sprite->alpha(), 0.0f) << "each enable fades in again";

    auto panel = engine::GameObject::Create("Panel");
    auto group = panel->AddComponent<engine::CanvasGroup>();
    auto canvas = panel->AddComponent<FadeInCanvas>();
    canvas->_canvasGroup = group;
    Frames(1);
    // Sets alpha to 0 at once. A quarter of a second is 15 frames, so 6 frames give 6/15 = 0.4,
    // and 10 more pass the end and stay at 1.
    canvas->FadeIn();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Frames(6);
    EXPECT_NEAR(group->alpha(), 0.4f, 1e-3f);
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    canvas->FadeOut();
    Frames(15);
    // Checked with a small tolerance, because exactly 15 steps down from 1 can leave a tiny
    // rounding remainder instead of a true 0.
    EXPECT_NEAR(group->alpha(), 0.0f, 1e-5f);
}

} // namespace
} // namespace Tinkra::Scripts::GUI
