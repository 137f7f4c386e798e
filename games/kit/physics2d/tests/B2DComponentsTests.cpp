// The 2-D physics component layer: the world's defaults and its step of 1/FPS whatever the engine's
// interval, Instance forgetting a destroyed world, bodies copying their pose (rotation copied,
// offset or inverted), the shapes' sizes, mesh triangles turned counter-clockwise and degenerate
// ones making no fixture, missing partners logged, and the collision manager's dispatch by user
// value (equal values silent, fixture A's listener first, groups ignored by the filter, each
// contact begun once, carrying the speeds, point and normal of the moment it began, and the
// step's other contacts still arriving when a listener destroys bodies).
#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace GamesKit {
namespace {

using testing::Physics2DFixture;
using Physics2DComponents = Physics2DFixture;

TEST_F(Physics2DComponents, WorldDefaultsAndOneStepOfOneOverFpsPerFixedStep) {
    {
        B2DWorld fresh;
        EXPECT_EQ(fresh.Gravity, engine::Vector2(0.0f, -15.0f));
        EXPECT_EQ(fresh.VelocityIterations, 6);
        EXPECT_EQ(fresh.PositionIterations, 2);
        EXPECT_EQ(fresh.FPS, 60);
        EXPECT_FALSE(fresh.ContinuousPhysics);
        EXPECT_TRUE(fresh.SubStepping && fresh.AllowSleeping && fresh.WarmStarting);
        EXPECT_FALSE(fresh.CollisionManager);
    }
    // The engine's own fixed interval does not matter: one fixed step is 1/FPS of fall.
    engine::Time::SetFixedDeltaTime(0.05f);
    for (int fps : {60, 30}) {
        auto world = MakeWorld(false, fps);
        EXPECT_FLOAT_EQ(world->timeStep(), 1.0f / fps);
        auto box = MakeBody("box", 0, 10, B2_DYNAMIC_BODY);
        world->FixedUpdate();
        B2Vec2 v{};
        Box2DApi::GetLinearVelocity(box->body, &v);
        EXPECT_NEAR(v.y, -15.0f / fps, 1e-4f) << fps;
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

TEST_F(Physics2DComponents, InstanceForgetsADestroyedWorldAndLaterBodyEndsSkipTheLibrary) {
    auto world = MakeWorld();
    EXPECT_EQ(B2DWorld::Instance(), world.get());
    auto box = MakeBody("box", 0, 0, B2_DYNAMIC_BODY);
    ASSERT_NE(box->body, nullptr);
    engine::Object::DestroyImmediate(world->gameObject());
    EXPECT_EQ(B2DWorld::Instance(), nullptr);
    engine::Object::DestroyImmediate(box->gameObject());
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused"), 0);

    // A body started with no world logs and makes none.
    auto orphan = MakeBody("orphan", 0, 0, B2_DYNAMIC_BODY);
    EXPECT_EQ(orphan->body, nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "B2DBody 'orphan': no physics world"), 1);
}

TEST_F(Physics2DComponents, ACopiedObjectMakesItsOwnBodyAndFixture) {
    auto world = MakeWorld();
    auto original = MakeBody("original", 0, 0, B2_DYNAMIC_BODY, 101);
    auto copy = engine::Object::Instantiate(original->gameObject());
    Frames(1);
    auto body = copy->GetComponent<B2DBody>();
    auto shape = copy->GetComponent<B2DShape>();
    ASSERT_TRUE(body && shape);
    EXPECT_NE(body->body, nullptr);
    EXPECT_NE(body->body, original->body);
    EXPECT_EQ(Box2DApi::GetUserData(body->body), 101);
    EXPECT_NE(shape->fixture, original->GetComponent<B2DShape>()->fixture);
    EXPECT_EQ(Box2DApi::GetBody(shape->fixture), body->body);
    EXPECT_EQ(Box2DApi::GetBodyCount(world->World()), 2);
}

TEST_F(Physics2DComponents, BodiesCopyTheirPoseWithTheRotationCopiedOffsetOrInverted) {
    struct Case {
        const char* name;
        bool copyRotation, invert;
        float startAngle; // radians
        float zAfterSpin; // degrees, after the body turned by +0.5 rad
    } cases[] = {
        {"copied", true, false, 1.5707963f, 90.0f + 28.647890f},
        {"offset", false, false, 0.0f, 90.0f + 28.647890f},
        {"inverted", false, true, 0.0f, 90.0f - 28.647890f},
    };
    auto world = MakeWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto go = engine::GameObject::Create(c.name);
        go->transform()->SetPosition({1, 2, 3});
        go->transform()->SetEulerAngles({0, 0, 90});
        go->SetActive(false);
        auto b = go->AddComponent<B2DBody>();
        b->type = B2_KINEMATIC_BODY;
        b->CopyRotation = c.copyRotation;
        b->InvertRotation = c.invert;
        b->ZeroZ = true;
        go->SetActive(true);
        b->Start();
        EXPECT_NEAR(Box2DApi::GetAngle(b->body), c.startAngle, 1e-5f);
        Box2DApi::SetTransform(b->body, {4, 5}, c.startAngle + 0.5f);
        b->FixedUpdate();
        const engine::Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.x, 4.0f, 1e-5f);
        EXPECT_NEAR(p.y, 5.0f, 1e-5f);
        EXPECT_EQ(p.z, 0.0f);
        float z = go->transform()->eulerAngles().z;
        float expected = c.copyRotation ? (c.startAngle + 0.5f) * 57.29578f : c.zAfterSpin;
        float diff = std::fmod(z - expected + 720.0f, 360.0f);
        EXPECT_TRUE(diff < 0.01f || diff > 359.99f) << z << " vs " << expected;
    }
}

// The box a fixture's bounds describe, as (half width, half height).
engine::Vector2 HalfSize(B2Handle fixture) {
    B2Vec2 lo{}, hi{};
    Box2DApi::GetAABB(fixture, 0, &lo, &hi);
    return {(hi.x - lo.x) / 2, (hi.y - lo.y) / 2};
}

TEST_F(Physics2DComponents, ShapeSizesFollowTheObjectsScale) {
    auto world = MakeWorld();
    auto go = engine::GameObject::Create("shapes");
    go->transform()->SetLocalScale({2, 3, 1});
    go->SetActive(false);
    go->AddComponent<B2DBody>();
    auto box = go->AddComponent<B2DBoxShape>();
    auto circle = go->AddComponent<B2DCircleShape>();
    go->SetActive(true);
    box->Start();
    circle->Start();
    // A box of width and height 1 on scale (2, 3) is 4 by 6; a circle takes the largest scale.
    const float slop = 0.011f; // Box2D's skin around polygons
    EXPECT_NEAR(HalfSize(box->fixture).x, 2.0f, slop);
    EXPECT_NEAR(HalfSize(box->fixture).y, 3.0f, slop);
    EXPECT_NEAR(HalfSize(circle->fixture).x, 1.5f, 1e-4f);
    // Changed and made again: the old fixture goes.
    box->width = 0.5f;
    box->Recrate();
    EXPECT_EQ(Box2DApi::GetFixtureCount(go->GetComponent<B2DBody>()->body), 2);
    EXPECT_NEAR(HalfSize(box->fixture).x, 1.0f, slop);
}

TEST_F(Physics2DComponents, MeshTrianglesGoCounterClockwiseAndDegenerateOnesMakeNoFixture) {
    auto world = MakeWorld();
    auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 4, 0}, {5, 5, 0}, {5.001f, 5, 0}});
    // Clockwise, counter-clockwise, three in a line, two welded points.
    mesh->SetTriangles({0, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 0});
    auto go = engine::GameObject::Create("mesh");
    go->SetActive(false);
    go->AddComponent<B2DBody>();
    auto shape = go->AddComponent<B2DMeshShape>();
    shape->CollisonMesh = mesh;
    go->SetActive(true);
    shape->Start();
    ASSERT_EQ(shape->fixtures.size(), 4u);
    EXPECT_NE(shape->fixtures[0], nullptr);
    EXPECT_NE(shape->fixtures[1], nullptr);
    EXPECT_EQ(shape->fixtures[2], nullptr);
    EXPECT_EQ(shape->fixtures[3], nullptr);
    EXPECT_EQ(shape->fixture, shape->fixtures[1]);
    EXPECT_EQ(Box2DApi::GetFixtureCount(go->GetComponent<B2DBody>()->body), 2);
    EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused"), 0) << "a bad triangle reached the library";
    // The clockwise triangle holds the same points as the counter-clockwise one.
    EXPECT_TRUE(Box2DApi::TestPoint(shape->fixtures[0], {0.2f, 0.2f}));
    EXPECT_FALSE(Box2DApi::TestPoint(shape->fixtures[0], {0.8f, 0.8f}));
}

TEST_F(Physics2DComponents, MissingPartnersLogAndMakeNothing) {
    auto world = MakeWorld();
    auto go = engine::GameObject::Create("lonely");
    auto shape = go->AddComponent<B2DCircleShape>();
    shape->Start();
    EXPECT_EQ(shape->fixture, nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "B2DShape 'lonely': no B2DBody"), 1);
    auto bare = engine::GameObject::Create("bare");
    bare->AddComponent<B2DBody>();
    auto bounds = bare->AddComponent<B2DAABBShape>();
    bounds->Start();
    EXPECT_EQ(bounds->fixture, nullptr);
    EXPECT_EQ(CountLogs(engine::LogType::Error, "no renderer"), 1);
    auto noMesh = bare->AddComponent<B2DMeshShape>();
    noMesh->Start();
    EXPECT_EQ(noMesh->fixture, nullptr);
    noMesh->SetFilterData(1, 1, 0);
}

// A listener noting every begin contact it hears.
struct Heard {
    int32_t self, other;
    B2Handle thisBody;
};
struct NotingListener : B2DCollisionListener {
    std::vector<Heard>* log = nullptr;
    void OnCollisionBegin(int32_t thisIndex, int32_t otherIndex, B2DCollisionData& data) override {
        log->push_back({thisIndex, otherIndex, data.thisBody});
        EXPECT_GE(data.Manifold.pointCount, 1);
        EXPECT_EQ(data.ManifoldPoints.size(), static_cast<size_t>(data.Manifold.pointCount));
    }
};
// Fixture A's body of each begun contact, seen beside the manager.
struct FixtureASpy {
    std::vector<B2Handle> bodies;
    void Begin(B2Handle c) {
        for (; c; c = Box2DApi::ContactGetNext(c)) bodies.push_back(Box2DApi::GetBody(Box2DApi::ContactGetFixtureA(c)));
    }
};

TEST_F(Physics2DComponents, BeginContactsReachListenersByUserValueOncePerTouching) {
    struct Case {
        const char* name;
        int32_t ground, box;
        bool listenGround, listenBox;
        int expectedCalls;
    } cases[] = {
        {"equal values are silent", 7, 7, true, true, 0},
        {"both default values are silent", 0, 0, true, true, 0},
        {"both listen, fixture A first", 201, 101, true, true, 2},
        {"only the box listens", 201, 101, false, true, 1},
        {"nobody listens", 201, 101, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = MakeWorld(true);
        std::vector<Heard> heard;
        NotingListener groundListener, boxListener;
        groundListener.log = boxListener.log = &heard;
        if (c.listenGround) B2DCollisionManager::AddOnCollisionListener(c.ground, &groundListener);
        if (c.listenBox) B2DCollisionManager::AddOnCollisionListener(c.box, &boxListener);
        FixtureASpy spy;
        Box2DApi::OnContactBegin().Add({&spy, &FixtureASpy::Begin});
        auto ground = MakeBody("ground", 0, 0, B2_STATIC_BODY, c.ground, 5.0f);
        auto box = MakeBody("box", 0, 6, B2_DYNAMIC_BODY, c.box);
        // Falling, landing and resting for two seconds: one begin contact only.
        for (int i = 0; i < 120; ++i) world->FixedUpdate();
        ASSERT_EQ(spy.bodies.size(), 1u);
        ASSERT_EQ(static_cast<int>(heard.size()), c.expectedCalls);
        if (c.expectedCalls == 2) {
            const bool groundIsA = spy.bodies[0] == ground->body;
            EXPECT_EQ(heard[0].thisBody, spy.bodies[0]);
            EXPECT_EQ(heard[0].self, groundIsA ? c.ground : c.box);
            EXPECT_EQ(heard[1].self, groundIsA ? c.box : c.ground);
            EXPECT_EQ(heard[0].other, heard[1].self);
        }
        if (c.expectedCalls == 1) {
            EXPECT_EQ(heard[0].thisBody, box->body);
        }
        Box2DApi::OnContactBegin().Remove({&spy, &FixtureASpy::Begin});
        engine::Object::DestroyImmediate(ground->gameObject());
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

// A listener keeping a copy of every begin contact's data it hears.
struct KeepingListener : B2DCollisionListener {
    std::vector<B2DCollisionData> heard;
    void OnCollisionBegin(int32_t, int32_t, B2DCollisionData& data) override { heard.push_back(data); }
};

TEST_F(Physics2DComponents, ABeginContactCarriesTheSpeedsPointAndNormalOfTheMomentItBegan) {
    // The listeners hear of a contact once the step is over, when the solver has stopped a body
    // that struck: what they get is the contact as it began, inside that step. A box comes down
    // onto a floor whose top is at y = 0; `start` is its centre, `velocity` its speed then.
    struct Case {
        const char* name;
        B2Vec2 start, velocity;
        bool stopsInTheStep;
    } cases[] = {
        {"dropped at 2", {0.0f, 1.5f}, {0.0f, -2.0f}, true},
        {"dropped at 8", {0.0f, 1.5f}, {0.0f, -8.0f}, true},
        {"dropped at 24", {0.0f, 3.0f}, {0.0f, -24.0f}, true},
        {"a glancing slide", {-3.0f, 0.6f}, {10.0f, -1.0f}, false},
        {"resting from the start", {2.0f, 0.5f}, {0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = MakeWorld(true);
        KeepingListener listener;
        B2DCollisionManager::AddOnCollisionListener(101, &listener);
        FixtureASpy spy;
        Box2DApi::OnContactBegin().Add({&spy, &FixtureASpy::Begin});
        auto floor = MakeBody("floor", 0.0f, -50.0f, B2_STATIC_BODY, 201, 50.0f);
        auto go = engine::GameObject::Create("box");
        go->transform()->SetPosition({c.start.x, c.start.y, 0.0f});
        go->SetActive(false);
        auto box = go->AddComponent<B2DBody>();
        box->type = B2_DYNAMIC_BODY;
        box->UserData = 101;
        box->LinearVelocity = {c.velocity.x, c.velocity.y};
        auto shape = go->AddComponent<B2DBoxShape>();
        shape->width = shape->height = 0.5f;
        go->SetActive(true);
        box->Start();
        go->GetComponent<B2DShape>()->Start();

        B2Vec2 before{}, at{}, after{};
        for (int i = 0; i < 120; ++i) {
            const size_t heard = listener.heard.size();
            B2Vec2 v{}, p{};
            Box2DApi::GetLinearVelocity(box->body, &v);
            Box2DApi::GetPosition(box->body, &p);
            world->FixedUpdate();
            if (heard == 0 && listener.heard.size() == 1) {
                before = v;
                at = p;
                Box2DApi::GetLinearVelocity(box->body, &after);
            }
        }
        ASSERT_EQ(listener.heard.size(), 1u) << "one begin contact, however long it stays";
        ASSERT_EQ(spy.bodies.size(), 1u);
        const B2DCollisionData& d = listener.heard[0];
        EXPECT_EQ(d.thisBody, box->body);
        EXPECT_EQ(d.otherBody, floor->body);
        // The box's speed as it struck: the one it had going into the step, not what the step left.
        EXPECT_FLOAT_EQ(d.thisVelocity.x, before.x);
        EXPECT_FLOAT_EQ(d.thisVelocity.y, before.y);
        EXPECT_EQ(d.otherVelocity.x, 0.0f);
        EXPECT_EQ(d.otherVelocity.y, 0.0f);
        if (c.stopsInTheStep) {
            EXPECT_LT(before.y, c.velocity.y + 0.01f) << "it came down at least as fast as it started";
            EXPECT_LT(std::fabs(after.y), 0.1f * std::fabs(before.y)) << "and the step stopped it";
        }
        const bool floorIsA = spy.bodies[0] == floor->body;
        const B2ContactBeginData& b = d.Begin;
        EXPECT_FLOAT_EQ(floorIsA ? b.velocityB.y : b.velocityA.y, before.y);
        // Closing along the floor's normal at the box's own downward speed; sliding does not count.
        EXPECT_NEAR(b.normalSpeed, -before.y, 1e-4f);
        EXPECT_NEAR(std::hypot(b.relativeVelocity.x, b.relativeVelocity.y), std::hypot(before.x, before.y), 1e-4f);
        EXPECT_NEAR(b.normal.x, 0.0f, 1e-5f);
        EXPECT_NEAR(b.normal.y, floorIsA ? 1.0f : -1.0f, 1e-5f) << "from body A towards body B";
        // Where the flat box met the floor then: under its centre of that moment, at the floor's top
        // (less half of what it sank in during the step).
        ASSERT_EQ(b.pointCount, 2);
        EXPECT_NEAR(b.point.x, at.x, 1e-3f);
        EXPECT_GT(b.point.y, -0.25f);
        EXPECT_LT(b.point.y, 0.02f);
        // The manifold parts read as of that moment too.
        EXPECT_EQ(d.Manifold.pointCount, 2);
        EXPECT_NEAR(0.5f * (d.WorldManifold.pointA.x + d.WorldManifold.pointB.x), b.point.x, 1e-5f);
        EXPECT_NEAR(0.5f * (d.WorldManifold.pointA.y + d.WorldManifold.pointB.y), b.point.y, 1e-5f);
        EXPECT_FLOAT_EQ(d.WorldManifold.normal.y, b.normal.y);
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused"), 0);

        Box2DApi::OnContactBegin().Remove({&spy, &FixtureASpy::Begin});
        B2DCollisionManager::RemoveOnCollisionListener(101, &listener);
        engine::Object::DestroyImmediate(go);
        engine::Object::DestroyImmediate(floor->gameObject());
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

// Three boxes landing in one step: a listener that destroys boxes as it hears of them.
struct DestroyingListener : B2DCollisionListener {
    std::vector<engine::Ref<B2DBody>> boxes;
    std::vector<B2Handle> heard;
    bool everyOther = false;
    void OnCollisionBegin(int32_t, int32_t, B2DCollisionData& data) override {
        heard.push_back(data.thisBody);
        for (auto& box : boxes) {
            if (!box || (box->body == data.thisBody) == everyOther) continue;
            engine::Object::DestroyImmediate(box->gameObject());
            box = nullptr;
        }
    }
};

TEST_F(Physics2DComponents, AListenerMayDestroyBodiesAndTheOtherContactsOfTheStepStillArrive) {
    const struct {
        const char* name;
        bool everyOther;
        size_t heard;
    } cases[] = {
        {"each box destroys itself: the walk goes on from a contact that ended", false, 3},
        {"the first destroys the others: their contacts, ended, are left out", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = MakeWorld(true);
        DestroyingListener listener;
        listener.everyOther = c.everyOther;
        B2DCollisionManager::AddOnCollisionListener(101, &listener);
        auto floor = MakeBody("floor", 0.0f, -50.0f, B2_STATIC_BODY, 201, 50.0f);
        for (float x : {-3.0f, 0.0f, 3.0f}) listener.boxes.push_back(MakeBody("box", x, 2.0f, B2_DYNAMIC_BODY, 101));
        for (int i = 0; i < 120; ++i) world->FixedUpdate();
        ASSERT_EQ(listener.heard.size(), c.heard);
        int left = 0;
        for (auto& box : listener.boxes)
            if (box) {
                EXPECT_EQ(box->body, listener.heard[0]) << "only the first one heard is left";
                ++left;
            }
        EXPECT_EQ(left, c.everyOther ? 1 : 0);
        EXPECT_EQ(Box2DApi::GetBodyCount(world->World()), 1 + left);
        EXPECT_EQ(CountLogs(engine::LogType::Warning, "refused"), 0);
        // The world steps on.
        auto next = MakeBody("next", 0.0f, 2.0f, B2_DYNAMIC_BODY, 0);
        for (int i = 0; i < 10; ++i) world->FixedUpdate();
        B2Vec2 p{};
        Box2DApi::GetPosition(next->body, &p);
        EXPECT_LT(p.y, 2.0f);
        B2DCollisionManager::RemoveOnCollisionListener(101, &listener);
        for (auto& box : listener.boxes)
            if (box) engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(next->gameObject());
        engine::Object::DestroyImmediate(floor->gameObject());
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

TEST_F(Physics2DComponents, TheFilterTakesCategoryAndMaskOnlyAndIsSubscribedOnce) {
    struct Case {
        const char* name;
        int32_t catA, maskA, groupA, catB, maskB, groupB;
        bool collide;
    } cases[] = {
        {"category in each other's mask", 1, 0xFFFF, 0, 1, 0xFFFF, 0, true},
        {"one category outside the other's mask", 2, 0xFFFF, 0, 1, 0x1, 0, false},
        {"a shared positive group does not force a collision", 2, 0x2, 3, 4, 0x4, 3, false},
        {"a shared negative group does not prevent one", 1, 0xFFFF, -3, 1, 0xFFFF, -3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto world = MakeWorld(true);
        auto ground = MakeBody("ground", 0, 0, B2_STATIC_BODY, 201, 5.0f);
        auto box = MakeBody("box", 0, 6, B2_DYNAMIC_BODY, 101);
        auto gs = ground->GetComponent<B2DShape>();
        auto bs = box->GetComponent<B2DShape>();
        gs->SetFilterData(c.catA, c.maskA, c.groupA);
        bs->SetFilterData(c.catB, c.maskB, c.groupB);
        for (int i = 0; i < 120; ++i) world->FixedUpdate();
        B2Vec2 p{};
        Box2DApi::GetPosition(box->body, &p);
        EXPECT_EQ(p.y > 5.0f, c.collide) << p.y;
        engine::Object::DestroyImmediate(ground->gameObject());
        engine::Object::DestroyImmediate(box->gameObject());
        engine::Object::DestroyImmediate(world->gameObject());
    }
    // Four worlds with the manager on, one filter subscription and no begin subscription left.
    EXPECT_EQ(Box2DApi::OnContactFilter().Count(), 1u);
    EXPECT_EQ(Box2DApi::OnContactBegin().Count(), 0u);
}

TEST_F(Physics2DComponents, TheFirstListenerForAValueStaysAndAWorldStartsAFreshMap) {
    auto world = MakeWorld(true);
    std::vector<Heard> heard;
    NotingListener first, second;
    first.log = second.log = &heard;
    B2DCollisionManager::AddOnCollisionListener(101, &first);
    B2DCollisionManager::AddOnCollisionListener(101, &second);
    EXPECT_EQ(B2DCollisionManager::ListenerFor(101), &first);
    B2DCollisionManager::RemoveOnCollisionListener(101, &second);
    EXPECT_EQ(B2DCollisionManager::ListenerFor(101), &first);
    B2DCollisionManager::RemoveOnCollisionListener(101, &first);
    EXPECT_EQ(B2DCollisionManager::ListenerFor(101), nullptr);
    B2DCollisionManager::AddOnCollisionListener(101, &first);
    auto next = MakeWorld(true);
    EXPECT_EQ(B2DCollisionManager::ListenerFor(101), nullptr);
}

} // namespace
} // namespace GamesKit
