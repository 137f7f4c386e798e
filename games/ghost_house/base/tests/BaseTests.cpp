// The ghost house's base: touch areas, the messenger contract and the container's listeners and
// area lookups.
#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/base/Messenger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// The messenger's table is shared by the whole process, so it is emptied on both sides of a test:
// before, against listeners left by earlier code, and after, while the engine fixture is still up.
class GhostBase : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Messenger::Cleanup();
    }
    void TearDown() override {
        Messenger::Cleanup();
        EngineFixture::TearDown();
    }
    // For a box, a and b are the offset of its lower left corner from the object and c and d its
    // width and height; for a circle, a and b are the centre's offset and c the radius, and d is
    // unused.
    Ref<CBArea> Area(Vector3 at, bool box, float a, float b, float c, float d = 0) {
        auto go = GameObject::Create("Area");
        go->transform()->SetPosition(at);
        auto area = go->AddComponent<CBArea>();
        if (box) area->SetBox(a, b, c, d);
        else area->SetCircle(a, b, c);
        return area;
    }
};

TEST_F(GhostBase, AreaContainsAndOverlapsByTheirEdges) {
    auto box = Area({1, 1, 5}, true, -0.5f, -0.5f, 1, 1); // spans 0.5..1.5 in x and y
    auto circle = Area({0, 0, 0}, false, 0, 0, 1);
    // Points on an edge count as inside: (1.5, 1) lies on the box's right side, (1, 0) and (0, 1)
    // on the circle's rim. (0.5, 0.5) is the box's corner and about 0.71 from the circle's centre,
    // so both hold it; 1.51 is just past the box.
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
    // An area of the very same extent overlaps but not completely: complete overlap asks for more
    // than equal edges.
    auto same = Area({1, 1, 0}, true, -0.5f, -0.5f, 1, 1);
    EXPECT_FALSE(box->OverlapsCompletely(*same));
    // The circle's centre lies left of the box, its right point inside: they overlap.
    auto side = Area({0.2f, 1.0f, 0}, false, 0, 0, 0.4f);
    EXPECT_TRUE(box->Overlaps(*side));
    // Asked from both sides, since box against circle and circle against box must agree.
    EXPECT_TRUE(side->Overlaps(*box));
    // Two circles: a real distance test.
    EXPECT_TRUE(circle->Overlaps(*Area({1.9f, 0, 0}, false, 0, 0, 1)));
    // The radii add up to 2, so centres 1.9 apart overlap and centres 2.1 apart do not.
    EXPECT_FALSE(circle->Overlaps(*Area({2.1f, 0, 0}, false, 0, 0, 1)));
    // The small circle reaches at most 0.2 + 0.5 = 0.7 from the large one's centre, well within
    // its radius of 1.
    EXPECT_TRUE(circle->OverlapsCompletely(*Area({0.2f, 0, 0}, false, 0, 0, 0.5f)));
    // An area of type None holds nothing, and its edge points are its object's position.
    auto none = Area({3, 4, 0}, true, 0, 0, 1, 1);
    // The box set before would span 3..4 by 4..5 and hold (3.5, 4.5), so the type alone makes the
    // next checks false.
    none->TestType = CBArea::AreaTestType::None;
    EXPECT_FALSE(none->Contains(3.5f, 4.5f));
    EXPECT_FALSE(none->Overlaps(*box));
    EXPECT_EQ(none->GetTop(), engine::Vector2(3, 4));
    // An edge point is the middle of its side: x stays at the centre, 1, and y is 1 + 0.5.
    EXPECT_EQ(box->GetTop(), engine::Vector2(1, 1.5f));
    EXPECT_EQ(circle->GetLeft(), engine::Vector2(-1, 0));
}

TEST_F(GhostBase, MessengerCallsInOrderAndChecksSignatures) {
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
    // One error comes from the refused listener and one from the broadcast without its float.
    EXPECT_GE(CountLogs(engine::LogType::Error, "FadeToBlack"), 2);

    // No listener: nothing happens.
    Messenger::Broadcast("SmallBoo");
    Messenger::Broadcast("Show Cross Promo");

    // Removing the last listener deletes the entry; removing again is an error.
    EXPECT_TRUE(Messenger::RemoveListener("FadeToBlack", a));
    EXPECT_TRUE(Messenger::RemoveListener("FadeToBlack", b));
    EXPECT_FALSE(Messenger::HasEntry("FadeToBlack"));
    // The earlier removal cleared the id in b, so this call fails on the subscription itself,
    // before any look at the table.
    EXPECT_FALSE(Messenger::RemoveListener("FadeToBlack", b));

    // A listener may add another while a broadcast runs; the new one hears the next broadcast.
    std::vector<Subscription> later;
    auto adder = Messenger::AddListener<>("Switched Room", [&] {
        later.push_back(Messenger::AddListener<>("Switched Room", [&] { calls.push_back("late"); }));
    });
    Messenger::Broadcast("Switched Room");
    // The broadcast ran over a snapshot taken before "late" was added, so the last call recorded
    // is still the one from the first broadcast.
    EXPECT_EQ(calls.back(), "b1");
    // Destroying the subscriptions detaches the "late" listener; with adder reset as well, the
    // entry has no listener left and goes.
    later.clear();
    adder.Reset();
    EXPECT_FALSE(Messenger::HasEntry("Switched Room"));

    // Clean-up empties the table except permanent names.
    auto k1 = Messenger::AddListener<>("Listen", [] {});
    auto k2 = Messenger::AddListener<>("Keep", [] {});
    Messenger::MarkAsPermanent("Keep");
    // k1 still holds an id after this although its listener is gone; its destructor then finds
    // nothing and stays quiet.
    Messenger::Cleanup();
    EXPECT_FALSE(Messenger::HasEntry("Listen"));
    EXPECT_TRUE(Messenger::HasEntry("Keep"));
}

// Counts the broadcasts it hears. Listening starts and stops with the component's enabling, and
// the callback captures this, so it must be gone before the object is.
struct Listening : Container {
    int heard = 0;
    void OnEnable() override {
        AddListener<>("Switched Room", std::function<void()>([this] { ++heard; }));
    }
    void OnDisable() override { RemoveListener("Switched Room"); }
};

TEST_F(GhostBase, ContainerListenersFollowEnablingAndDieWithTheirOwner) {
    auto go = GameObject::Create("Listener");
    auto l = go->AddComponent<Listening>();
    Messenger::Broadcast("Switched Room");
    EXPECT_EQ(l->heard, 1);
    go->SetActive(false);
    Messenger::Broadcast("Switched Room");
    EXPECT_EQ(l->heard, 1);
    // Enabled again so that the object is destroyed with its listener attached; otherwise the last
    // broadcast would prove nothing.
    go->SetActive(true);
    engine::Object::DestroyImmediate(go);
    Messenger::Broadcast("Switched Room"); // would call into a destroyed object
    EXPECT_FALSE(Messenger::HasEntry("Switched Room"));
}

TEST_F(GhostBase, AreaLookupAndHierarchyPath) {
    auto root = GameObject::Create("Room");
    auto child = GameObject::Create("Sofa");
    child->transform()->SetParent(root->transform());
    auto grandchild = GameObject::Create("Cushion");
    grandchild->transform()->SetParent(child->transform());
    auto first = child->AddComponent<CBArea>();
    first->areaName = "DepthArea";
    auto second = child->AddComponent<CBArea>();
    second->areaName = "DepthArea";
    // Two areas of one object share a name here, and the lookup gives the one added first.
    EXPECT_EQ(Container::FindArea("DepthArea", child->transform().get()), first.get());
    EXPECT_EQ(Container::FindArea("TouchArea", child->transform().get()), nullptr);
    EXPECT_EQ(Container::GetCBAreaForTransform("TouchArea", child->transform().get()), nullptr);
    // Exactly one error: GetCBAreaForTransform reports a missing area, while FindArea returned
    // null for the same name without this message.
    EXPECT_EQ(CountLogs(engine::LogType::Error, "Found no CBArea called TouchArea for: Sofa"), 1);
    EXPECT_EQ(ComponentExtensions::GetPathInHierarchy(*root->transform()), "Room");
    EXPECT_EQ(ComponentExtensions::GetPathInHierarchy(*grandchild->transform()), "Room/Sofa/Cushion");
    // The cushion has no area of its own, so the search climbs to the sofa and takes its first
    // one.
    EXPECT_EQ(ComponentExtensions::GetComponentInAncestors<CBArea>(*grandchild->transform()), first);
}

} // namespace
} // namespace Wispen
