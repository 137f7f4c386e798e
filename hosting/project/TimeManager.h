// TimeManager: a game's time settings as an authored object ("$type":
// "PipkinApp.Content.TimeManager"): fixed step, longest frame step, time scale and the particles'
// longest step. Push writes them into the engine's time, Pull reads them back.
#pragma once

#include "hosting/Export.h"

#include "engine/core/ScriptableObject.h"

#include <string>

namespace PipkinApp::Content {

class HOSTING_API TimeManager : public engine::ScriptableObject {
public:
    std::string m_ContentInfo;
    float m_FixedTimestep = 0.02f;
    float m_MaximumAllowedTimestep = 0.3333333f;
    float m_TimeScale = 1.0f;
    float m_MaximumParticleTimestep = 0.03f;

    void Reset();
    void Push() const;
    void Pull();

    void Deserialize(const nlohmann::json& json) override;

    // "DefaultTimeManager": made on the first call, reset and filled from the engine.
    static void CreateDefaultTimeManager();
    static engine::Ref<TimeManager> DefaultTimeManager();
    static void ResetForTesting();
};

} // namespace PipkinApp::Content
