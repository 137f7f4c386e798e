// The people's scripted walker: legs one axis at a time with the floor line first, exact
// arrivals, "Reached", and corridor path walks (their start before or past the points, one
// direction call per run of legs, breath stops, running on past the last point).
#include "games/ghost_house/base/Events.h"
#include "games/ghost_house/base/Messenger.h"
#include "games/ghost_house/house/PathFinder.h"
#include "games/ghost_house/house/RoomsHandler.h"
#include "games/ghost_house/kit/DeviceMemory.h"
#include "games/ghost_house/victims/Move.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace Wispen {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

class MoveHost : public engine::Component {};

class GhostVictimMove : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        walker = GameObject::Create("Walker");
        host = walker->AddComponent<MoveHost>();
    }
    void TearDown() override {
        DeviceMemory::isLow = false;
        Messenger::Cleanup();
        EngineFixture::TearDown();
    }
    PathPoint* Point(Vector3 at, bool panting = false) {
        auto go = GameObject::Create("Point");
        go->transform()->SetPosition(at);
        auto p = go->AddComponent<PathPoint>();
        p->pantingPoint = panting;
        points.push_back(go);
        return p.get();
    }
    Ref<GameObject> walker;
    Ref<MoveHost> host;
    std::vector<Ref<GameObject>> points;
};

TEST_F(GhostVictimMove, WalksGoToTheFloorLineFirstThenOneAxisAtATime) {
    struct Case {
        const char* what;
        Vector2 to;
        std::string legs;
    };
    const Case cases[] = {
        {"off the floor line", {3, 1}, "DRU"},
        {"level with the start", {3, 2}, "R"},
        {"straight above", {0, 5}, "U"},
        {"already there", {0, 2}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        walker->transform()->SetPosition({0, 2, -1});
        Move move(walker->transform().get(), 2, 2, 1, 1, 0.0f, 0.0f);
        move.shouldSendReachedMessage = true;
        std::string legs;
        move.MovingRight = [&](float) { legs += 'R'; };
        move.MovingLeft = [&](float) { legs += 'L'; };
        move.MovingUp = [&](float) { legs += 'U'; };
        move.MovingDown = [&](float) { legs += 'D'; };
        int reached = 0;
        move.ReachedDestination = [&] { ++reached; };
        std::vector<Vector2> heard;
        Subscription s = Messenger::AddListener<Vector2>(Events::Reached, [&](Vector2 v) { heard.push_back(v); });
        host->StartCoroutine(move.DoMove({c.to}, 1.0f));
        ASSERT_TRUE(FramesUntil([&] { return reached == 1; }));
        EXPECT_EQ(legs, c.legs);
        // Legs overshooting in a frame end exactly on their target.
        EXPECT_EQ(walker->transform()->position(), Vector3(c.to.x, c.to.y, -1));
        EXPECT_EQ(heard, std::vector<Vector2>{c.to});
        EXPECT_FALSE(move.IsMoving());
    }
}

TEST_F(GhostVictimMove, PathWalksStartBeforeOrPastThePointsAndRunOnAfterTheLast) {
    PathPoint* a = Point({0, 0, 0});
    PathPoint* b = Point({2, 0, 0});
    PathPoint* c = Point({4, 0, 0});
    PathPoint* d = Point({4, 3, 0}, true);
    struct Case {
        float timeBase;
        Vector3 start;
    };
    // Speed 2 on the level: 1.5 s before the start is 3 units before it, whatever the factor;
    // 1.5 s into the path at three times the speed is half way up the climb (the first step of
    // the walk is taken at once).
    for (const Case& k : {Case{-1.5f, {-3, 0, 0}}, Case{1.5f, {4, 2.5f, 0}}, Case{60.0f, {4, 2.7f, 0}}}) {
        Move move(walker->transform().get(), 2, 1, 1, 1, 0.0f, 0.0f);
        host->StartCoroutine(move.DoPathMove(k.timeBase, {a, b, c, d}, 3.0f));
        EXPECT_NEAR(walker->transform()->position().x, k.start.x, 0.3f) << k.timeBase;
        EXPECT_NEAR(walker->transform()->position().y, k.start.y, 0.1f) << k.timeBase;
        move.StopMoving();
        Frames(1);
    }

    // Two legs to the right call once; the breath stop calls again for the climb; past the last
    // point the walk keeps going up until stopped.
    walker->transform()->SetPosition({0, 0, 0});
    Move move(walker->transform().get(), 2, 1, 1, 1, 0.0f, 1.0f);
    std::string legs;
    move.MovingRight = [&](float) { legs += 'R'; };
    move.MovingUp = [&](float) { legs += 'U'; };
    int pants = 0, finals = 0;
    move.PantingDelegate = [&] { ++pants; };
    move.ReachedFinalPathPoint = [&] { ++finals; };
    Point({6, 0, 0});
    host->StartCoroutine(move.DoPathMove(0.0f, {a, b, c, d}, 1.0f));
    ASSERT_TRUE(FramesUntil([&] { return pants == 1; }));
    EXPECT_EQ(legs, "RU");
    Frames(30);
    EXPECT_EQ(walker->transform()->position(), Vector3(4, 3, 0)) << "waits while panting";
    move.SetPanting(false);
    ASSERT_TRUE(FramesUntil([&] { return finals == 1; }));
    Frames(30);
    EXPECT_GT(walker->transform()->position().y, 3.2f);
    EXPECT_LT(move.GetTimeLeftOnPath(), 0.0f);
    move.StopMoving();
    const Vector3 stopped = walker->transform()->position();
    Frames(5);
    EXPECT_EQ(walker->transform()->position(), stopped);

    // No breath stops on a low-memory device.
    DeviceMemory::isLow = true;
    walker->transform()->SetPosition({0, 0, 0});
    host->StartCoroutine(move.DoPathMove(0.0f, {a, b, c, d}, 1.0f));
    ASSERT_TRUE(FramesUntil([&] { return finals == 2; }));
    EXPECT_EQ(pants, 1);
    move.StopMoving();
}

} // namespace
} // namespace Wispen
