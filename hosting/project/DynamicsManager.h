// DynamicsManager: a game's 3D physics settings as an authored object ("$type":
// "PipkinApp.Content.DynamicsManager"). Push writes the pushed fields into the engine's global 3D
// physics settings (the Bullet world steps with them from then on) and every layer pair's ignore
// flag from the matrix; Pull reads them back. The default object holds the shell's own settings
// as they stood before any game was entered, so that leaving a game can put them back.
#pragma once

#include "hosting/Export.h"

#include "engine/core/Math.h"
#include "engine/core/ScriptableObject.h"

#include <array>
#include <cstdint>
#include <string>

namespace PipkinApp::Content {

class HOSTING_API DynamicsManager : public engine::ScriptableObject {
public:
    std::string m_ContentInfo; // the owning content description, by asset path (not read)
    engine::Vector3 m_Gravity{0, 0, 0};
    std::string m_DefaultMaterial; // not pushed
    float m_BounceThreshold = 0;
    float m_DefaultMaxDepenetrationVelocity = 10;
    float m_SleepThreshold = 0;
    float m_DefaultContactOffset = 0;
    int m_DefaultSolverIterations = 6;
    int m_DefaultSolverVelocityIterations = 1;
    bool m_QueriesHitBackfaces = false;
    bool m_QueriesHitTriggers = false;
    bool m_EnableAdaptiveForce = false; // not pushed
    int m_SimulationMode = 1;           // 0 each fixed step, 1 once per frame, 2 on request
    bool m_AutoSyncTransforms = false;
    bool m_ReuseCollisionCallbacks = true;
    engine::Vector3 m_ClothGravity{0, -9.81f, 0};
    float m_DefaultMaxAngularSpeed = 7;
    std::array<std::uint32_t, 32> m_LayerCollisionMatrix{};
    bool m_ClothInterCollisionSettingsToggle = false;
    float m_ClothInterCollisionDistance = 0;
    float m_ClothInterCollisionStiffness = 0;

    // The values of a new object.
    void Reset();
    void Push() const;
    void Pull();

    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);

    void Deserialize(const nlohmann::json& json) override;

    // "DefaultDynamicsManager": made on the first call, reset and filled from the engine.
    static void CreateDefaultDynamicsManager();
    static engine::Ref<DynamicsManager> DefaultDynamicsManager();
    static void ResetForTesting();
};

} // namespace PipkinApp::Content
