// MossEyes: a moss's eyes. Their pivots follow a base pivot; their pupils look at a springy point
// ahead of it that lags behind the moss's motion (pushed by its smoothed velocity).
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/CharacterSubcomponent.h"

#include "engine/core/Math.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API MossEyes : public CharacterSubcomponent {
public:
    struct MossEye {
        engine::Ref<engine::Transform> pivotTransform;
        engine::Ref<engine::Transform> pupilTransform;
        MossEyes* _eyes = nullptr;
        engine::Quaternion _pivotRotationCorrector = engine::Quat::identity;

        void Setup(MossEyes& owner);
        void Tick();
    };

    engine::Ref<engine::Transform> basePivotTransform;
    std::vector<MossEye> eyes;
    float toTarget = 20.0f;
    float lookAtDistance = 10.0f;
    float lookAtToTarget = 10.0f;
    float lookAtDamp = 20.0f;
    engine::Vector3 lookAtTarget{0.0f};
    engine::Vector3 lookAtTargetVelocity{0.0f};

    void Setup() override;
    void Tick() override;
    void OnAfterInstantiate(const engine::CloneMap& map) override;

    // A moss template's eyes: each eye bone ("eye_<side>_jnt_anim") pivots after "root_jnt_anim"
    // and turns its pupil ("eye_<side>_pupil_jnt_anim").
    static engine::Ref<MossEyes> AddToPlantTemplate(engine::GameObject& root);
};

} // namespace Gruvio
