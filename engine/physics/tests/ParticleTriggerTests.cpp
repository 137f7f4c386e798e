// Particles through trigger colliders, 3-D and 2-D: the steps a particle is inside, outside, enters
// and leaves, its radius, killing, a collider that is off, and the module's slots.
#include "PhysicsTestSupport.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

class ParticleTriggerTest : public PhysicsFixture {};

// Notes each call as the step's number and a letter for each event with particles: I(nside),
// O(utside), E(nter), (e)X(it); and the height of the first particle that entered.
class TriggerLog : public Component, public ParticleTriggerReceiver {
public:
    ParticleSystem* system = nullptr;
    int step = 0;
    std::vector<std::string> heard;
    float enteredAt = -1;
    void OnParticleTrigger() override {
        std::string line = std::to_string(step);
        const char letters[] = {'I', 'O', 'E', 'X'};
        std::vector<ParticleSystem::Particle> list;
        for (int type = 0; type < 4; ++type)
            if (system->GetTriggerParticles(static_cast<ParticleSystemTriggerEventType>(type), list) > 0)
                line += letters[type];
        if (system->GetTriggerParticles(ParticleSystemTriggerEventType::Enter, list) > 0 && enteredAt < 0)
            enteredAt = list[0].position.y;
        heard.push_back(line);
    }
};

} // namespace

TEST_F(ParticleTriggerTest, AParticleIsInsideEntersAndLeavesAsItFliesThroughATrigger) {
    using A = ParticleSystemOverlapAction;
    constexpr A I = A::Ignore, K = A::Kill, C = A::Callback;
    struct Case {
        const char* what;
        bool flat; // a 2-D trigger
        float size;
        A inside, outside, enter, exit;
        bool off; // the collider disabled
        std::vector<std::string> heard;
        bool alive;
    };
    // The particle rises half a unit a step from 0.2 through a unit box from 4.5 to 5.5: its
    // centre is in the box after steps 9 (4.7) and 10 (5.2); with a radius of 0.5 after steps 8
    // (4.2) to 11 (5.7).
    const Case cases[] = {
        {"a point, 3-D", false, 0, C, I, C, C, false, {"9IE", "10I", "11X"}, true},
        {"a point, 2-D", true, 0, C, I, C, C, false, {"9IE", "10I", "11X"}, true},
        {"a round particle, 3-D", false, 1, I, I, C, C, false, {"8E", "12X"}, true},
        {"a round particle, 2-D", true, 1, I, I, C, C, false, {"8E", "12X"}, true},
        {"outside", false, 0, I, C, I, I, false, {"1O", "2O", "3O", "4O", "5O", "6O", "7O", "8O", "11O", "12O"}, true},
        {"killed inside", false, 0, K, I, C, I, false, {"9E"}, false},
        {"killed inside, 2-D", true, 0, K, I, I, I, false, {}, false},
        {"a trigger that is off", false, 0, C, I, C, C, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Component> gate;
        if (c.flat) {
            auto box = Make<BoxCollider2D>("Gate", {0, 5, 0});
            box->SetIsTrigger(true);
            box->SetEnabled(!c.off);
            gate = box;
        } else {
            auto box = Make<BoxCollider>("Gate", {0, 5, 0});
            box->SetIsTrigger(true);
            box->SetEnabled(!c.off);
            gate = box;
        }
        auto go = GameObject::Create("Spray");
        auto ps = go->AddComponent<ParticleSystem>();
        auto log = go->AddComponent<TriggerLog>();
        log->system = ps.get();
        ps->main().playOnAwake = false;
        ps->main().simulationSpace = ParticleSystemSimulationSpace::World;
        ps->main().startSize = c.size;
        auto& trigger = ps->trigger();
        trigger.enabled = true;
        trigger.inside = c.inside;
        trigger.outside = c.outside;
        trigger.enter = c.enter;
        trigger.exit = c.exit;
        trigger.SetCollider(0, gate);
        ParticleSystem::EmitParams shot;
        shot.position = Vector3(0, 0.2f, 0);
        shot.velocity = Vector3(0, 10, 0);
        ps->Emit(shot, 1);
        for (int step = 1; step <= 12; ++step) {
            log->step = step;
            Frames(1, 0.05);
        }
        EXPECT_EQ(log->heard, c.heard);
        EXPECT_EQ(ps->particleCount(), c.alive ? 1 : 0);
        if (c.enter == C && !c.heard.empty()) {
            EXPECT_NEAR(log->enteredAt, c.size > 0 ? 4.2f : 4.7f, 1e-3f) << "where it was at the step it entered";
        }
        Object::DestroyImmediate(go);
        Object::DestroyImmediate(gate->gameObject());
    }
}

TEST_F(ParticleTriggerTest, TheModuleHasItsSlotsAndRefusesOthers) {
    auto go = GameObject::Create("Spray");
    auto ps = go->AddComponent<ParticleSystem>();
    auto box = Make<BoxCollider>("Gate", {0, 0, 0});
    auto& trigger = ps->trigger();
    trigger.SetCollider(2, box);
    EXPECT_EQ(trigger.colliderCount(), 3);
    EXPECT_EQ(trigger.GetCollider(2).get(), box.get());
    EXPECT_FALSE(trigger.GetCollider(0));
    EXPECT_FALSE(trigger.GetCollider(9));
    trigger.SetCollider(ParticleSystem::TriggerModule::maxColliderCount, box);
    trigger.SetCollider(-1, box);
    EXPECT_EQ(CountLogs(LogType::Error, "is not one of the 8 slots"), 2);
    EXPECT_EQ(trigger.colliderCount(), 3);
    // A copy of the system keeps its colliders.
    auto copy = Object::Instantiate(go);
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->trigger().GetCollider(2).get(), box.get());
}
