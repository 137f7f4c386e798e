// ParticleSystem's trigger module: each step every living particle is tested against the module's
// colliders (through the overlap test the physics library hands in), its slots compared with the
// step before, and the particles of each event killed or kept for the system's object to read.
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {
// Holds the one overlap test that all particle systems share and turns its answers into events.
// RunTriggers packs a particle's answers into a bit mask, one bit per collider slot, and stores it
// in the particle for the next step to compare with. The lists it fills last until its next run,
// so DeliverTriggers has to follow it; receivers then read them through GetTriggerParticles.
ParticleOverlapTest g_OverlapTest = nullptr;
} // namespace

void ParticleSystem::SetOverlapTest(ParticleOverlapTest test) { g_OverlapTest = test; }

void ParticleSystem::TriggerModule::SetCollider(int index, Ref<Component> collider) {
    if (index < 0 || index >= maxColliderCount) {
        Debug::LogError("ParticleSystem.trigger.SetCollider: slot " + std::to_string(index) + " is not one of the " +
                        std::to_string(maxColliderCount) + " slots.");
        return;
    }
    // Grows only as far as the highest slot set; slots skipped over hold empty references, which
    // RunTriggers passes by.
    if (static_cast<size_t>(index) >= colliders.size()) colliders.resize(static_cast<size_t>(index) + 1);
    colliders[static_cast<size_t>(index)] = std::move(collider);
}

Ref<Component> ParticleSystem::TriggerModule::GetCollider(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= colliders.size()) return {};
    return colliders[static_cast<size_t>(index)];
}

int ParticleSystem::GetTriggerParticles(ParticleSystemTriggerEventType type, std::vector<Particle>& out) const {
    const auto at = static_cast<size_t>(type);
    // A negative type casts to a huge index, so one comparison covers both ends; out is replaced,
    // not added to.
    out = at < std::size(m_TriggerParticles) ? m_TriggerParticles[at] : std::vector<Particle>();
    return static_cast<int>(out.size());
}

void ParticleSystem::RunTriggers(const Matrix4x4& toWorld) {
    // Cleared ahead of the enabled check, so a module switched off leaves no earlier events to
    // deliver.
    for (auto& list : m_TriggerParticles) list.clear();
    if (!m_Trigger.enabled) return;
    const bool local = m_Main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const size_t slots = std::min(m_Trigger.colliders.size(), static_cast<size_t>(TriggerModule::maxColliderCount));
    const std::pair<ParticleSystemTriggerEventType, ParticleSystemOverlapAction> actions[] = {
        {ParticleSystemTriggerEventType::Inside, m_Trigger.inside},
        {ParticleSystemTriggerEventType::Outside, m_Trigger.outside},
        {ParticleSystemTriggerEventType::Enter, m_Trigger.enter},
        {ParticleSystemTriggerEventType::Exit, m_Trigger.exit},
    };
    for (Particle& p : m_Particles) {
        if (p.age >= p.lifetime) continue; // died at this step already
        const Vector3 centre = local ? MultiplyPoint3x4(toWorld, p.position) : p.position;
        const float radius = std::max(0.0f, LookOf(p).size * 0.5f * m_Trigger.radiusScale);
        uint32_t in = 0;
        // With no test installed the mask stays 0 and the particle counts as outside.
        for (size_t i = 0; i < slots && g_OverlapTest; ++i) {
            const Ref<Component>& c = m_Trigger.colliders[i];
            if (c && !c->IsDestroyed() && g_OverlapTest(*c, centre, radius)) in |= 1u << i;
        }
        const uint32_t was = p.triggerSlots;
        p.triggerSlots = in;
        // Ordered by the enum's numeric values, since type indexes it below. Moving from slot 0 to
        // slot 1 in one step, was is 1 and in is 2: Enter gets 2 & ~1 = 2, Exit gets 1 & ~2 = 1,
        // and Inside holds too.
        const bool happened[] = {in != 0, in == 0, (in & ~was) != 0, (was & ~in) != 0};
        bool kill = false;
        for (const auto& [type, action] : actions) {
            if (!happened[static_cast<size_t>(type)]) continue;
            if (action == ParticleSystemOverlapAction::Kill) kill = true;
            else if (action == ParticleSystemOverlapAction::Callback)
                m_TriggerParticles[static_cast<size_t>(type)].push_back(p);
        }
        // Waits until all four events are handled, so copies listed for callbacks keep the age
        // from before the kill.
        if (kill) p.age = std::max(p.age, p.lifetime);
    }
}

// Calls each receiver once, however many particles or events were listed.
void ParticleSystem::DeliverTriggers() {
    bool any = false;
    for (const auto& list : m_TriggerParticles) any = any || !list.empty();
    GameObject* self = gameObjectPtr();
    if (!any || !self) return;
    // The handlers may change the scene, so they run on references taken before.
    for (const Ref<Component>& c : self->GetComponents<Component>())
        if (auto* r = dynamic_cast<ParticleTriggerReceiver*>(c.get()); r && !c->IsDestroyed()) r->OnParticleTrigger();
}

} // namespace engine
