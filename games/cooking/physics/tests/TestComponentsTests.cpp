// The physics toolkit's developer components: a still finger pulls with a zero impulse and a held
// touch is kept until its release, liquid taken shrinks the object to nothing, the soft body eases
// back to rest.
#include "games/cooking/physics/TestComponents.h"

#include "games/kit/physics2d/tests/Physics2DFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <gtest/gtest.h>

#include <memory>

namespace Brasko {
namespace {

using Components = GamesKit::testing::Physics2DFixture;

TEST_F(Components, ForceToMouseHoldsOnePressedTouchUntilItsRelease) {
    EXPECT_EQ(ForceToMouse::PullImpulse({2, 3, 5}, {2, 3, 10}), engine::Vector2(0, 0));
    EXPECT_EQ(ForceToMouse::PullImpulse({2, 3, 0}, {5, -1, 10}), engine::Vector2(3, -4));

    auto go = engine::GameObject::Create("pull");
    auto pull = go->AddComponent<ForceToMouse>();
    auto held = std::make_shared<GamesKit::Zuduze::STTouch>();
    auto other = std::make_shared<GamesKit::Zuduze::STTouch>();
    held->State = GamesKit::Zuduze::STTouchState::Hold;
    other->State = GamesKit::Zuduze::STTouchState::Press;
    other->Used = true;
    struct Step {
        GamesKit::Zuduze::STTouchState held, other;
        bool holdsOther;
    } steps[] = {
        {GamesKit::Zuduze::STTouchState::Hold, GamesKit::Zuduze::STTouchState::Press,
         true}, // a used press is taken too
        {GamesKit::Zuduze::STTouchState::Press, GamesKit::Zuduze::STTouchState::Hold, true}, // one at a time
        {GamesKit::Zuduze::STTouchState::Press, GamesKit::Zuduze::STTouchState::Release, false},
    };
    for (const Step& s : steps) {
        held->State = s.held;
        other->State = s.other;
        pull->OnTouch({held, other});
        EXPECT_EQ(pull->touch == other, s.holdsOther);
    }
}

TEST_F(Components, LiquidTakenShrinksTheFoodAndTheSoftBodyEasesToRest) {
    auto go = engine::GameObject::Create("food");
    auto food = go->AddComponent<FoodGameObjectTest>();
    food->LiquidAmount = 3.0f;
    food->Start();
    EXPECT_FLOAT_EQ(food->Liquidify(1.0f), 1.0f);
    EXPECT_NEAR(go->transform()->localScale().x, 2.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(food->Liquidify(5.0f), 2.0f);
    EXPECT_FLOAT_EQ(food->LiquidAmount, 0.0f);
    EXPECT_EQ(go->transform()->localScale(), engine::Vector3(0.0f));
    EXPECT_FLOAT_EQ(food->Liquidify(5.0f), 0.0f);

    auto soft = go->AddComponent<SoftBody>();
    soft->strengthTarget = 1.0f;
    soft->strength = 0.5f;
    float last = 1.0f;
    for (int i = 0; i < 30; ++i) {
        soft->Ease(1.0f / 60.0f);
        EXPECT_LE(soft->strengthTarget, last);
        last = soft->strengthTarget;
    }
    EXPECT_LT(soft->strength, 0.05f);
    soft->Ease(1.0f); // a long frame lands at rest at once
    EXPECT_EQ(soft->strength, 0.0f);
}

TEST_F(Components, TheParticleTestsPrepareTheirDefinitionsAndEmitNothing) {
    auto go = engine::GameObject::Create("particles");
    go->transform()->SetPosition({1, 2, 3});

    // The pourer: the pour time counts down by dt x strength; a weak pour never starts one.
    auto pourer = go->AddComponent<LiquidPourer>();
    const struct {
        float strength, dt, pourTimeAfter;
        int prepared;
    } pours[] = {
        {1.0f, 0.1f, 0.5f, 1}, // below zero at once: the next pour is due in PourFrequency
        {1.0f, 0.2f, 0.3f, 1},
        {0.05f, 20.0f, -0.7f, 1}, // too weak to pour, however long
        {0.5f, 0.1f, 0.5f, 2},
    };
    for (const auto& p : pours) {
        pourer->Liquify(nullptr, p.strength, p.dt);
        EXPECT_NEAR(pourer->pourTime, p.pourTimeAfter, 1e-5f) << p.strength << " " << p.dt;
        EXPECT_EQ(pourer->poursPrepared, p.prepared);
    }
    EXPECT_EQ(pourer->lastPour.flags, uint32_t(NativeBox2D::elasticParticle));
    EXPECT_EQ(pourer->lastPour.position.x, 1.0f);
    EXPECT_EQ(pourer->lastPour.position.y, 2.0f);

    // The emitter: its flags at the object's (x, z), and at most seven (x, z) points of its mesh.
    auto mesh = engine::MakeRef<engine::Mesh>();
    std::vector<engine::Vector3> vertices;
    for (int i = 0; i < 9; ++i) vertices.push_back({float(i), 5.0f, float(-i)});
    mesh->SetVertices(vertices);
    auto emitter = go->AddComponent<TestParticleEmitter>();
    emitter->ParticleType = NativeBox2D::powderParticle;
    emitter->ParticleGroupType = NativeBox2D::rigidParticleGroup;
    emitter->Mesh = mesh;
    emitter->Start();
    EXPECT_EQ(emitter->groupDef.flags, 64u);
    EXPECT_EQ(emitter->groupDef.groupFlags, 2u);
    EXPECT_EQ(emitter->groupDef.position.x, 1.0f);
    EXPECT_EQ(emitter->groupDef.position.y, 3.0f);
    ASSERT_EQ(emitter->shapePoints.size(), TestParticleEmitter::kMaxShapePoints);
    EXPECT_EQ(emitter->shapePoints[6], engine::Vector2(6, -6));
    emitter->group = reinterpret_cast<B2Handle>(1);
    emitter->Start();
    EXPECT_TRUE(emitter->shapePoints.empty()) << "a group already made takes no shape";
    emitter->Mesh = nullptr;
    emitter->group = nullptr;
    emitter->Start();
    EXPECT_TRUE(emitter->shapePoints.empty()) << "no mesh, no shape";

    // The soft mesh: an elastic, barrier, static-pressure solid group; its vertices written back.
    auto softGo = engine::GameObject::Create("soft");
    softGo->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
    auto soft = softGo->AddComponent<SoftMesh>();
    soft->Start();
    EXPECT_EQ(soft->groupDef.flags, 3088u);
    EXPECT_EQ(soft->groupDef.groupFlags, uint32_t(NativeBox2D::solidParticleGroup));
    EXPECT_FLOAT_EQ(soft->groupDef.strength, 2.0f);
    EXPECT_FLOAT_EQ(soft->groupDef.stride, 0.1f);
    ASSERT_EQ(soft->vertices.size(), 9u);
    soft->vertices[0] = {7, 7, 7};
    soft->Update();
    EXPECT_EQ(soft->mesh->vertices()[0], engine::Vector3(7, 7, 7)) << "into the object's own mesh";
}

} // namespace
} // namespace Brasko
