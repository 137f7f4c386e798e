// The door to the native 2-D physics: the colour table, the point query, the contact and filter
// callbacks raised as events (only to subscribers, the filter answering with the last one), and bad
// handles (a destroyed world or body, a change while the world steps) refused with one warning and a
// zero result.
#include "games/kit/physics2d/Box2DApi.h"
#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace GamesKit {
namespace {

using testing::Physics2DFixture;
using Box2DDoor = Physics2DFixture;

TEST_F(Box2DDoor, DebugColourTableAndItsFallback) {
    struct Case {
        int index;
        engine::Color colour;
    } cases[] = {
        {0, {0, 0, 0, 1}},          {1, {0, 0, 1, 1}},
        {2, {0, 0, 0, 0}},          {3, {0, 1, 1, 1}},
        {4, {0.5f, 0.5f, 0.5f, 1}}, {5, {0, 1, 0, 1}},
        {6, {1, 0, 1, 1}},          {7, {1, 0, 0, 1}},
        {8, {1, 1, 1, 1}},          {9, {1, 0.92156863f, 0.015686275f, 1}},
        {42, {0, 1, 0, 1}},         {-1, {0, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        const engine::Color got = Box2DApi::GetDebugColor(c.index);
        EXPECT_EQ(got.r, c.colour.r) << c.index;
        EXPECT_EQ(got.g, c.colour.g) << c.index;
        EXPECT_EQ(got.b, c.colour.b) << c.index;
        EXPECT_EQ(got.a, c.colour.a) << c.index;
    }
}

TEST_F(Box2DDoor, PointQueryFindsTheBodyUnderAPointAndStopsAtTheIgnoredOne) {
    auto world = MakeWorld();
    auto a = MakeBody("a", 0, 0, B2_DYNAMIC_BODY);
    auto b = MakeBody("b", 5, 0, B2_DYNAMIC_BODY);
    EXPECT_EQ(Box2DApi::BodyAt(world->World(), {0.1f, 0.1f}), a->body);
    EXPECT_EQ(Box2DApi::BodyAt(world->World(), {5.2f, -0.3f}), b->body);
    EXPECT_EQ(Box2DApi::BodyAt(world->World(), {2.5f, 0.0f}), nullptr);

    // A query that reports nothing leaves the caller's value; the ignored body ends the query
    // without being noted.
    const B2Handle mark = reinterpret_cast<B2Handle>(0x1);
    Box2DApi::bodyUnderMouse() = mark;
    Box2DApi::QueryAABB(world->World(), {2.4f, -0.1f}, {2.6f, 0.1f}, &Box2DApi::QueryCallbackFunc);
    EXPECT_EQ(Box2DApi::bodyUnderMouse(), mark);
    Box2DApi::bodyUnderMouseIgnore() = a->body;
    Box2DApi::QueryAABB(world->World(), {-0.1f, -0.1f}, {0.1f, 0.1f}, &Box2DApi::QueryCallbackFunc);
    EXPECT_EQ(Box2DApi::bodyUnderMouse(), mark);
    EXPECT_FALSE(Box2DApi::QueryCallbackFunc(a->body));
    EXPECT_TRUE(Box2DApi::QueryCallbackFunc(b->body));
    EXPECT_EQ(Box2DApi::bodyUnderMouse(), b->body);
}

// Contacts of a box dropped on the ground, seen through the events.
struct ContactSpy {
    int begins = 0, ends = 0, pre = 0, post = 0, filters = 0;
    bool answer = true;
    void Begin(B2Handle c) {
        ++begins;
        EXPECT_NE(Box2DApi::ContactGetFixtureA(c), nullptr);
    }
    void End(B2Handle) { ++ends; }
    void Pre(B2Handle, B2Handle) { ++pre; }
    void Post(B2Handle, B2Handle) { ++post; }
    bool Filter(B2Handle, B2Handle) {
        ++filters;
        return answer;
    }
};

TEST_F(Box2DDoor, ContactAndFilterCallbacksReachTheirSubscribersOnly) {
    struct Case {
        const char* name;
        int filterSubscribers; // answering false, then (when 2) true: the last answer counts
        bool collides;
    } cases[] = {{"no filter subscriber", 0, true}, {"one refusing", 1, false}, {"refusing then allowing", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = MakeWorld();
        Box2DApi::InitContactListeners(world->World());
        Box2DApi::CreateContactFilter(world->World());
        ContactSpy spy, refuse, allow;
        refuse.answer = false;
        Box2DApi::OnContactBegin().Add({&spy, &ContactSpy::Begin});
        Box2DApi::OnContactEnd().Add({&spy, &ContactSpy::End});
        Box2DApi::OnPreSolve().Add({&spy, &ContactSpy::Pre});
        Box2DApi::OnPostSolve().Add({&spy, &ContactSpy::Post});
        if (c.filterSubscribers >= 1) Box2DApi::OnContactFilter().Add({&refuse, &ContactSpy::Filter});
        if (c.filterSubscribers >= 2) Box2DApi::OnContactFilter().Add({&allow, &ContactSpy::Filter});
        MakeBody("ground", 0, 0, B2_STATIC_BODY, 0, 5.0f);
        auto box = MakeBody("box", 0, 6, B2_DYNAMIC_BODY);
        for (int i = 0; i < 120; ++i) world->FixedUpdate();
        B2Vec2 p{};
        Box2DApi::GetPosition(box->body, &p);
        if (c.collides) {
            EXPECT_EQ(spy.begins, 1);
            EXPECT_GT(spy.pre, 0);
            EXPECT_GT(spy.post, 0);
            EXPECT_NEAR(p.y, 5.5f, 0.05f);
        } else {
            EXPECT_EQ(spy.begins + spy.pre + spy.post, 0);
            EXPECT_LT(p.y, 0.0f);
        }
        EXPECT_EQ(refuse.filters > 0, c.filterSubscribers >= 1);
        EXPECT_EQ(allow.filters > 0, c.filterSubscribers >= 2);
        // Unsubscribed, the box falling through the world again reaches nobody.
        EXPECT_TRUE(Box2DApi::OnContactBegin().Remove({&spy, &ContactSpy::Begin}));
        EXPECT_FALSE(Box2DApi::OnContactBegin().Remove({&spy, &ContactSpy::Begin}));
        Box2DApi::OnContactEnd().Clear();
        Box2DApi::OnPreSolve().Clear();
        Box2DApi::OnPostSolve().Clear();
        Box2DApi::OnContactFilter().Clear();
        world->gameObject()->SetActive(false);
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

// Called from inside the step (pre-solve runs while the world is locked).
struct LockedChange {
    B2Handle world = nullptr;
    B2Handle made = reinterpret_cast<B2Handle>(0x1);
    void Pre(B2Handle, B2Handle) {
        if (made == reinterpret_cast<B2Handle>(0x1)) made = Box2DApi::CreateBody(world, MakeBodyDef(B2_DYNAMIC_BODY));
    }
};

TEST_F(Box2DDoor, BadHandlesAndChangesDuringAStepAreRefusedOnceWithZeroResults) {
    auto world = MakeWorld();
    auto body = MakeBody("box", 0, 3, B2_DYNAMIC_BODY);
    Box2DApi::SetAngularVelocity(body->body, 2.0f);
    const B2Handle bodyHandle = body->body;
    Box2DApi::DestroyBody(world->World(), bodyHandle);
    body->body = nullptr;

    // A destroyed body and a null one: every read gives zero, every change does nothing.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Box2DApi::GetAngularVelocity(bodyHandle), 0.0f);
        EXPECT_EQ(Box2DApi::GetMass(nullptr), 0.0f);
        B2Vec2 p{7, 7};
        Box2DApi::GetPosition(bodyHandle, &p);
        EXPECT_EQ(p.x, 0.0f);
        Box2DApi::SetTransform(bodyHandle, {1, 1}, 0);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "GetAngularVelocity refused"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "GetMass refused"), 1);

    // A change from inside the step is refused; the step goes on.
    MakeBody("ground", 0, 0, B2_STATIC_BODY, 0, 5.0f);
    MakeBody("faller", 0, 5.6f, B2_DYNAMIC_BODY);
    Box2DApi::InitContactListeners(world->World());
    LockedChange change{world->World()};
    Box2DApi::OnPreSolve().Add({&change, &LockedChange::Pre});
    for (int i = 0; i < 30; ++i) world->FixedUpdate();
    EXPECT_EQ(change.made, nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "CreateBody refused: world is locked"), 1);

    // A destroyed world: stepping it and making bodies in it are refused.
    const B2Handle worldHandle = world->World();
    engine::Object::DestroyImmediate(world->gameObject());
    EXPECT_EQ(B2DWorld::Instance(), nullptr);
    for (int i = 0; i < 3; ++i) {
        Box2DApi::Step(worldHandle, 1.0f / 60, 6, 2);
        EXPECT_EQ(Box2DApi::CreateBody(worldHandle, MakeBodyDef(B2_STATIC_BODY)), nullptr);
    }
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "Step refused"), 1);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "CreateBody refused: stale"), 1);
    // With no world in the scene a body is not made, and says so.
    EXPECT_EQ(Box2DApi::CreateBody(MakeBodyDef(B2_STATIC_BODY)), nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "no world in the scene"), 1);
}

} // namespace
} // namespace GamesKit
