// The ghost-house kit: touch areas, the messenger contract and the virtual touch's competitions.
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
        VirtualTouch::VTouches.clear();
        VirtualTouch::inputBusy = false;
        engine::Input::ResetForTesting();
        EngineFixture::TearDown();
    }
    Ref<CBArea> Area(Vector3 at, bool box, float a, float b, float c, float d = 0) {
        auto go = GameObject::Create("Area");
        go->transform()->SetPosition(at);
        auto area = go->AddComponent<CBArea>();
        if (box) area->SetBox(a, b, c, d);
        else area->SetCircle(a, b, c);
        return area;
    }
    // An orthographic main camera 10 units high over the origin.
    void MainCamera() {
        auto go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -10});
        auto cam = go->AddComponent<engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
    }
    // The screen pixel over a world point.
    engine::Vector2 Pixel(float x, float y) {
        Vector3 s = engine::Camera::main()->WorldToScreenPoint({x, y, 0});
        return {s.x, s.y};
    }
};

TEST_F(GhostKit, AreaContainsAndOverlapsByTheirEdges) {
    auto box = Area({1, 1, 5}, true, -0.5f, -0.5f, 1, 1); // spans 0.5..1.5 in x and y
    auto circle = Area({0, 0, 0}, false, 0, 0, 1);
    struct Case {
        float x, y;
        bool inBox, inCircle;
    } cases[] = {{0.5f, 0.5f, true, true},
                 {1.5f, 1.0f, true, false},
                 {1.0f, 0.0f, false, true},
                 {0.0f, 1.0f, false, true},
                 {1.51f, 1.0f, false, false}};
    for (auto& c : cases) {
        EXPECT_EQ(box->Contains(c.x, c.y), c.inBox) << c.x << "," << c.y;
        EXPECT_EQ(circle->Contains(c.x, c.y), c.inCircle) << c.x << "," << c.y;
    }
    auto neighbour = Area({2, 1, 0}, true, -0.5f, -0.5f, 1, 1); // shares the edge x = 1.5
    EXPECT_TRUE(box->Overlaps(*neighbour));
    auto same = Area({1, 1, 0}, true, -0.5f, -0.5f, 1, 1);
    EXPECT_FALSE(box->OverlapsCompletely(*same));
    // The circle's centre lies left of the box, its right point inside: they overlap.
    auto side = Area({0.2f, 1.0f, 0}, false, 0, 0, 0.4f);
    EXPECT_TRUE(box->Overlaps(*side));
    EXPECT_TRUE(side->Overlaps(*box));
    // Two circles: a real distance test.
    EXPECT_TRUE(circle->Overlaps(*Area({1.9f, 0, 0}, false, 0, 0, 1)));
    EXPECT_FALSE(circle->Overlaps(*Area({2.1f, 0, 0}, false, 0, 0, 1)));
    EXPECT_TRUE(circle->OverlapsCompletely(*Area({0.2f, 0, 0}, false, 0, 0, 0.5f)));
    // An area of type None holds nothing, and its edge points are its object's position.
    auto none = Area({3, 4, 0}, true, 0, 0, 1, 1);
    none->TestType = CBArea::AreaTestType::None;
    EXPECT_FALSE(none->Contains(3.5f, 4.5f));
    EXPECT_FALSE(none->Overlaps(*box));
    EXPECT_EQ(none->GetTop(), engine::Vector2(3, 4));
    EXPECT_EQ(box->GetTop(), engine::Vector2(1, 1.5f));
    EXPECT_EQ(circle->GetLeft(), engine::Vector2(-1, 0));
}

TEST_F(GhostKit, MessengerCallsInOrderAndChecksSignatures) {
    std::vector<std::string> calls;
    auto a =
        Messenger::AddListener<float>("FadeToBlack", [&](float t) { calls.push_back("a" + std::to_string(int(t))); });
    auto b =
        Messenger::AddListener<float>("FadeToBlack", [&](float t) { calls.push_back("b" + std::to_string(int(t))); });
    Messenger::Broadcast("FadeToBlack", 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));

    // Another signature is refused and logged; the event keeps its listeners.
    auto wrong = Messenger::AddListener<>("FadeToBlack", [&] { calls.push_back("wrong"); });
    EXPECT_FALSE(wrong.active());
    Messenger::Broadcast("FadeToBlack");
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_GE(CountLogs(engine::LogType::Error, "FadeToBlack"), 2);

    // No listener: nothing happens.
    Messenger::Broadcast("SmallBoo");
    Messenger::Broadcast("Show Cross Promo");

    // Removing the last listener deletes the entry; removing again is an error.
    EXPECT_TRUE(Messenger::RemoveListener("FadeToBlack", a));
    EXPECT_TRUE(Messenger::RemoveListener("FadeToBlack", b));
    EXPECT_FALSE(Messenger::HasEntry("FadeToBlack"));
    EXPECT_FALSE(Messenger::RemoveListener("FadeToBlack", b));

    // A listener may add another while a broadcast runs; the new one hears the next broadcast.
    std::vector<Subscription> later;
    auto adder = Messenger::AddListener<>("Switched Room", [&] {
        later.push_back(Messenger::AddListener<>("Switched Room", [&] { calls.push_back("late"); }));
    });
    Messenger::Broadcast("Switched Room");
    EXPECT_EQ(calls.back(), "b1");
    later.clear();
    adder.Reset();
    EXPECT_FALSE(Messenger::HasEntry("Switched Room"));

    // Clean-up empties the table except permanent names.
    auto k1 = Messenger::AddListener<>("Listen", [] {});
    auto k2 = Messenger::AddListener<>("Keep", [] {});
    Messenger::MarkAsPermanent("Keep");
    Messenger::Cleanup();
    EXPECT_FALSE(Messenger::HasEntry("Listen"));
    EXPECT_TRUE(Messenger::HasEntry("Keep"));
}

struct Listening : Container {
    int heard = 0;
    void OnEnable() override {
        AddListener<>("Switched Room", std::function<void()>([this] { ++heard; }));
    }
    void OnDisable() override { RemoveListener("Switched Room"); }
};

TEST_F(GhostKit, ContainerListenersFollowEnablingAndDieWithTheirOwner) {
    auto go = GameObject::Create("Listener");
    auto l = go->AddComponent<Listening>();
    Messenger::Broadcast("Switched Room");
    EXPECT_EQ(l->heard, 1);
    go->SetActive(false);
    Messenger::Broadcast("Switched Room");
    EXPECT_EQ(l->heard, 1);
    go->SetActive(true);
    engine::Object::DestroyImmediate(go);
    Messenger::Broadcast("Switched Room"); // would call into a destroyed object
    EXPECT_FALSE(Messenger::HasEntry("Switched Room"));
}

TEST_F(GhostKit, AreaLookupAndHierarchyPath) {
    auto root = GameObject::Create("Room");
    auto child = GameObject::Create("Sofa");
    child->transform()->SetParent(root->transform());
    auto grandchild = GameObject::Create("Cushion");
    grandchild->transform()->SetParent(child->transform());
    auto first = child->AddComponent<CBArea>();
    first->areaName = "DepthArea";
    auto second = child->AddComponent<CBArea>();
    second->areaName = "DepthArea";
    EXPECT_EQ(Container::FindArea("DepthArea", child->transform().get()), first.get());
    EXPECT_EQ(Container::FindArea("TouchArea", child->transform().get()), nullptr);
    EXPECT_EQ(Container::GetCBAreaForTransform("TouchArea", child->transform().get()), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Found no CBArea called TouchArea for: Sofa"), 1);
    EXPECT_EQ(ComponentExtensions::GetPathInHierarchy(*root->transform()), "Room");
    EXPECT_EQ(ComponentExtensions::GetPathInHierarchy(*grandchild->transform()), "Room/Sofa/Cushion");
    EXPECT_EQ(ComponentExtensions::GetComponentInAncestors<CBArea>(*grandchild->transform()), first);
}

// A touchable object: a box 2 units wide around (x, y), at depth z, with a parser counting its
// gestures. (Boxes do not compete; round areas compete by the distance to their centres.)
struct Touchable {
    Ref<TouchInputParser> parser;
    int picks = 0, releases = 0, forced = 0;
};

class GhostTouch : public GhostKit {
protected:
    std::vector<std::unique_ptr<Touchable>> objects;
    Touchable& Make(float x, float y, float z, TouchInputParser::ParseType type = TouchInputParser::ParseType::Press) {
        auto go = GameObject::Create("Touchable");
        go->transform()->SetPosition({x, y, z});
        auto area = go->AddComponent<CBArea>();
        area->areaName = "TouchArea";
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

TEST_F(GhostTouch, NearestDepthWinsTheTouchWithinATolerance) {
    MainCamera();
    struct Case {
        float zA, zB;
        int picksA, picksB;
    } cases[] = {{-1.5f, -1.2f, 1, 0}, {-1.2f, -1.5f, 0, 1}, {-1.5f, -1.505f, 1, 1}};
    for (auto& c : cases) {
        objects.clear();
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
    VirtualTouch::inputBusy = true;
    engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(0, 0));
    Frames(1);
    EXPECT_FALSE(a.parser->IsTouching());
    EXPECT_EQ(a.releases, 1);
    // A new touch is held back while busy.
    engine::Input::InjectTouch(2, TouchPhase::Began, Pixel(0, 0));
    Frames(1);
    EXPECT_EQ(a.picks, 1);
}

TEST_F(GhostTouch, RoundAreasGoToTheNearestCentre) {
    MainCamera();
    Touchable& a = Make(0, 0, -1.5f);
    Touchable& b = Make(1.0f, 0, -1.5f);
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
    a.parser->SetEnabled(false);
    engine::Input::InjectTouch(1, TouchPhase::Ended, Pixel(0, 0));
    Frames(1);
    a.parser->SetEnabled(true);
    Touchable& other = Make(3, 3, -1.5f); // a touch elsewhere runs the test pass
    Frames(1);
    engine::Input::InjectTouch(2, TouchPhase::Began, Pixel(3, 3));
    Frames(1);
    EXPECT_EQ(a.forced, 1);
    EXPECT_FALSE(a.parser->IsTouching());
    EXPECT_EQ(other.picks, 1);
}

TEST_F(GhostKit, EdgePositionScalesByTheShorterSideAndKeepsBoxesOnScreen) {
    EXPECT_FLOAT_EQ(EdgePosition::ScaleFor(1920, 1080), 1.5f);
    EXPECT_FLOAT_EQ(EdgePosition::ScaleFor(1080, 2340), 1.5f);
    engine::Screen::SetSize(1920, 1080);
    MainCamera();
    EdgePosition::ScaleValues = 0;
    auto go = GameObject::Create("Button");
    auto area = go->AddComponent<CBArea>();
    area->SetBox(-0.5f, -0.5f, 1, 1);
    auto edge = go->AddComponent<EdgePosition>();
    edge->setInitPosOnStart = false;
    edge->Offset = {20, 20, -3};
    edge->SetInitialPosition();
    EXPECT_FLOAT_EQ(EdgePosition::ScaleValues, 1.5f);
    auto cam = engine::Camera::main();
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
