// DynamicsManager: the 3D physics settings' push, pull and default.
#include "hosting/project/DynamicsManager.h"

#include "hosting/internal/Json.h"
#include "hosting/internal/LayerCollisionMatrix.h"

#include "engine/core/TypeOf.h"
#include "engine/physics/Physics.h"

namespace PipkinApp::Content {

// Called by RegisterHosting() (hosting/RegisterHosting.cpp).
void RegisterDynamicsManager() { engine::TypeRegistry::Register<DynamicsManager>(); }

namespace {

// Holds the default object in a heap-allocated reference that is never deleted, so no static
// destructor releases it at exit. It is empty until CreateDefaultDynamicsManager fills it.
engine::Ref<DynamicsManager>& HeldDynamicsManager() {
    static auto* held = new engine::Ref<DynamicsManager>();
    return *held;
}
} // namespace

// Repeats the member initialisers of the class, so the two lists must change together.
// m_ContentInfo is left as it was. Nothing reaches the engine from here: gravity becomes zero in
// this object and takes effect only through Push.
void DynamicsManager::Reset() {
    m_Gravity = {0, 0, 0};
    m_DefaultMaterial.clear();
    m_BounceThreshold = 0;
    m_DefaultMaxDepenetrationVelocity = 10;
    m_SleepThreshold = 0;
    m_DefaultContactOffset = 0;
    m_DefaultSolverIterations = 6;
    m_DefaultSolverVelocityIterations = 1;
    m_QueriesHitBackfaces = false;
    m_QueriesHitTriggers = false;
    m_EnableAdaptiveForce = false;
    m_SimulationMode = 1;
    m_AutoSyncTransforms = false;
    m_ReuseCollisionCallbacks = true;
    m_ClothGravity = {0, -9.81f, 0};
    m_DefaultMaxAngularSpeed = 7;
    m_LayerCollisionMatrix.fill(0);
    m_ClothInterCollisionSettingsToggle = false;
    m_ClothInterCollisionDistance = 0;
    m_ClothInterCollisionStiffness = 0;
}

void DynamicsManager::Push() const {
    // Starts from a copy of the current settings, so whatever the struct holds beyond the fields
    // assigned below goes back unchanged.
    engine::PhysicsSettings s = engine::Physics::settings();
    s.gravity = m_Gravity;
    s.bounceThreshold = m_BounceThreshold;
    s.defaultMaxDepenetrationVelocity = m_DefaultMaxDepenetrationVelocity;
    s.sleepThreshold = m_SleepThreshold;
    s.defaultContactOffset = m_DefaultContactOffset;
    s.defaultSolverIterations = m_DefaultSolverIterations;
    s.defaultSolverVelocityIterations = m_DefaultSolverVelocityIterations;
    s.queriesHitBackfaces = m_QueriesHitBackfaces;
    s.queriesHitTriggers = m_QueriesHitTriggers;
    s.clothInterCollisionDistance = m_ClothInterCollisionDistance;
    s.clothInterCollisionStiffness = m_ClothInterCollisionStiffness;
    s.simulationMode = static_cast<engine::SimulationMode>(m_SimulationMode);
    s.autoSyncTransforms = m_AutoSyncTransforms;
    s.reuseCollisionCallbacks = m_ReuseCollisionCallbacks;
    s.clothInterCollisionSettingsToggle = m_ClothInterCollisionSettingsToggle;
    s.clothGravity = m_ClothGravity;
    s.defaultMaxAngularSpeed = m_DefaultMaxAngularSpeed;
    engine::Physics::SetSettings(s);
    // The layer flags are set pair by pair, apart from the settings struct. False is written as
    // well as true, so a pair that earlier settings ignored collides again when this matrix does
    // not ignore it.
    internal::ForEachPair([this](int a, int b) {
        engine::Physics::IgnoreLayerCollision(a, b, internal::GetIgnore(m_LayerCollisionMatrix, a, b));
    });
}

// The mirror of Push: a field added to one must be added to the other, or putting the default
// object back would miss it. m_DefaultMaterial and m_EnableAdaptiveForce take part in neither and
// keep their values.
void DynamicsManager::Pull() {
    const engine::PhysicsSettings s = engine::Physics::settings();
    m_Gravity = s.gravity;
    m_BounceThreshold = s.bounceThreshold;
    m_DefaultMaxDepenetrationVelocity = s.defaultMaxDepenetrationVelocity;
    m_SleepThreshold = s.sleepThreshold;
    m_DefaultContactOffset = s.defaultContactOffset;
    m_DefaultSolverIterations = s.defaultSolverIterations;
    m_DefaultSolverVelocityIterations = s.defaultSolverVelocityIterations;
    m_QueriesHitBackfaces = s.queriesHitBackfaces;
    m_QueriesHitTriggers = s.queriesHitTriggers;
    m_ClothInterCollisionDistance = s.clothInterCollisionDistance;
    m_ClothInterCollisionStiffness = s.clothInterCollisionStiffness;
    internal::ForEachPair([this](int a, int b) {
        // Both states are stored, so a pair the matrix ignored before is cleared when the engine
        // does not ignore it.
        internal::SetIgnore(m_LayerCollisionMatrix, a, b, engine::Physics::GetIgnoreLayerCollision(a, b));
    });
    m_SimulationMode = static_cast<int>(s.simulationMode);
    m_AutoSyncTransforms = s.autoSyncTransforms;
    m_ReuseCollisionCallbacks = s.reuseCollisionCallbacks;
    m_ClothInterCollisionSettingsToggle = s.clothInterCollisionSettingsToggle;
    m_ClothGravity = s.clothGravity;
    m_DefaultMaxAngularSpeed = s.defaultMaxAngularSpeed;
}

bool DynamicsManager::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return internal::GetIgnore(m_LayerCollisionMatrix, layer1, layer2);
}

// Changes this object's matrix alone; the engine follows at the next Push.
void DynamicsManager::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    internal::SetIgnore(m_LayerCollisionMatrix, layer1, layer2, ignore);
}

// Fills the object without touching the engine; Push has to follow for the values to count. The
// keys are part of the authored format, so renaming a member must not change its string here.
void DynamicsManager::Deserialize(const nlohmann::json& j) {
    using internal::Read;
    Read(j, "m_ContentInfo", m_ContentInfo);
    Read(j, "m_Gravity", m_Gravity);
    Read(j, "m_DefaultMaterial", m_DefaultMaterial);
    Read(j, "m_BounceThreshold", m_BounceThreshold);
    Read(j, "m_DefaultMaxDepenetrationVelocity", m_DefaultMaxDepenetrationVelocity);
    Read(j, "m_SleepThreshold", m_SleepThreshold);
    Read(j, "m_DefaultContactOffset", m_DefaultContactOffset);
    Read(j, "m_DefaultSolverIterations", m_DefaultSolverIterations);
    Read(j, "m_DefaultSolverVelocityIterations", m_DefaultSolverVelocityIterations);
    Read(j, "m_QueriesHitBackfaces", m_QueriesHitBackfaces);
    Read(j, "m_QueriesHitTriggers", m_QueriesHitTriggers);
    Read(j, "m_EnableAdaptiveForce", m_EnableAdaptiveForce);
    Read(j, "m_SimulationMode", m_SimulationMode);
    Read(j, "m_AutoSyncTransforms", m_AutoSyncTransforms);
    Read(j, "m_ReuseCollisionCallbacks", m_ReuseCollisionCallbacks);
    Read(j, "m_ClothGravity", m_ClothGravity);
    Read(j, "m_DefaultMaxAngularSpeed", m_DefaultMaxAngularSpeed);
    Read(j, "m_LayerCollisionMatrix", m_LayerCollisionMatrix);
    Read(j, "m_ClothInterCollisionSettingsToggle", m_ClothInterCollisionSettingsToggle);
    Read(j, "m_ClothInterCollisionDistance", m_ClothInterCollisionDistance);
    Read(j, "m_ClothInterCollisionStiffness", m_ClothInterCollisionStiffness);
    // A mode outside 0 to 2 falls back to 1, so 3 and -1 both become 1, and the cast in Push does
    // not see an authored value beyond that range.
    if (m_SimulationMode < 0 || m_SimulationMode > 2) m_SimulationMode = 1;
}

void DynamicsManager::CreateDefaultDynamicsManager() {
    auto& held = HeldDynamicsManager();
    // Later calls keep the first object. Pulling again while a game's settings are in force would
    // replace the shell's values with the game's.
    if (held) return;
    held = engine::MakeRef<DynamicsManager>();
    held->SetName("DefaultDynamicsManager");
    // Pull does not fill every field, so Reset gives the rest known values. It has to come first,
    // as afterwards it would wipe what was pulled.
    held->Reset();
    held->Pull();
}

// Gives an empty reference before CreateDefaultDynamicsManager has run and again after
// ResetForTesting.
engine::Ref<DynamicsManager> DynamicsManager::DefaultDynamicsManager() { return HeldDynamicsManager(); }

void DynamicsManager::ResetForTesting() { HeldDynamicsManager() = {}; }

} // namespace PipkinApp::Content
