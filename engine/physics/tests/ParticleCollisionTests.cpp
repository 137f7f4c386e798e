// Particles against the physics world, in 3-D and 2-D: a hit names the collider, lies on its
// surface and faces the particle; layers left out of the mask and triggers are flown through;
// both objects hear it.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class ParticleWorldTest : public PhysicsFixture {};

class ParticleHits : public Component, public ParticleCollisionReceiver {
public:
    ParticleSystem* system = nullptr; // set on the system's own object
    std::vector<std::string> heard;
    std::vector<ParticleCollisionEvent> events;
    void OnParticleCollision(GameObject& other) override {
        heard.push_back(other.name());
        if (system) system->GetCollisionEvents(&other, events);
    }
};

bool Near(const Vector3& a, const Vector3& b, float within = 1e-3f) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vector3(within)));
}

} // namespace

TEST_F(ParticleWorldTest, ParticlesHitTheCollidersInTheirWayAndTellBothSides) {
    struct Case {
        const char* what;
        bool flat; // the 2-D world
        float size;
        int wallLayer;
        bool trigger;
        bool hits;
        float restY; // the particle's centre after the hit
    };
    const Case cases[] = {
        {"a point particle on the wall's face", false, 0.0f, 0, false, true, 4.5f},
        {"a round particle touching it with its rim", false, 0.4f, 0, false, true, 4.3f},
        {"a layer the mask leaves out", false, 0.0f, 8, false, false, 0},
        {"a trigger", false, 0.0f, 0, true, false, 0},
        {"a point particle on a flat wall", true, 0.0f, 0, false, true, 4.5f},
        {"a round particle on a flat wall", true, 0.4f, 0, false, true, 4.3f},
        {"a flat trigger", true, 0.0f, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<GameObject> wallObject;
        Ref<Component> wall;
        if (c.flat) {
            auto box = Make<BoxCollider2D>("Wall", {0, 5, 0});
            box->SetIsTrigger(c.trigger);
            wall = box;
        } else {
            auto box = Make<BoxCollider>("Wall", {0, 5, 0});
            box->SetIsTrigger(c.trigger);
            wall = box;
        }
        wall->gameObject()->SetLayer(c.wallLayer);
        auto wallHits = wall->gameObject()->AddComponent<ParticleHits>();
        auto go = GameObject::Create("Spray");
        auto ps = go->AddComponent<ParticleSystem>();
        auto hits = go->AddComponent<ParticleHits>();
        hits->system = ps.get();
        ps->main().playOnAwake = false;
        ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
        ps->main().startSize = c.size;
        auto& col = ps->collision();
        col.enabled = true;
        col.type = ParticleSystemCollisionType::World;
        col.mode = c.flat ? ParticleSystemCollisionMode::Collision2D : ParticleSystemCollisionMode::Collision3D;
        col.collidesWith = ~(1 << 8);
        col.bounce = 0.5f;
        col.sendCollisionMessages = true;
        ParticleSystem::EmitParams shot;
        shot.position = Vector3(0.25f, 0.2f, 0); // meets the face mid-step
        shot.velocity = Vector3(0, 10, 0);
        ps->Emit(shot, 1);
        Frames(15, 0.05);
        ASSERT_EQ(ps->particleCount(), 1);
        const auto& p = ps->particles()[0];
        if (!c.hits) {
            EXPECT_TRUE(hits->heard.empty());
            EXPECT_TRUE(wallHits->heard.empty());
            EXPECT_GT(p.position.y, 5.5f) << "flew through";
        } else {
            EXPECT_EQ(hits->heard, std::vector<std::string>{"Wall"});
            EXPECT_EQ(wallHits->heard, std::vector<std::string>{"Spray"});
            ASSERT_EQ(hits->events.size(), 1u);
            const ParticleCollisionEvent& e = hits->events[0];
            EXPECT_EQ(e.colliderComponent.get(), wall.get());
            // The flat world keeps a skin of a hundredth of a unit around its boxes.
            EXPECT_TRUE(Near(e.intersection, {0.25f, 4.5f, 0}, c.flat ? 0.011f : 1e-3f)) << e.intersection.y;
            EXPECT_TRUE(Near(e.normal, {0, -1, 0}));
            EXPECT_TRUE(Near(e.velocity, {0, 10, 0}));
            EXPECT_TRUE(Near(p.velocity, {0, -5, 0})) << "bounced back at half the speed";
            // Where it was put back, then flown back for the frames after the hit.
            EXPECT_LT(p.position.y, c.restY);
        }
        Object::DestroyImmediate(go);
        Object::DestroyImmediate(wall->gameObject());
    }
}
