// TimeManager: the time settings' push, pull and default.
#include "hosting/project/TimeManager.h"

#include "hosting/internal/Json.h"

#include "engine/core/Time.h"
#include "engine/core/TypeOf.h"

namespace PipkinApp::Content {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterTimeManager() { engine::TypeRegistry::Register<TimeManager>(); }

namespace {

// Made on first use and never deleted, so it outlives the other statics at exit.
engine::Ref<TimeManager>& HeldTimeManager() {
    static auto* held = new engine::Ref<TimeManager>();
    return *held;
}
} // namespace

void TimeManager::Reset() {
    // A step of 0.02 seconds gives 50 fixed steps a second; the 0.3333333 below caps a frame at a
    // third of a second, room for 16 whole steps.
    m_FixedTimestep = 0.02f;
    m_MaximumAllowedTimestep = 0.3333333f;
    m_TimeScale = 1.0f;
    m_MaximumParticleTimestep = 0.03f;
}

// Overwrites the engine's global values without saving them, so whoever needs them back must
// Pull() into another object first.
void TimeManager::Push() const {
    engine::Time::SetFixedDeltaTime(m_FixedTimestep);
    engine::Time::SetMaximumDeltaTime(m_MaximumAllowedTimestep);
    engine::Time::SetTimeScale(m_TimeScale);
    engine::Time::SetMaximumParticleDeltaTime(m_MaximumParticleTimestep);
}

// The mirror of Push(): a setting added to one must be added to the other, or it will not be
// restored.
void TimeManager::Pull() {
    m_FixedTimestep = engine::Time::fixedDeltaTime();
    m_MaximumAllowedTimestep = engine::Time::maximumDeltaTime();
    m_TimeScale = engine::Time::timeScale();
    m_MaximumParticleTimestep = engine::Time::maximumParticleDeltaTime();
}

void TimeManager::Deserialize(const nlohmann::json& j) {
    using internal::Read;
    Read(j, "m_ContentInfo", m_ContentInfo);
    Read(j, "m_FixedTimestep", m_FixedTimestep);
    Read(j, "m_MaximumAllowedTimestep", m_MaximumAllowedTimestep);
    Read(j, "m_TimeScale", m_TimeScale);
    Read(j, "m_MaximumParticleTimestep", m_MaximumParticleTimestep);
}

void TimeManager::CreateDefaultTimeManager() {
    auto& held = HeldTimeManager();
    // Later calls keep the first snapshot, so this has to run before a game's time settings are
    // pushed.
    if (held) return;
    held = engine::MakeRef<TimeManager>();
    held->SetName("DefaultTimeManager");
    held->Reset();
    held->Pull();
}

// Null until CreateDefaultTimeManager() has run, and again after ResetForTesting().
engine::Ref<TimeManager> TimeManager::DefaultTimeManager() { return HeldTimeManager(); }

void TimeManager::ResetForTesting() { HeldTimeManager() = {}; }

} // namespace PipkinApp::Content
