// Physics2DSettings: a game's 2D physics settings as an authored object ("$type":
// "PipkinApp.Content.Physics2DSettings"). Push writes the pushed fields into the engine's global
// 2D physics settings (the Box2D world steps with them from then on) and every layer pair's
// ignore flag from the matrix; Pull reads them back. The editor display options are data only.
#pragma once

#include "hosting/Export.h"

#include "engine/core/Math.h"
#include "engine/core/ScriptableObject.h"

#include <array>
#include <cstdint>
#include <string>

namespace PipkinApp::Content {

class HOSTING_API Physics2DSettings : public engine::ScriptableObject {
public:
    std::string m_ContentInfo;
    engine::Vector2 m_Gravity{0, 0};
    std::string m_DefaultMaterial; // not pushed
    int m_VelocityIterations = 0;
    int m_PositionIterations = 0;
    float m_VelocityThreshold = 0;
    float m_MaxLinearCorrection = 0;
    float m_MaxAngularCorrection = 0;
    float m_MaxTranslationSpeed = 0;
    float m_MaxRotationSpeed = 0;
    float m_BaumgarteScale = 0;
    float m_BaumgarteTimeOfImpactScale = 0;
    float m_TimeToSleep = 0.5f; // the engine's (Box2D's own) until a description gives its own
    float m_LinearSleepTolerance = 0.01f;
    float m_AngularSleepTolerance = 2.0f; // degrees per second
    float m_DefaultContactOffset = 0.01f;
    int m_SimulationMode = 0;
    bool m_QueriesHitTriggers = false;
    bool m_QueriesStartInColliders = false;
    bool m_ChangeStopsCallbacks = false; // not pushed
    bool m_CallbacksOnDisable = true;
    bool m_ReuseCollisionCallbacks = true;
    bool m_AutoSyncTransforms = false;
    // Editor display options, not pushed.
    bool m_AlwaysShowColliders = false;
    bool m_ShowColliderSleep = false;
    engine::Color m_ColliderAwakeColor{0, 0, 0, 0};
    engine::Color m_ColliderAsleepColor{0, 0, 0, 0};
    bool m_ShowColliderContacts = false;
    float m_ContactArrowScale = 0;
    engine::Color m_ColliderContactColor{0, 0, 0, 0};
    bool m_ShowColliderAABB = false;
    engine::Color m_ColliderAABBColor{0, 0, 0, 0};
    std::array<std::uint32_t, 32> m_LayerCollisionMatrix{};

    void Reset();
    void Push() const;
    void Pull();

    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);

    void Deserialize(const nlohmann::json& json) override;

    // "DefaultPhysics2DSettings": made on the first call, reset and filled from the engine.
    static void CreateDefaultPhysics2DSettings();
    static engine::Ref<Physics2DSettings> DefaultPhysics2DSettings();
    static void ResetForTesting();
};

} // namespace PipkinApp::Content
