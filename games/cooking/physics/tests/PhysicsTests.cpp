// The kitchen's physics through its own names: the records at their fixed sizes and defaults, the
// world's step of 1/FPS at every engine fixed step, the kitchen's contact filter (nothing collides
// without a handler unless the tool allows food on food), contacts reaching the food listener as
// (food, wall) and never as (food, food), and the rotation and transform math.
#include "games/cooking/physics/Physics.h"
#include "games/cooking/physics/PhysicsMath.h"

#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Brasko {
namespace {

using NativeBox2D::B2D;

class KitchenPhysics : public GamesKit::testing::Physics2DFixture {
protected:
    void SetUp() override {
        Physics2DFixture::SetUp();
        RegisterPhysics();
    }
    void TearDown() override {
        SetFoodInnerCollisionSource(nullptr);
        B2D::OnContactFilter().Clear();
        Physics2DFixture::TearDown();
    }
};

TEST_F(KitchenPhysics, RecordsHaveTheirSizesAndDefaults) {
    EXPECT_EQ(sizeof(NativeBox2D::BodyDef), 52u);
    EXPECT_EQ(sizeof(NativeBox2D::ShapeDef), 28u);
    const NativeBox2D::ShapeDef s = NativeBox2D::MakeShapeDef(2.5f);
    EXPECT_EQ(s.density, 2.5f);
    EXPECT_EQ(s.restitution, 0.0f);
    EXPECT_FLOAT_EQ(s.friction, 0.2f);
    EXPECT_FALSE(s.sensor);
    EXPECT_EQ(s.catogoryBits, 1);
    EXPECT_EQ(s.maskBits, 0xFFFF);
    EXPECT_EQ(s.groupIndex, 0);
    const NativeBox2D::BodyDef b = NativeBox2D::MakeBodyDef(B2_DYNAMIC_BODY);
    EXPECT_EQ(b.type, B2_DYNAMIC_BODY);
    EXPECT_TRUE(b.allowSleep && b.awake && b.active);
    EXPECT_FALSE(b.fixedRotation || b.bullet);
    EXPECT_EQ(b.userData, 0);
    EXPECT_EQ(b.gravityScale, 1.0f);
    EXPECT_STREQ(NativeBox2D::pluginName, "NativeBox2D");
}

TEST_F(KitchenPhysics, TheWorldAdvancesOneOverFpsPerEngineStep) {
    engine::Time::SetFixedDeltaTime(0.02f);
    auto world = MakeWorld(true);
    auto piece = MakeBody("food", 0, 10, B2_DYNAMIC_BODY, food);
    for (int step = 1; step <= 3; ++step) {
        world->FixedUpdate();
        B2Vec2 v{};
        B2D::GetLinearVelocity(piece->body, &v);
        EXPECT_NEAR(v.y, -15.0f * step / 60.0f, 1e-4f) << step;
    }
}

// The food controller's handler: bodies collide when their user values differ.
struct FoodHandler {
    int calls = 0;
    bool Differ(B2Handle a, B2Handle b) {
        ++calls;
        return B2D::GetUserData(B2D::GetBody(a)) != B2D::GetUserData(B2D::GetBody(b));
    }
};

struct Heard {
    int32_t self, other;
    B2Handle thisBody, otherBody;
};
struct FoodListener : B2DCollisionListener {
    std::vector<Heard> heard;
    void OnCollisionBegin(int32_t thisIndex, int32_t otherIndex, B2DCollisionData& data) override {
        heard.push_back({thisIndex, otherIndex, data.thisBody, data.otherBody});
    }
};

TEST_F(KitchenPhysics, ContactFilterAndDispatchFollowTheKitchensRule) {
    struct Case {
        const char* what;
        bool handler, inner;
        bool foodOnFood, foodOnWall;
    } cases[] = {
        {"no handler: nothing collides", false, false, false, false},
        {"the food controller's handler: food meets walls only", true, false, false, true},
        {"a tool that allows food on food", true, true, true, true},
        {"inner collision alone lets everything through", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FoodHandler handler;
        if (c.handler) B2D::OnContactFilter().Add({&handler, &FoodHandler::Differ});
        SetFoodInnerCollisionSource(c.inner ? std::function<bool()>([] { return true; }) : nullptr);
        auto world = MakeWorld(true);
        FoodListener listener;
        B2DCollisionManager::AddOnCollisionListener(food, &listener);
        auto floor = MakeBody("wall", 0, -5, B2_STATIC_BODY, wall, 5.0f);
        auto lower = MakeBody("lower", 0, 2, B2_DYNAMIC_BODY, food);
        auto upper = MakeBody("upper", 0.2f, 3.5f, B2_DYNAMIC_BODY, food);
        for (int i = 0; i < 90; ++i) Step(world);
        EXPECT_EQ(handler.calls > 0, c.handler);
        B2Vec2 lo{}, up{};
        B2D::GetPosition(lower->body, &lo);
        B2D::GetPosition(upper->body, &up);
        EXPECT_EQ(lo.y > 0, c.foodOnWall) << lo.y;
        // Resting on the other piece, or side by side on the floor (both fall alike with no floor).
        if (c.foodOnWall) {
            EXPECT_EQ(up.y > lo.y + 0.5f, c.foodOnFood) << up.y;
        }
        // Whatever collides, the food listener hears food on wall as (1, 2) and never food on food.
        int onWall = 0;
        for (const Heard& h : listener.heard) {
            EXPECT_EQ(h.self, food);
            EXPECT_EQ(h.other, wall);
            EXPECT_EQ(h.otherBody, floor->body);
            ++onWall;
        }
        EXPECT_EQ(onWall > 0, c.foodOnWall);
        B2DCollisionManager::RemoveOnCollisionListener(food, &listener);
        B2D::OnContactFilter().Clear();
        for (auto* o : {floor.get(), lower.get(), upper.get()}) engine::Object::DestroyImmediate(o->gameObject());
        engine::Object::DestroyImmediate(world->gameObject());
    }
}

TEST_F(KitchenPhysics, CategoriesAndMasksStillComeFirst) {
    FoodHandler handler;
    B2D::OnContactFilter().Add({&handler, &FoodHandler::Differ});
    auto world = MakeWorld(true);
    auto floor = MakeBody("wall", 0, 0, B2_STATIC_BODY, wall, 5.0f);
    auto ghost = MakeBody("ghost", 0, 2, B2_DYNAMIC_BODY, food, 0.0f);
    auto shape = ghost->gameObject()->AddComponent<B2DBoxShape>();
    shape->maskBits = 0x4; // not the wall's category
    shape->Start();
    for (int i = 0; i < 60; ++i) Step(world);
    B2Vec2 p{};
    B2D::GetPosition(ghost->body, &p);
    EXPECT_LT(p.y, 0.0f) << "a masked-out pair never reaches the handler's yes";
}

TEST_F(KitchenPhysics, RotationAndTransformMath) {
    auto q = std::make_shared<b2Rot>(1.5707964f);
    b2Transform t({1, 2}, q);
    const engine::Vector2 v = b2Math::b2Mul(t, {1, 0});
    EXPECT_NEAR(v.x, 1.0f, 1e-6f);
    EXPECT_NEAR(v.y, 3.0f, 1e-6f);
    b2Rot r;
    EXPECT_EQ(r.s, 0.0f);
    EXPECT_EQ(r.c, 0.0f);
    r.Set(3.14159265f);
    EXPECT_NEAR(std::fabs(r.GetAngle()), 3.14159265f, 1e-6f);
    EXPECT_NEAR(r.GetYAxis().x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.GetXAxis().x, -1.0f, 1e-6f);
    // Two transforms over one rotation turn together.
    b2Transform other({0, 0}, q);
    t.Set({0, 0}, 0.5f);
    EXPECT_NEAR(other.q->GetAngle(), 0.5f, 1e-6f);
    // One made without a rotation takes one of its own rather than failing.
    b2Transform empty;
    empty.SetIdentity();
    ASSERT_NE(empty.q, nullptr);
    EXPECT_EQ(empty.q->c, 1.0f);
    EXPECT_EQ(b2Math::b2Mul(b2Transform{}, {2, 3}), engine::Vector2(2, 3));
}

} // namespace
} // namespace Brasko
