// JiggleBone: a bone that lags behind its parent's motion and springs back, like a mass on a spring:
// a mass point chases a rest point along the bone's axis and the bone turns toward it, within
// clampAngle of its rest orientation, optionally squashing and stretching by how far the mass
// point is off. It steps itself after every frame's updates, or only when its owner calls
// ManualUpdate (updateManually): the plant steps its leaves once per plant tick, the legs and the
// jiggly attachment points step theirs. The spring step does not scale with the frame time; the
// turn it makes is smoothed at 20 per second.
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace Gruvio {

class GAMES_PLANT_LAB_API JiggleBone : public engine::Component {
public:
    enum class JiggleAxisEnum { None = 0, Forward = 1, Right = 2, Up = 3, Back = 4, Left = 5, Down = 6 };

    bool debugMode = true;
    bool updateManually = false;
    engine::Vector3 targetPos{0.0f};
    engine::Vector3 dynamicPos{0.0f};
    JiggleAxisEnum customJiggleAxis = JiggleAxisEnum::None;
    // In the parent's space.
    engine::Vector3 boneAxis{0.0f, 1.0f, 0.0f};
    engine::Vector3 boneUpAxis{0.0f, 0.0f, -1.0f};
    // Euler degrees applied after the look rotation, onto the bone's own axes.
    engine::Vector3 boneFixRotation{90.0f, 0.0f, 0.0f};
    float targetDistance = 2.0f;
    // Per axis of the rest frame, 0..1; 1 on all three switches the jiggle off.
    engine::Vector3 axisStiffness{0.2f, 0.2f, 0.2f};
    float clampAngle = 45.0f;
    float bMass = 0.9f;
    float bDamping = 0.75f;
    engine::Vector3 force{0.0f};
    engine::Vector3 acc{0.0f};
    engine::Vector3 vel{0.0f};
    bool SquashAndStretch = false;
    float sideStretch = 0.15f;
    float frontStretch = 0.2f;
    engine::Ref<engine::Transform> transformToJiggleLocalTo;

    engine::Quaternion _originalLocalRotation = engine::Quat::identity;
    engine::Vector3 _originalScale{1.0f};
    engine::Quaternion _rot = engine::Quat::identity;

    // The wake-up; the plant and the legs run it again while they build (WakeUp).
    void Awake() override { WakeUp(); }
    void WakeUp();
    void Start() override;
    void LateUpdate() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    void ManualUpdate() { UpdateJiggle(); }
    // The plant's switch to manual stepping and its step.
    void SetManualStepping(bool manual) { updateManually = manual; }
    void Step() { ManualUpdate(); }
    // Mass point and rest point on the bone's tip, no motion.
    void Restart();
    void Stop(bool restoreScale);
    // Aims the bone's axes along the world direction (the custom axis of a leg's soft bones).
    void ConfigureToJiggleAlongDirection(const engine::Vector3& direction);
    static engine::Vector3 JiggleAxisToVector3(JiggleAxisEnum axis);
    // A developer text of the authored values.
    std::string ToString(const std::string& path) const;
    void UpdateJiggle();
};

} // namespace Gruvio
