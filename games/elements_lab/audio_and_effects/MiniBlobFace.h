// A mini creature's face: it leans toward the latest held touch for 119 frames, blinks every 2 to
// 10 s, and at the end shakes sideways ever faster, sinks and closes its eyes.
#pragma once

#include "games/elements_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace Zintra {

class GAMES_ELEMENTS_LAB_API MiniBlobFace : public engine::Component {
public:
    engine::Ref<engine::Transform> Eyes;

    void SetBlinkSize(float amount);
    void RemoveEyes();
    void StartFinalBlink();
    void ResetBlink();
    // Held touches of a frame, as points on the plane z = 0.
    void OnHeldTouches(const std::vector<engine::Vector3>& points);

    bool IsFinalBlinking() const { return m_FinalBlinking; }
    int CountDown() const { return m_CountDown; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override { map.Remap(Eyes); }

private:
    engine::Routine Blink();
    engine::Routine FinalBlink();
    engine::Routine HideEyes();

    engine::Vector3 m_TouchPos{0.0f};
    engine::Vector3 m_OrgPos{0.0f};
    engine::Vector3 m_EyesOrgPos{0.0f};
    int m_CountDown = 9999;
    float m_BlinkTime = 5.0f;
    bool m_FinalBlinking = false;
    int m_Subscription = 0;
};

} // namespace Zintra
