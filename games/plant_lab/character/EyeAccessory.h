// EyeAccessory: an eye a plant wears. It turns its look-at transforms (the pupil's bone by
// default) toward what the plant looks at, blending in quickly while told to look and holding the
// last point for a second before relaxing; its lid, sclera and pupil renderers take the eye
// materials.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/character/Accessory.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API EyeAccessory : public AnimatedAccessory {
public:
    // One transform the eye turns toward its point, with its rest pose and the weight it has.
    struct LookAt {
        engine::Ref<engine::Transform> transform;
        engine::Quaternion restLocalRotation{1, 0, 0, 0};
        // Movement is taken this much along the transform's local axes (0, 1, 1: not sideways).
        engine::Vector3 localMovementAxisFactor{1.0f};
        float weight = 0.0f;
        // The weight moves toward its target by lerpSpeed times the blend each frame.
        float lerpSpeed = 60.0f;
    };

    std::vector<LookAt> lookAtTransforms;
    engine::Ref<engine::Renderer> eyeLidRenderer;
    engine::Ref<engine::Renderer> scleraRenderer;
    engine::Ref<engine::Renderer> pupilRenderer;
    float _lastLookAtTime = -1000.0f;
    engine::Vector3 _lastLookAtPosition{0.0f};
    engine::Ref<engine::Transform> animationRootTransform;

    // Every look-at transform gets the movement factor (0, 1, 1) and its rest pose.
    void Setup();
    // Lid and pupil take eyeLidMaterial, the sclera eyeMaterial (absent renderers skipped; one
    // renderer holding the three as slots takes them slot by slot: sclera, lid, pupil).
    void SetMaterials(const engine::Ref<engine::Material>& eyeMaterial,
                      const engine::Ref<engine::Material>& eyeLidMaterial) override;
    void UpdateLookAtPosition(bool doLookAt, const engine::Vector3& point);
};

} // namespace Gruvio
