// The touch routing on a small scene: an interface button (layer 13), a push button control, the
// orbit camera and three characters, two of them on one line of sight. Each case is a finger's
// track; what it reached (the camera's turn and zoom, the control's presses, the selection) is
// checked. One case plays real touches through the engine's input frame.
#include "games/inventions/controls/HUDButton.h"
#include "games/inventions/controls/MoveToTargetPosition.h"
#include "games/inventions/controls/ToolController.h"
#include "games/inventions/controls/TouchController.h"
#include "games/inventions/controls/tests/ControlsTestScene.h"
#include "games/inventions/kit/CameraController.h"

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"

#include <functional>

namespace Tinkra::Scripts::ControlsTesting {
namespace {

using namespace Tinkra::Scripts::TouchControl;
using engine::Vector2;

// Sets up a complete touch scene and sends finger events to the router's handlers, which decide on
// the way down who owns a finger. That owner then gets the finger's moves and its lift, wherever
// they happen: nobody for a finger on the interface, the control, or the camera, whose finger is
// kept in cameraReceiver. A camera finger that lifts without dragging selects the character under
// it, and the selection in turn moves the camera's target. SetUp has to link all the objects
// before its single frame, because the router looks up its controllers when it starts.
class TouchRouting : public ControlsScene {
protected:
    void SetUp() override {
        ControlsScene::SetUp();
        auto ui = engine::GameObject::Create("Interface button");
        // This layer is what makes the box count as interface; it has no script that could answer
        // a touch.
        ui->SetLayer(TouchController::kInterfaceLayer);
        ui->transform()->SetPosition({-8, 4, 0});
        ui->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});

        auto aim = engine::GameObject::Create("CameraTarget");
        follower = aim->AddComponent<MoveToTargetPosition>();
        auto orbit = engine::GameObject::Create("CameraController");
        cameraController = orbit->AddComponent<CameraController>();
        cameraController->target = aim->transform();
        auto toolHolder = engine::GameObject::Create("ToolController");
        toolController = toolHolder->AddComponent<ToolController>();
        // Each load comes back empty, so selecting a character builds no controls that could cover
        // the points the tracks touch.
        toolController->loadTemplate = [](const std::string&) { return engine::Ref<engine::GameObject>(); };

        // Near and far on the middle line of sight, and one on its own to the right.
        near = MakeCharacter("Near", {0, -1, 5});
        // On the same x and y as Near but deeper, at z 9 instead of 5, so a finger in the middle
        // meets both and the router has to choose.
        far = MakeCharacter("Far", {0, -1, 9});
        aside = MakeCharacter("Aside", {5, -1, 5});
        // A control that is always on screen, whoever is selected.
        button = MakeControl<Tinkra::Scripts::HUDModules::HUDButton>("HUDButton", {8, -4, 0}, near);
        // Put straight into the controller's list, which gives the router a control to find before
        // anyone is selected. It drives Near, so its presses show up in Near's journal even then.
        toolController->tools.push_back(button);

        auto routerObject = engine::GameObject::Create("TouchController");
        router = routerObject->AddComponent<TouchController>();
        // One camera serves both the controls and the world here, so a point from Px means the
        // same place for each.
        router->UICameraHolder = cameraObject;
        router->cameraHolder = cameraObject;
        router->cameraTarget = aim;
        router->cameraControllerHolder = orbit;
        router->toolControllerHolder = toolHolder;
        router->characters = {near->gameObject(), far->gameObject(), aside->gameObject()};
        Frames(1);
    }
    std::string Selected() const {
        // Nobody is selected at the start, and "none" lets the tracks compare that case like a
        // name.
        auto active = toolController->activeCharacter();
        return active ? active->gameObject()->name() : "none";
    }

    engine::Ref<MoveToTargetPosition> follower;
    engine::Ref<CameraController> cameraController;
    engine::Ref<ToolController> toolController;
    engine::Ref<StandInCharacter> near, far, aside;
    engine::Ref<Tinkra::Scripts::HUDModules::HUDButton> button;
    engine::Ref<TouchController> router;
};

TEST_F(TouchRouting, StartingFindsTheControllersAndGivesEveryCharacterTheList) {
    EXPECT_EQ(router->toolController, toolController);
    EXPECT_EQ(router->cameraController, cameraController);
    for (const auto& c : {near, far, aside}) {
        ASSERT_EQ(c->allCharacters.size(), 3u);
        // Each character gets the router's list in its given order, with Near first and Aside
        // last.
        EXPECT_EQ(c->allCharacters[0], near);
        EXPECT_EQ(c->allCharacters[2], aside);
    }
}

// One finger's track and what it reached.
struct FingerTrack {
    const char* name;
    // Where the finger goes down, moves to and lifts. The last two may differ, which shows that
    // each event is judged by the finger's owner and not by what lies under it.
    Vector2 down, moveTo, up;
    float yaw; // the camera's ideal yaw after the track (1.6 degrees a pixel)
    // The control's "press" and "release" entries expected in Near's journal, in order.
    std::vector<std::string> presses;
    std::string selected;
};

class FingerRouting : public TouchRouting, public ::testing::WithParamInterface<FingerTrack> {};

TEST_P(FingerRouting, EachFingerGoesToTheInterfaceAControlOrTheCamera) {
    const FingerTrack& c = GetParam();
    near->journal.clear();
    router->HandleFingerDown(0, c.down);
    // The last argument is the finger's previous position, so the camera turns by the difference
    // between the two points.
    router->HandleFingerMove(0, c.moveTo, c.down);
    router->HandleFingerUp(0, c.up, 0.2f);
    EXPECT_NEAR(cameraController->IdealYaw(), c.yaw, 1e-3f);
    std::vector<std::string> presses;
    // Selecting Near writes its hooks, such as willBecomeActive, into the same journal, so only
    // the button's entries are compared.
    for (const auto& line : near->journal)
        if (line == "press" || line == "release") presses.push_back(line);
    EXPECT_EQ(presses, c.presses);
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_EQ(router->cameraReceiver, -1) << "no camera finger once it lifted";
    EXPECT_TRUE(router->receivers.empty());
    if (c.selected != "none") {
        ASSERT_TRUE(follower->target);
        EXPECT_EQ(follower->target->name(), c.selected) << "the camera target follows the selection";
    }
}

// Points in the scene's own units: (-5, -3) meets nothing, (0, 0) lies on the line through Near
// and Far, and the others are the places where SetUp put the button, the interface box and Aside.
const Vector2 kTrackOnWorld = ControlsScene::Px(-5, -3), kTrackOnCharacter = ControlsScene::Px(0, 0),
              kTrackOnControl = ControlsScene::Px(8, -4), kTrackOnInterface = ControlsScene::Px(-8, 4),
              kTrackAside = ControlsScene::Px(5, 0);

// The control's finger leaves it and lifts over the world, yet the button still gets its release
// and the camera stays put. The world finger moves 10 pixels and lifts back at its start: the yaw
// stays at 10 x 1.6 = 16, since the lift turns nothing. The drag of -20 gives -32 and cancels the
// tap that would have selected Near. The track names become test names, so they must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Tracks, FingerRouting,
    ::testing::Values(
        FingerTrack{
            "InterfaceFingerReachesNothing", kTrackOnInterface, kTrackOnWorld, kTrackOnCharacter, 0, {}, "none"},
        FingerTrack{"ControlFingerPressesAndNeverTurns",
                    kTrackOnControl,
                    kTrackOnWorld,
                    kTrackOnWorld,
                    0,
                    {"press", "release"},
                    "none"},
        FingerTrack{
            "WorldFingerTurnsTheCamera", kTrackOnWorld, kTrackOnWorld + Vector2(10, 0), kTrackOnWorld, 16, {}, "none"},
        FingerTrack{
            "TapOnTwoInLineSelectsTheNearer", kTrackOnCharacter, kTrackOnCharacter, kTrackOnCharacter, 0, {}, "Near"},
        FingerTrack{"TapOnTheOneAsideSelectsIt", kTrackAside, kTrackAside, kTrackAside, 0, {}, "Aside"},
        FingerTrack{"DragFromACharacterTurnsAndSelectsNothing",
                    kTrackOnCharacter,
                    kTrackOnCharacter + Vector2(-20, 0),
                    kTrackOnCharacter + Vector2(-20, 0),
                    -32,
                    {},
                    "none"}),
    [](const ::testing::TestParamInfo<FingerTrack>& info) { return std::string(info.param.name); });

TEST_F(TouchRouting, APinchZoomsOnlyWhileNoControlHoldsAFinger) {
    const float start = cameraController->IdealDistance();
    // This finger lands on the button and stays down during the first pinch, which must leave the
    // distance exactly as it was.
    router->HandleFingerDown(0, Px(8, -4));
    router->HandlePinchMove(Px(-2, 0), Px(2, 0), 3.0f);
    EXPECT_FLOAT_EQ(cameraController->IdealDistance(), start) << "a control is held";
    router->HandleFingerUp(0, Px(8, -4), 0.3f);
    router->HandlePinchMove(Px(-2, 0), Px(2, 0), 3.0f);
    // A positive pinch brings the camera closer, by 3 times the sensitivity. The sensitivity is
    // read from the controller, so tuning it does not break the test.
    EXPECT_FLOAT_EQ(cameraController->IdealDistance(), start - 3.0f * cameraController->pinchZoomSensitivity);
}

TEST_F(TouchRouting, ASecondFingerOnTheWorldTakesOverTheCamera) {
    router->HandleFingerDown(0, Px(-5, -3));
    router->HandleFingerDown(1, Px(5, -3));
    // The camera follows one finger at a time, and the latest to land on the world is the one that
    // counts.
    EXPECT_EQ(router->cameraReceiver, 1);
    router->HandleFingerMove(0, Px(-4, -3), Px(-5, -3));
    EXPECT_FLOAT_EQ(cameraController->IdealYaw(), 0.0f) << "the first finger no longer turns it";
    // One unit is 10 pixels in this scene, so the move turns the camera by 16 degrees. The first
    // finger's equal move before it added nothing.
    router->HandleFingerMove(1, Px(6, -3), Px(5, -3));
    EXPECT_NEAR(cameraController->IdealYaw(), 16.0f, 1e-3f);
}

TEST_F(TouchRouting, RealTouchesTapACharacterThroughTheEnginesInput) {
    // The other tests call the router's handlers themselves; here the touches go through the
    // engine's input, which has to be installed before any are injected.
    engine::Input::Install();
    const Vector2 at = Px(5, 0);
    engine::Input::InjectTouch(0, engine::TouchPhase::Began, at);
    // A frame for each phase, so that the down is handled before the lift. Both are at the same
    // point, which makes this a tap and not a drag.
    Frames(1);
    engine::Input::InjectTouch(0, engine::TouchPhase::Ended, at);
    Frames(1);
    EXPECT_EQ(Selected(), "Aside");
    EXPECT_EQ(router->cameraReceiver, -1);
}

} // namespace
} // namespace Tinkra::Scripts::ControlsTesting
