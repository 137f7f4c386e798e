// Physics2DSettings: the 2D physics settings' push, pull and default.
#include "hosting/project/Physics2DSettings.h"

#include "hosting/internal/Json.h"
#include "hosting/internal/LayerCollisionMatrix.h"

#include "engine/core/TypeOf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DSettings.h"

namespace PipkinApp::Content {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterPhysics2DSettings() { engine::TypeRegistry::Register<Physics2DSettings>(); }

namespace {

// Made on first use and never deleted, so no destructor runs for it at program exit, when the
// engine may already be gone. The reference returned lets callers fill or empty the holder itself.
engine::Ref<Physics2DSettings>& HeldPhysics2DSettings() {
    static auto* held = new engine::Ref<Physics2DSettings>();
    return *held;
}
} // namespace

// Sets the starting values for a following Deserialize() or Pull(). m_ContentInfo is not touched.
// Most numbers become zero, so pushing right after a reset would give the engine zero gravity and
// zero solver iterations.
void Physics2DSettings::Reset() {
    m_Gravity = {0, 0};
    m_DefaultMaterial.clear();
    m_VelocityIterations = m_PositionIterations = 0;
    m_VelocityThreshold = m_MaxLinearCorrection = m_MaxAngularCorrection = 0;
    m_MaxTranslationSpeed = m_MaxRotationSpeed = 0;
    m_BaumgarteScale = m_BaumgarteTimeOfImpactScale = 0;
    // (a description without sleep values keeps the engine's, which are Box2D's own)
    const engine::Physics2DSettings engineDefaults;
    // Taken from a newly made settings object instead of Physics2D::settings(), so values an
    // earlier Push() left in the engine do not leak in.
    m_TimeToSleep = engineDefaults.timeToSleep;
    m_LinearSleepTolerance = engineDefaults.linearSleepTolerance;
    m_AngularSleepTolerance = engineDefaults.angularSleepTolerance;
    m_DefaultContactOffset = 0.01f;
    m_SimulationMode = 0;
    m_QueriesHitTriggers = m_QueriesStartInColliders = m_ChangeStopsCallbacks = false;
    m_CallbacksOnDisable = true;
    m_ReuseCollisionCallbacks = true;
    m_AutoSyncTransforms = false;
    m_AlwaysShowColliders = m_ShowColliderSleep = m_ShowColliderContacts = m_ShowColliderAABB = false;
    m_ColliderAwakeColor = m_ColliderAsleepColor = m_ColliderContactColor = m_ColliderAABBColor = {0, 0, 0, 0};
    m_ContactArrowScale = 0;
    m_LayerCollisionMatrix.fill(0);
}

// Starts from the engine's current settings, so that anything not assigned below keeps its value.
// m_DefaultMaterial, m_ChangeStopsCallbacks and the collider display fields are not passed on.
void Physics2DSettings::Push() const {
    engine::Physics2DSettings s = engine::Physics2D::settings();
    s.gravity = m_Gravity;
    s.velocityIterations = m_VelocityIterations;
    s.positionIterations = m_PositionIterations;
    s.velocityThreshold = m_VelocityThreshold;
    s.maxLinearCorrection = m_MaxLinearCorrection;
    s.maxAngularCorrection = m_MaxAngularCorrection;
    s.maxTranslationSpeed = m_MaxTranslationSpeed;
    s.maxRotationSpeed = m_MaxRotationSpeed;
    s.defaultContactOffset = m_DefaultContactOffset;
    s.baumgarteScale = m_BaumgarteScale;
    s.baumgarteTimeOfImpactScale = m_BaumgarteTimeOfImpactScale;
    s.timeToSleep = m_TimeToSleep;
    s.linearSleepTolerance = m_LinearSleepTolerance;
    s.angularSleepTolerance = m_AngularSleepTolerance;
    // The cast checks nothing. Deserialize() keeps the number within 0..2, but a value assigned
    // directly to the field arrives here as it is.
    s.simulationMode = static_cast<engine::SimulationMode>(m_SimulationMode);
    s.queriesHitTriggers = m_QueriesHitTriggers;
    s.queriesStartInColliders = m_QueriesStartInColliders;
    s.callbacksOnDisable = m_CallbacksOnDisable;
    s.reuseCollisionCallbacks = m_ReuseCollisionCallbacks;
    s.autoSyncTransforms = m_AutoSyncTransforms;
    engine::Physics2D::SetSettings(s);
    // Layer pairs are not part of the settings object and are set one by one. Both true and false
    // are passed, so a pair that an earlier Push() ignored collides again when this matrix does
    // not ignore it.
    internal::ForEachPair([this](int a, int b) {
        engine::Physics2D::IgnoreLayerCollision(a, b, internal::GetIgnore(m_LayerCollisionMatrix, a, b));
    });
}

// The mirror of Push(): a setting added to one belongs in the other, or it is lost on a round
// trip. Fields that have no engine value here keep what they held, which is why
// CreateDefaultPhysics2DSettings() resets first.
void Physics2DSettings::Pull() {
    const engine::Physics2DSettings s = engine::Physics2D::settings();
    m_Gravity = s.gravity;
    m_VelocityIterations = s.velocityIterations;
    m_PositionIterations = s.positionIterations;
    m_VelocityThreshold = s.velocityThreshold;
    m_MaxLinearCorrection = s.maxLinearCorrection;
    m_MaxAngularCorrection = s.maxAngularCorrection;
    m_MaxTranslationSpeed = s.maxTranslationSpeed;
    m_MaxRotationSpeed = s.maxRotationSpeed;
    m_DefaultContactOffset = s.defaultContactOffset;
    m_BaumgarteScale = s.baumgarteScale;
    m_BaumgarteTimeOfImpactScale = s.baumgarteTimeOfImpactScale;
    m_TimeToSleep = s.timeToSleep;
    m_LinearSleepTolerance = s.linearSleepTolerance;
    m_AngularSleepTolerance = s.angularSleepTolerance;
    m_SimulationMode = static_cast<int>(s.simulationMode);
    m_QueriesHitTriggers = s.queriesHitTriggers;
    m_QueriesStartInColliders = s.queriesStartInColliders;
    m_CallbacksOnDisable = s.callbacksOnDisable;
    m_ReuseCollisionCallbacks = s.reuseCollisionCallbacks;
    m_AutoSyncTransforms = s.autoSyncTransforms;
    // Writes each visited pair whether it is ignored or not, so older entries for these pairs do
    // not survive.
    internal::ForEachPair([this](int a, int b) {
        internal::SetIgnore(m_LayerCollisionMatrix, a, b, engine::Physics2D::GetIgnoreLayerCollision(a, b));
    });
}

// Answers from this object's matrix, not from the engine, so the two can differ until Push() or
// Pull() is called.
bool Physics2DSettings::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return internal::GetIgnore(m_LayerCollisionMatrix, layer1, layer2);
}

// Changes the matrix only; the engine follows at the next Push().
void Physics2DSettings::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    internal::SetIgnore(m_LayerCollisionMatrix, layer1, layer2, ignore);
}

// Fills the fields only, and nothing reaches the engine before Push(). The keys are the field
// names, so renaming a key here would cut off authored descriptions that use it.
void Physics2DSettings::Deserialize(const nlohmann::json& j) {
    using internal::Read;
    Read(j, "m_ContentInfo", m_ContentInfo);
    Read(j, "m_Gravity", m_Gravity);
    Read(j, "m_DefaultMaterial", m_DefaultMaterial);
    Read(j, "m_VelocityIterations", m_VelocityIterations);
    Read(j, "m_PositionIterations", m_PositionIterations);
    Read(j, "m_VelocityThreshold", m_VelocityThreshold);
    Read(j, "m_MaxLinearCorrection", m_MaxLinearCorrection);
    Read(j, "m_MaxAngularCorrection", m_MaxAngularCorrection);
    Read(j, "m_MaxTranslationSpeed", m_MaxTranslationSpeed);
    Read(j, "m_MaxRotationSpeed", m_MaxRotationSpeed);
    Read(j, "m_BaumgarteScale", m_BaumgarteScale);
    Read(j, "m_BaumgarteTimeOfImpactScale", m_BaumgarteTimeOfImpactScale);
    Read(j, "m_TimeToSleep", m_TimeToSleep);
    Read(j, "m_LinearSleepTolerance", m_LinearSleepTolerance);
    Read(j, "m_AngularSleepTolerance", m_AngularSleepTolerance);
    Read(j, "m_DefaultContactOffset", m_DefaultContactOffset);
    Read(j, "m_SimulationMode", m_SimulationMode);
    Read(j, "m_QueriesHitTriggers", m_QueriesHitTriggers);
    Read(j, "m_QueriesStartInColliders", m_QueriesStartInColliders);
    Read(j, "m_ChangeStopsCallbacks", m_ChangeStopsCallbacks);
    Read(j, "m_CallbacksOnDisable", m_CallbacksOnDisable);
    Read(j, "m_ReuseCollisionCallbacks", m_ReuseCollisionCallbacks);
    Read(j, "m_AutoSyncTransforms", m_AutoSyncTransforms);
    Read(j, "m_AlwaysShowColliders", m_AlwaysShowColliders);
    Read(j, "m_ShowColliderSleep", m_ShowColliderSleep);
    Read(j, "m_ColliderAwakeColor", m_ColliderAwakeColor);
    Read(j, "m_ColliderAsleepColor", m_ColliderAsleepColor);
    Read(j, "m_ShowColliderContacts", m_ShowColliderContacts);
    Read(j, "m_ContactArrowScale", m_ContactArrowScale);
    Read(j, "m_ColliderContactColor", m_ColliderContactColor);
    Read(j, "m_ShowColliderAABB", m_ShowColliderAABB);
    Read(j, "m_ColliderAABBColor", m_ColliderAABBColor);
    Read(j, "m_LayerCollisionMatrix", m_LayerCollisionMatrix);
    // Has to follow the reads. A number outside 0..2, such as 3 or -1, becomes 0, so that Push()
    // casts a value from the accepted range.
    if (m_SimulationMode < 0 || m_SimulationMode > 2) m_SimulationMode = 0;
}

// Takes a snapshot of the engine's settings, once. It has to run before the first Push() of a
// game's settings if the snapshot is to hold the values from before that game.
void Physics2DSettings::CreateDefaultPhysics2DSettings() {
    auto& held = HeldPhysics2DSettings();
    // A later call keeps the first snapshot, even if the engine's settings have changed since.
    if (held) return;
    held = engine::MakeRef<Physics2DSettings>();
    held->SetName("DefaultPhysics2DSettings");
    // Reset() must come before Pull(): it gives the fields Pull() does not fill a defined value,
    // and in the other order it would wipe out what was pulled.
    held->Reset();
    held->Pull();
}

// Null until CreateDefaultPhysics2DSettings() has run. The caller gets the held object itself, so
// changing it changes the default for everyone.
engine::Ref<Physics2DSettings> Physics2DSettings::DefaultPhysics2DSettings() { return HeldPhysics2DSettings(); }

// Empties the holder, so the next CreateDefaultPhysics2DSettings() takes a new snapshot.
void Physics2DSettings::ResetForTesting() { HeldPhysics2DSettings() = {}; }

} // namespace PipkinApp::Content
