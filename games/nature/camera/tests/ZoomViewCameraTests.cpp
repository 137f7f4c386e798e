// The zoom view camera: the 120 px tap rule, the drag that grabs the ground, the clearance over
// ground and water, and the look-at point kept Dist inside the island's edge.
#include "games/nature/camera/tests/CameraRigFixture.h"

#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace Feldra::Runtime::Camera::testing {
namespace {

// Drives the zoom camera with a scripted finger, one frame at a time, and checks taps, dragging,
// ground clearance, edge limits and what a tap hits. Gesture turns a path into one Finger call per
// point, and Finger hands the touch to OnTouch before it advances the frame. Releases that neither
// food nor an animal takes reach the LeftOverRelease hook, which counts them in taps. Tests with
// several cases reset the view or the counters for each case, because one rig serves the whole
// loop.
class ZoomViewCamera : public CameraRig {
protected:
    void SetUp() override {
        CameraRig::SetUp();
        Frames(1, kDt);
        mode = CameraViewMode::ZoomView;
        controller->SetMainCamera(zoom.get());
        zoom->hooks.LeftOverRelease = [this](const GamesKit::Zuduze::STTouch&) { ++taps; };
        zoom->ResetAt({100, 1, 100});
        Frames(1, kDt);
    }
    // One frame of the finger at `p`: pressed in its first frame, lifted when `released`.
    void Finger(engine::Vector2 p, bool pressed, bool released) {
        using GamesKit::Zuduze::STTouchState;
        // The record is made once per press and then changed in place, so the camera sees one
        // finger moving and not a new one each frame.
        if (pressed) finger = Record(0, p);
        finger->Position = p;
        finger->State = pressed ? STTouchState::Press : released ? STTouchState::Release : STTouchState::Hold;
        zoom->OnTouch({finger});
        Frames(1, kDt);
    }
    // A finger down at `from`, through each point of `path` one frame apiece, lifted at the last.
    void Gesture(engine::Vector2 from, const std::vector<engine::Vector2>& path) {
        Finger(from, true, false);
        // The last point is both a move and the release, so an empty path would leave the finger
        // down.
        for (size_t i = 0; i < path.size(); ++i) Finger(path[i], false, i + 1 == path.size());
    }
    GamesKit::Zuduze::STTouchRef finger;
    static std::vector<engine::Vector2> Line(engine::Vector2 from, engine::Vector2 to, int steps) {
        std::vector<engine::Vector2> out;
        // Counting starts at 1 because the press already covers `from`: 200 px in 20 steps gives
        // 10, 20 and so on up to 200.
        for (int i = 1; i <= steps; ++i) out.push_back(from + (to - from) * (static_cast<float>(i) / steps));
        return out;
    }
    int taps = 0;
};

TEST_F(ZoomViewCamera, AFingerIsATapWhenLiftedWithin120PixelsOrWhenItNeverDraggedTheView) {
    const engine::Vector2 down{400, 300};
    auto outAndBack = Line(down, down + engine::Vector2(200, 0), 20);
    // The way back takes 14 steps of 10 px, from 200 to 60 px away, so the finger passes 120 px
    // but is lifted within it.
    for (const auto& p : Line(down + engine::Vector2(200, 0), down + engine::Vector2(60, 0), 14))
        outAndBack.push_back(p);
    // The creeping finger ends 150 px away at 1.5 px a frame and still taps, while the same
    // distance at 10 px a frame counts as a drag.
    const struct {
        const char* name;
        std::vector<engine::Vector2> path;
        bool tap;
    } cases[] = {
        {"lifted where it went down", {down}, true},
        {"dragged 150 px", Line(down, down + engine::Vector2(150, 0), 15), false},
        {"dragged 119 px", Line(down, down + engine::Vector2(119, 0), 12), true},
        {"dragged out and back within 120 px", outAndBack, true},
        {"crept 150 px, never 2 px in a frame", Line(down, down + engine::Vector2(150, 0), 100), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        taps = 0;
        Gesture(down, c.path);
        EXPECT_EQ(taps, c.tap ? 1 : 0);
        EXPECT_FALSE(zoom->touch) << "the finger is forgotten";
        EXPECT_EQ(zoom->lastTouchPos, engine::Vector2(0));
    }
}

TEST_F(ZoomViewCamera, ADragGrabsTheGroundAndItsFirstFrameNeverMoves) {
    const engine::Vector3 aimBefore = zoom->targetAim;
    Finger({400, 300}, true, false);
    EXPECT_EQ(zoom->targetAim, aimBefore) << "no previous position in the first frame";
    Finger({440, 300}, false, false);
    const engine::Vector3 moved = zoom->targetAim - aimBefore;
    EXPECT_NEAR(glm::length(moved), 40 * zoom->ScrollFactor, 1e-3f);
    EXPECT_LT(glm::dot(moved, zoom->transform()->right()), 0.0f) << "a finger moving right moves the view left";
    EXPECT_TRUE(zoom->currentTouchMoved);
}

TEST_F(ZoomViewCamera, TheCameraNeverSinksBelowMinCamGroundDistOverGroundOrWater) {
    // The expected height is the greater of the free height and 4 above the higher of ground and
    // water. An angle of 1 puts the camera 50 over the aim's height of 1, giving 51; the hill
    // gives 100 + 4, the water 10 + 4 and the low ground 1 + 4.
    const struct {
        const char* name;
        float hillBehind; // terrain height where the camera stands (z > 120), 1 elsewhere
        float waterLevel;
        float angle;
        float y;
    } cases[] = {
        {"free above flat ground", 1, 0, 1, 51},
        {"lifted over a hill", 100, 0, 1, 104},
        {"lifted over high water", 1, 10, 0.02f, 14},
        {"lifted over low ground", 1, -5, 0.02f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ground = [&c](float, float z) { return z > 120 ? c.hillBehind : 1.0f; };
        water = c.waterLevel;
        zoom->Angle = c.angle;
        zoom->ResetAt({100, 1, 100});
        EXPECT_NEAR(zoom->transform()->position().y, c.y, 1e-3f);
        // Half a second of frames shows that the running update keeps the height the reset chose.
        Seconds(0.5);
        EXPECT_NEAR(zoom->transform()->position().y, c.y, 1e-3f) << "and stays there";
        EXPECT_NEAR(zoom->transform()->position().z, 150.0f, 1e-3f);
    }
}

TEST_F(ZoomViewCamera, TheLookAtPointKeepsDistFromTheEdgeAndTheCentreWhenDistIsOverHalf) {
    // With Dist 50 on an island 200 wide each coordinate stays within 50 to 150, so (10, 190)
    // becomes (50, 150) and (120, 80) is left alone. At 100 that range shrinks to a single point,
    // and beyond it the centre is used.
    const struct {
        float dist;
        engine::Vector3 mapPos;
        engine::Vector2 aim;
    } cases[] = {
        {50, {10, 1, 190}, {50, 150}},   {50, {120, 1, 80}, {120, 80}},  {100, {30, 1, 170}, {100, 100}},
        {120, {10, 1, 190}, {100, 100}}, {500, {199, 1, 0}, {100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dist);
        zoom->Dist = c.dist;
        zoom->ResetAt(c.mapPos);
        EXPECT_NEAR(zoom->aim.x, c.aim.x, 1e-3f);
        EXPECT_NEAR(zoom->aim.z, c.aim.y, 1e-3f);
        const engine::Vector3 p = zoom->transform()->position();
        EXPECT_GE(p.x, 0.0f);
        EXPECT_LE(p.z, kSize) << "the camera itself may reach the edge, never beyond";
    }
}

TEST_F(ZoomViewCamera, ATapReachesFoodFirstThenAnAnimalWithinTwentyUnitsElseTheTool) {
    constexpr int kFoodLayer = 9;
    constexpr int kAnimalLayer = 10;
    zoom->FoodLayer = 1 << kFoodLayer;
    zoom->AnimalLayer = 1 << kAnimalLayer;
    int foodTaps = 0;
    zoom->hooks.FoodTapped = [&](const engine::Ref<engine::Collider>&, const GamesKit::Zuduze::STTouch&) {
        ++foodTaps;
    };
    // Food at 12 takes the tap although the animal at 6 is nearer, and nothing is followed. An
    // animal at 12 is within the reach of 20; one at 30 is not, so that tap is left over.
    const struct {
        const char* name;
        float food;   // distance along the tap's ray; 0: none
        float animal; // the same
        int foodTaps, leftOver;
        bool follows;
    } cases[] = {
        {"food behind a nearer animal", 12, 6, 1, 0, false},
        {"an animal in reach", 0, 12, 0, 0, true},
        {"an animal out of reach", 0, 30, 0, 1, false},
        {"nothing", 0, 0, 0, 1, false},
    };
    const engine::Vector3 centre = zoom->cam->ViewportToScreenPoint({0.5f, 0.5f, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        zoom->ResetAt({100, 1, 100});
        // Taken after ResetAt, since the ray depends on where the camera then stands; targets set
        // along it lie under the tap at the screen's centre.
        const engine::Ray ray = zoom->cam->ScreenPointToRay(centre);
        std::vector<engine::Ref<engine::GameObject>> made;
        for (auto [distance, layer] : {std::pair{c.food, kFoodLayer}, std::pair{c.animal, kAnimalLayer}}) {
            if (distance == 0) continue;
            auto o = engine::GameObject::Create("Target");
            o->SetLayer(layer);
            o->transform()->SetPosition(ray.origin + ray.direction * distance);
            o->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1));
            made.push_back(o);
        }
        Frames(1, kDt);
        foodTaps = 0;
        taps = 0;
        Gesture({centre.x, centre.y}, {{centre.x, centre.y}});
        EXPECT_EQ(foodTaps, c.foodTaps);
        EXPECT_EQ(taps, c.leftOver);
        EXPECT_EQ(static_cast<bool>(zoom->GetTarget()), c.follows);
        // The targets go at once and a frame passes, so the next case cannot hit them.
        for (auto& o : made) engine::Object::DestroyImmediate(o);
        Frames(1, kDt);
    }
}

} // namespace
} // namespace Feldra::Runtime::Camera::testing
