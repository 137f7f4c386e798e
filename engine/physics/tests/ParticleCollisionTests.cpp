// Particles against the physics world, in 3-D and 2-D: a hit names the collider, lies on its
// surface and faces the particle; layers left out of the mask and triggers are flown through;
// both objects hear it. Particles falling onto a floor (a plane, a box, a flat box) hit it a few
// times and then lie on it.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

// Fires single particles at walls and drops them onto floors, then compares what both objects
// heard with where the particle went. Both tests run through a table: each case builds its own
// obstacle and system, emits one particle by hand, advances in frames of 0.05 s and destroys its
// objects again. ParticleHits sits on the system's object to note the messages, and in the wall
// test on the wall too. Settings are made before the particle is emitted, so it flies under them
// from its first step.
class ParticleWorldTest : public PhysicsFixture {};

// Notes the name of the other object at each message. Where system is set it also asks for the
// details of the hits with that object; on the wall it stays null and only names are kept. The raw
// pointer is to a component of the same object, so the two go together.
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

// Compares axis by axis, so each coordinate must be closer than the tolerance on its own.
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
        // The unit box at y = 5 has its lower face at 4.5. Size is a diameter: 0.4 gives a radius
        // of 0.2 and a centre at 4.5 - 0.2 = 4.3. Cases without a hit leave this at 0 and do not
        // read it.
        float restY; // the particle's centre after the hit
        float speed; // up, from just below the wall
    };
    const Case cases[] = {
        {"a point particle on the wall's face", false, 0.0f, 0, false, true, 4.5f, 10},
        {"a round particle touching it with its rim", false, 0.4f, 0, false, true, 4.3f, 10},
        {"a particle whose one step starts below the wall and ends above it", false, 0.4f, 0, false, true, 4.3f, 250},
        {"a layer the mask leaves out", false, 0.0f, 8, false, false, 0, 10},
        {"a trigger", false, 0.0f, 0, true, false, 0, 10},
        {"a point particle on a flat wall", true, 0.0f, 0, false, true, 4.5f, 10},
        {"a round particle on a flat wall", true, 0.4f, 0, false, true, 4.3f, 10},
        {"a step through a flat wall", true, 0.4f, 0, false, true, 4.3f, 250},
        {"a flat trigger", true, 0.0f, 0, true, false, 0, 10},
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
        // Every layer but 8, so a wall on layer 0 is hit and the one on layer 8 is not.
        col.collidesWith = ~(1 << 8);
        col.bounce = 0.5f;
        col.sendCollisionMessages = true;
        ParticleSystem::EmitParams shot;
        // Off the wall's middle in x, so the hit point must come from the particle's path and not
        // from the wall's centre.
        shot.position = Vector3(0.25f, 0.2f, 0); // meets the face mid-step
        shot.velocity = Vector3(0, c.speed, 0);
        ps->Emit(shot, 1);
        // At speed 10 a frame covers 0.5: the centre is at 4.2 after eight and would be at 4.7
        // after nine, so the face is met in the ninth. Unhindered, fifteen frames reach 7.7, above
        // the wall's top at 5.5. At speed 250 one frame covers 12.5 and leaps over the whole wall,
        // so only a test along the path finds it.
        Frames(c.speed > 10 ? 1 : 15, 0.05);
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
            // The event keeps the speed before the bounce, while the particle already has the one
            // after it: 10 up becomes 5 down.
            EXPECT_TRUE(Near(e.velocity, {0, c.speed, 0}));
            EXPECT_TRUE(Near(p.velocity, {0, -c.speed / 2, 0})) << "bounced back at half the speed";
            // Where it was put back, then flown back for the frames after the hit.
            EXPECT_LT(p.position.y, c.restY);
        }
        // The next case puts its wall in the same place, so this one must be gone first.
        Object::DestroyImmediate(go);
        Object::DestroyImmediate(wall->gameObject());
    }
}

TEST_F(ParticleWorldTest, ParticlesFallingOntoAFloorHitItAFewTimesAndThenLieOnIt) {
    enum class Floor { Plane, Box, FlatBox };
    struct Case {
        const char* what;
        Floor floor;
        float bounce;
        // An upper bound, as the number of small last hops depends on how they fall into the
        // frames.
        int mostHits;
    };
    const Case cases[] = {
        {"a plane, no bounce", Floor::Plane, 0.0f, 1},      {"a plane, half a bounce", Floor::Plane, 0.5f, 6},
        {"a box, no bounce", Floor::Box, 0.0f, 1},          {"a box, half a bounce", Floor::Box, 0.5f, 6},
        {"a flat box, no bounce", Floor::FlatBox, 0.0f, 1}, {"a flat box, half a bounce", Floor::FlatBox, 0.5f, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The floor's top at y = 0, wide enough to slide on.
        Ref<GameObject> floor;
        // A bare object without a collider: its transform, given to SetPlane below, is the whole
        // floor.
        if (c.floor == Floor::Plane) {
            floor = GameObject::Create("Floor");
        } else if (c.floor == Floor::Box) {
            auto box = Make<BoxCollider>("Floor", {0, -0.5f, 0});
            box->SetSize({40, 1, 40});
            floor = box->gameObject();
        } else {
            auto box = Make<BoxCollider2D>("Floor", {0, -0.5f, 0});
            box->SetSize({40, 1});
            floor = box->gameObject();
        }
        auto go = GameObject::Create("Drops");
        auto ps = go->AddComponent<ParticleSystem>();
        auto hits = go->AddComponent<ParticleHits>();
        ps->main().playOnAwake = false;
        ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
        ps->main().startSize = 0.2f;
        ps->main().startLifetime = 10.0f;
        ps->main().gravityModifier = 1.0f;
        auto& col = ps->collision();
        col.enabled = true;
        col.type = c.floor == Floor::Plane ? ParticleSystemCollisionType::Planes : ParticleSystemCollisionType::World;
        col.mode = c.floor == Floor::FlatBox ? ParticleSystemCollisionMode::Collision2D
                                             : ParticleSystemCollisionMode::Collision3D;
        col.SetPlane(0, floor->transform());
        col.bounce = c.bounce;
        // Being hit in every frame while lying there would use up the particle's life, so the
        // checks that it is alive guard against that too.
        col.lifetimeLoss = 0.05f; // twenty hits end it
        col.sendCollisionMessages = true;
        ParticleSystem::EmitParams drop;
        drop.position = Vector3(0, 1, 0);
        drop.velocity = Vector3(1, 0, 0);
        ps->Emit(drop, 1);
        // Two seconds. The fall from 1 to 0.1 takes about 0.43 s; with half a bounce the hops last
        // about 0.43, 0.21, 0.11 and 0.05 s, halving each time, so all is still after about 1.3 s.
        Frames(40, 0.05);
        const size_t settled = hits->heard.size();
        EXPECT_GE(settled, 1u);
        EXPECT_LE(settled, static_cast<size_t>(c.mostHits));
        // A second more: lying on the floor by its radius, sliding on, not hit again.
        for (int i = 0; i < 20; ++i) {
            Frames(1, 0.05);
            ASSERT_EQ(ps->particleCount(), 1) << "alive, frame " << i;
            const auto& p = ps->particles()[0];
            EXPECT_NEAR(p.position.y, 0.1f, 0.03f) << "frame " << i;
            // Neither the bounce nor the rest on the floor may slow the slide. Over all sixty
            // frames it covers 3 units, well within the 20 the boxes reach to each side.
            EXPECT_NEAR(p.velocity.x, 1.0f, 1e-3f) << "frame " << i;
        }
        EXPECT_EQ(hits->heard.size(), settled) << "hit again while lying on the floor";
        Object::DestroyImmediate(go);
        Object::DestroyImmediate(floor);
    }
}
