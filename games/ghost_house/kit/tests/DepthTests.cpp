// The depth handler: z from the foot line, sorting against overlapping objects, forced depths; and
// the scale that grows down the floor from its far edge.
#include "games/ghost_house/base/CBArea.h"
#include "games/ghost_house/base/Container.h"
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/kit/DepthHandler.h"
#include "games/ghost_house/kit/SetScaleFromHeight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace Wispen {
namespace {

using engine::GameObject;

class GhostDepth : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        DepthHandler::ClearAllDepthHandlers();
        // The screen spans y -5 (bottom) to 5 (top).
        DepthHandler::screenBottom = -5;
        DepthHandler::screenTop = 5;
    }
    void TearDown() override {
        handlers.clear();
        DepthHandler::ClearAllDepthHandlers();
        DepthHandler::screenBottom = DepthHandler::screenTop = 0;
        EngineFixture::TearDown();
    }
    // An object whose depth area is 2 wide and 1 high with its foot line at the object's y.
    DepthHandler& Make(float x, float y, bool grounded = false, float thickness = 0.05f) {
        auto go = GameObject::Create("Thing");
        go->transform()->SetPosition({x, y, 0});
        auto area = go->AddComponent<CBArea>();
        area->SetBox(-1, 0, 2, 1);
        handlers.push_back(std::make_unique<DepthHandler>(go->transform().get(), area.get(), grounded, thickness,
                                                          std::vector<std::string>{}, false, false));
        return *handlers.back();
    }
    std::vector<std::unique_ptr<DepthHandler>> handlers;
};

TEST_F(GhostDepth, DepthFollowsTheFootLineBetweenTheScreenEdges) {
    struct Case {
        float y, z;
    } cases[] = {{5, -1}, {-5, -2}, {0, -1.5f}, {7, -1}, {-9, -2}};
    for (auto& c : cases) EXPECT_FLOAT_EQ(Make(20, c.y).Z(), c.z) << c.y;
}

TEST_F(GhostDepth, ForcedDepthsAndTheAbsoluteFront) {
    DepthHandler& h = Make(0, 0);
    h.ForceToValue(-1.3f);
    h.SetDepth(engine::Vector3(0, -5, 0));
    EXPECT_FLOAT_EQ(h.Z(), -1.3f) << "height updates are ignored while forced";
    h.SetDepth(-1.8f);
    EXPECT_FLOAT_EQ(h.Z(), -1.8f);
    h.ForceToAbsoluteFront();
    EXPECT_FLOAT_EQ(h.Z(), -2.1f);
    h.StopForcingDepth();
    h.InitDepth();
    EXPECT_FLOAT_EQ(h.Z(), -1.5f);
}

TEST_F(GhostDepth, ForceToFrontStepsInFrontOfForcedNeighboursInListOrder) {
    for (bool reversed : {false, true}) {
        handlers.clear();
        DepthHandler::ClearAllDepthHandlers();
        DepthHandler& first = Make(0, 0);
        DepthHandler& last = Make(0.5f, 0);
        first.ForceToValue(reversed ? -1.5f : -1.7f);
        last.ForceToValue(reversed ? -1.7f : -1.5f);
        DepthHandler& ghost = Make(0.2f, 0.2f);
        ghost.DepthCollide(); // finds both, the later-registered first
        ASSERT_EQ(ghost.touching().size(), 2u);
        // The touching list holds them from the last registered to the first: with -1.7 first in
        // it and -1.5 last the result is -1.71, the other way round -1.72.
        ghost.ForceToFront();
        EXPECT_NEAR(ghost.Z(), reversed ? -1.71f : -1.72f, 1e-5f);
        EXPECT_TRUE(ghost.depthForced);
    }
}

TEST_F(GhostDepth, StaysInFrontWhileOverlappingAndCannotSinkBehindAGroundedBed) {
    DepthHandler& cupboard = Make(0, 0);
    DepthHandler& ghost = Make(0.5f, -0.5f);
    ghost.DepthCollide();
    const float inFront = ghost.Z();
    EXPECT_LT(inFront, cupboard.Z());
    // Dragged up while overlapping: it keeps a foot line just below the cupboard's.
    ghost.SetDepth(engine::Vector3(0, 0, 0));
    auto* t = ghost.GetAreaTest()->myTransform;
    t->SetPosition({0.5f, 0.6f, t->position().z});
    ghost.DepthCollide();
    EXPECT_LT(ghost.Z(), cupboard.Z());
    EXPECT_NEAR(ghost.Z(), -1.5f - 0.05f / 10.0f, 1e-4f);

    handlers.clear();
    DepthHandler::ClearAllDepthHandlers();
    DepthHandler& bed = Make(0, 0, true, 0.1f);
    DepthHandler& behind = Make(0.5f, 0.5f);
    behind.DepthCollide();
    ASSERT_GT(behind.Z(), bed.Z());
    auto* bt = behind.GetAreaTest()->myTransform;
    bt->SetPosition({0.5f, -0.4f, bt->position().z}); // dragged down into the bed
    behind.DepthCollide();
    EXPECT_NEAR(bt->position().y, 0.1f, 1e-5f) << "its foot line stays the bed's thickness above the bed's";
    EXPECT_GT(behind.Z(), bed.Z());
}

TEST_F(GhostDepth, RemovingAHandlerLeavesNoReferenceBehind) {
    DepthHandler& a = Make(0, 0);
    DepthHandler& b = Make(0.5f, 0.2f);
    b.DepthCollide();
    ASSERT_EQ(a.touching().size(), 1u);
    b.RemoveFromList();
    EXPECT_TRUE(a.touching().empty());
    EXPECT_EQ(DepthHandler::AllDepthHandlers().size(), 1u);
    b.AddToList();
    b.AddToList();
    EXPECT_EQ(DepthHandler::AllDepthHandlers().size(), 2u);
}

// Under the room's "FloorEdge" an object grows towards the screen's bottom, evenly; above it, and
// in a room whose floor edge has moved, it follows the edge found at the last room switch.
TEST_F(GhostDepth, AnObjectGrowsDownTheFloorFromItsFarEdgeToTheScreensBottom) {
    auto camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform()->SetPosition({0, 0, -10});
    auto cam = camera->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5); // the screen spans y -5 to 5
    auto edge = GameObject::Create("FloorEdge");
    edge->SetTag("FloorEdge");
    edge->transform()->SetPosition({0, 1, 0});
    auto figure = GameObject::Create("Figure");
    figure->transform()->SetLocalScale({2, 1, 1});
    const int listeners = Messenger::ListenerCount(Events::SwitchedRoom);
    auto scale = std::make_unique<SetScaleFromHeight>(figure->transform().get(), engine::Vector2(0.5f, 1.5f));
    EXPECT_FLOAT_EQ(scale->topEdge, 1.0f);
    EXPECT_FLOAT_EQ(scale->bottomEdge, -5.0f);
    struct Case {
        float y, factor;
    } cases[] = {{1, 0.5f}, {-5, 1.5f}, {-2, 1.0f}, {-0.5f, 0.75f}, {4, 0.5f}, {-8, 1.5f}};
    for (const Case& c : cases) {
        figure->transform()->SetPosition({3, c.y, 0});
        scale->SetScale();
        EXPECT_FLOAT_EQ(figure->transform()->localScale().x, 2.0f * c.factor) << c.y;
        EXPECT_FLOAT_EQ(figure->transform()->localScale().y, c.factor) << c.y;
    }

    // The next room's edge is found at its switch; a room without one has the screen's top.
    edge->transform()->SetPosition({0, 3, 0});
    Messenger::Broadcast(Events::SwitchedRoom);
    EXPECT_FLOAT_EQ(scale->topEdge, 3.0f);
    figure->transform()->SetPosition({3, -1, 0});
    scale->SetScale();
    EXPECT_FLOAT_EQ(figure->transform()->localScale().y, 1.0f);
    engine::Object::DestroyImmediate(edge);
    Messenger::Broadcast(Events::SwitchedRoom);
    EXPECT_FLOAT_EQ(scale->topEdge, 5.0f);

    // Gone, it leaves no listener behind for the next switch.
    scale.reset();
    EXPECT_EQ(Messenger::ListenerCount(Events::SwitchedRoom), listeners);
    Messenger::Broadcast(Events::SwitchedRoom);
}

} // namespace
} // namespace Wispen
