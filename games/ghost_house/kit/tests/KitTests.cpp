// The ghost-house kit: the virtual touch's competitions and the edge positions.
#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/kit/EdgePosition.h"
#include "games/ghost_house/kit/TouchInputParser.h"
#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::TouchPhase;
using engine::Vector3;

// Sends made-up fingers through the engine's input and counts what the parsers on touchable
// objects report, then checks where EdgePosition puts a box on the screen. A touch test sets up
// the camera, then the objects, lets one frame pass so the parsers start, injects a phase at a
// pixel and runs another frame to have it handled. VirtualTouch keeps its delegates, handler,
// touch list and busy flag in statics, so the fixture resets them around the tests. Positions are
// given in world units and turned into pixels by the main camera, which must therefore exist
// first.
class GhostKit : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Input::ResetForTesting();
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::inputBusy = false;
    }
    void TearDown() override {
        Messenger::Cleanup();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        // The list is static, so a finger still down at the end of one test would otherwise be
        // found by the next.
        VirtualTouch::VTouches.clear();
        VirtualTouch::inputBusy = false;
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    // An orthographic main camera 10 units high over the origin.
    void MainCamera() {
        auto go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        // From here a smaller z is nearer to the camera: an object at -1.5 lies in front of one at
        // -1.2.
        go->transform()->SetPosition({0, 0, -10});
        auto cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
    }
    // The screen pixel over a world point.
    engine::Vector2 Pixel(float x, float y) {
        // Depth 0 serves for objects at other depths too, since under an orthographic camera the
        // pixel does not depend on z.
        Vector3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
};

// A touchable object: a box 2 units wide around (x, y), at depth z, with a parser counting its
// gestures. (Boxes do not compete; round areas compete by the distance to their centres.)
struct Touchable {
    Ref<TouchInputParser> parser;
    int picks = 0, releases = 0, forced = 0;
};

class GhostTouch : public GhostKit {
protected:
    // The parsers' callbacks hold references to the counters. With each counter allocated on its
    // own, a growing vector moves only the pointers and the references stay good.
    std::vector<std::unique_ptr<Touchable>> objects;
    Touchable& Make(float x, float y, float z, TouchInputParser::ParseType type = TouchInputParser::ParseType::Press) {
        auto go = GameObject::Create("Touchable");
        go->transform()->SetPosition({x, y, z});
        auto area = go->AddComponent<CBArea>();
        area->areaName = "TouchArea";
        // Corner and size, so the box runs from -1 to 1 about the object on both axes.
        area->SetBox(-1, -1, 2, 2);
        auto parser = go->AddComponent<TouchInputParser>();
        parser->TouchParseType = type;
        parser->SetEnabled(false); // the phase handlers follow the parse type when enabled
        parser->SetEnabled(true);
        objects.push_back(std::make_unique<Touchable>());
        Touchable& t = *objects.back();
        t.parser = parser;
        parser->OnPick = [&t](const VirtualTouch::VTouchPtr&, bool) { ++t.picks; };
        parser->OnRelease = [&t](const VirtualTouch::VTouchPtr&, bool) { ++t.releases; };
        parser->OnForceRelease = [&t](const VirtualTouch::VTouchPtr&, bool) { ++t.forced; };
        return t;
    }
};

// The boxes cover x from -1 to 1 and from -0.5 to 1.5, so a touch at 0.2 lies in both and only
// depth can decide. A gap of 0.3 gives the touch to the nearer object alone; a gap of 0.005 counts
// as equal depth and both are picked.
TEST_F(GhostTouch, NearestDepthWinsTheTouchWithinATolerance) {
    MainCamera();
    struct Case {
        float zA, zB;
        int picksA, picksB;
    } cases[] = {{-1.5f, -1.2f, 1, 0}, {-1.2f, -1.5f, 0, 1}, {-1.5f, -1.505f, 1, 1}};
    for (auto& c : cases) {
        objects.clear();
        // The objects of the case before would lie under the same pixel and compete too, so the
        // engine starts afresh and the camera has to be made again.
        engine::Engine::ResetForTesting(false);
        engine::Input::ResetForTesting();
        VirtualTouch::ClearDelegates();
        VirtualTouch::VTHandler = nullptr;
        MainCamera();
        Touchable& a = Make(0, 0, c.zA);
        Touchable& b = Make(0.5f, 0, c.zB);
        Frames(1); // the parsers start
        engine::Input::InjectTouch(1, TouchPhase::Began, Pixel(0.2f, 0));
        Frames(1);
        EXPECT_EQ(a.picks, c.picksA) << c.zA << " vs " << c.zB;
        EXPECT_EQ(b.picks, c.picksB) << c.zA << " vs " << c.zB;
        engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(0.2f, 0));
        Frames(1);
        // An object that lost the touch gets no release either, so the expected releases equal the
        // expected picks.
        EXPECT_EQ(a.releases, c.picksA);
    }
}

TEST_F(GhostTouch, ReleasesPassWhileInputIsBusy) {
    MainCamera();
    Touchable& a = Make(0, 0, -1.5f);
    Frames(1);
    engine::Input::InjectTouch(1, TouchPhase::Began, Pixel(0, 0));
    Frames(1);
    ASSERT_TRUE(a.parser->IsTouching());
    // The flag goes up while the finger is already down. Were the end held back like a new touch,
    // the parser would go on believing it is touched.
    VirtualTouch::inputBusy = true;
    engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(0, 0));
    Frames(1);
    EXPECT_FALSE(a.parser->IsTouching());
    EXPECT_EQ(a.releases, 1);
    // A new touch is held back while busy.
    engine::Input::InjectTouch(2, TouchPhase::Began, Pixel(0, 0));
    // Still the one pick from the first finger.
    Frames(1);
    EXPECT_EQ(a.picks, 1);
}

TEST_F(GhostTouch, RoundAreasGoToTheNearestCentre) {
    MainCamera();
    Touchable& a = Make(0, 0, -1.5f);
    Touchable& b = Make(1.0f, 0, -1.5f);
    // Both circles have radius 1 and equal depth. The touch at 0.7 is inside both, 0.7 from the
    // first centre and 0.3 from the second, so the second object alone gets it.
    for (auto* t : {&a, &b}) t->parser->GetTouchArea()->SetCircle(0, 0, 1);
    Frames(1);
    engine::Input::InjectTouch(1, TouchPhase::Began, Pixel(0.7f, 0));
    Frames(1);
    EXPECT_EQ(a.picks, 0);
    EXPECT_EQ(b.picks, 1);
}

TEST_F(GhostTouch, TwelveTouchesCountAsNone) {
    MainCamera();
    Touchable& a = Make(0, 0, -1.5f);
    Frames(1);
    // All twelve land on the object, where a single one would have picked it. The engine still
    // reports twelve; it is VirtualTouch that takes none of them in.
    for (int f = 0; f < 12; ++f) engine::Input::InjectTouch(f, TouchPhase::Began, Pixel(0, 0));
    Frames(1);
    EXPECT_EQ(engine::Input::touchCount(), 12);
    EXPECT_EQ(a.picks, 0);
    EXPECT_TRUE(VirtualTouch::VTouches.empty());
}

TEST_F(GhostTouch, AVanishedTouchIsForcedOffAndHeldPressesGiveNoRelease) {
    MainCamera();
    Touchable& a = Make(0, 0, -1.5f);
    a.parser->pressDisableIfTimer = true;
    Frames(1);
    engine::Input::InjectTouch(1, TouchPhase::Began, Pixel(0, 0));
    Frames(1);
    // 15 frames at 60 a second. With pressDisableIfTimer set, a press held this long keeps its
    // pick but its end is not reported as a release.
    Frames(15); // held for a quarter of a second
    engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(0, 0));
    Frames(1);
    EXPECT_EQ(a.picks, 1);
    EXPECT_EQ(a.releases, 0);

    // Held, the parser switched off and on, the finger lifted meanwhile: the next test pass
    // finds the index gone and forces a release.
    engine::Input::InjectTouch(1, TouchPhase::Began, Pixel(0, 0));
    Frames(1);
    ASSERT_TRUE(a.parser->IsTouching());
    // While the parser is off it does not hear the finger's end, so it still counts itself as
    // touched when it comes back on.
    a.parser->SetEnabled(false);
    engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(0, 0));
    Frames(1);
    a.parser->SetEnabled(true);
    // Its box, from 2 to 4 on both axes, does not meet the first object's, so the new finger
    // cannot pick that one as well.
    Touchable& other = Make(3, 3, -1.5f); // a touch elsewhere runs the test pass
    Frames(1);
    engine::Input::InjectTouch(2, TouchPhase::Began, Pixel(3, 3));
    Frames(1);
    EXPECT_EQ(a.forced, 1);
    EXPECT_FALSE(a.parser->IsTouching());
    EXPECT_EQ(other.picks, 1);
}

TEST_F(GhostKit, EdgePositionScalesByTheShorterSideAndKeepsBoxesOnScreen) {
    // The shorter side is 1080 in both orientations, hence the same scale: 1080 / 720 = 1.5.
    EXPECT_FLOAT_EQ(EdgePosition::ScaleFor(1920, 1080), 1.5f);
    EXPECT_FLOAT_EQ(EdgePosition::ScaleFor(1080, 2340), 1.5f);
    engine::Screen::SetSize(1920, 1080);
    MainCamera();
    // The scale is a static value. Zeroed here, it has to be worked out for the new screen size by
    // the placement below, and it is zeroed again at the end so that it does not outlive the test.
    EdgePosition::ScaleValues = 0;
    auto go = GameObject::Create("Button");
    auto area = go->AddComponent<CBArea>();
    area->SetBox(-0.5f, -0.5f, 1, 1);
    auto edge = go->AddComponent<EdgePosition>();
    edge->setInitPosOnStart = false;
    // x and y are reference pixels and get scaled, 20 * 1.5 = 30; z is a world depth and is taken
    // as it stands.
    edge->Offset = {20, 20, -3};
    edge->SetInitialPosition();
    EXPECT_FLOAT_EQ(EdgePosition::ScaleValues, 1.5f);
    auto cam = engine::Camera::main();
    // The box's edges are measured, not its centre. With no alignment set, the placement goes to
    // the top left corner, so the top edge is expected at pixel 1050 and the left edge at 30.
    const float topPixel = cam->WorldToScreenPoint({0, area->T(), 0}).y;
    const float leftPixel = cam->WorldToScreenPoint({area->L(), 0, 0}).x;
    EXPECT_NEAR(topPixel, 1080 - 30, 0.5f) << "20 reference pixels are 30 on a 1080-pixel screen";
    EXPECT_NEAR(leftPixel, 30, 0.5f);
    EXPECT_FLOAT_EQ(go->transform()->position().z, -3);
    // Both axes NONE keep x and y and set only z.
    go->transform()->SetPosition({1.25f, -2.5f, 0});
    edge->verticalAlignment = EdgePosition::ScreenVerticalAlignment::NONE;
    edge->horizontalAlignment = EdgePosition::ScreenHorizontalAlignment::NONE;
    edge->SetInitialPosition();
    EXPECT_NEAR(go->transform()->position().x, 1.25f, 1e-4f);
    EXPECT_NEAR(go->transform()->position().y, -2.5f, 1e-4f);
    EdgePosition::ScaleValues = 0;
}

} // namespace
} // namespace Wispen
