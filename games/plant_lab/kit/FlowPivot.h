// FlowPivot: the drops of water running down the water tank's drain pipe, which bulge the pipe's
// material where they are ("_DeformLocalPos0", "_DeformLocalPos1", ...: the drop's place in the
// pipe's own space and its size). While the drain flows, a parked drop starts down the path when
// the drop ahead of it is far enough along, faster and bigger with a fuller tank; each pulses in
// size as it goes, and one that reaches the end parks far outside the pipe. The engine steps it
// each frame (the tank's drain sets isFlowing and speed).
#pragma once

#include "games/plant_lab/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

#include <functional>
#include <vector>

namespace Gruvio {

class GAMES_PLANT_LAB_API FlowPivot : public engine::Component {
public:
    struct FlowPoint {
        int propertyId = 0;
        // Along the path, 0 to 1; 1 is parked.
        float time = 1.0f;
        float size = 0.0f;
        float speed = 0.0f;
    };
    // Where a parked drop waits, far outside the pipe.
    static inline const engine::Vector3 kParked{0.0f, 42.0f, 0.0f};

    float time = 0.0f;
    engine::Ref<engine::Transform> targetTrans;
    // The drops' path: a world point for each parameter from 0 to 1 (the lab's spline path).
    std::function<engine::Vector3(float)> spline;
    int flowPoints = 2;
    float speed = 1.0f;
    bool isFlowing = false;
    engine::AnimationCurve speedCurve;
    engine::AnimationCurve speedToSizeCurve;
    engine::Ref<engine::Material> _material;
    float _nextWaterSpawn = 0.0f;
    std::vector<FlowPoint> _flowPoints;

    void Start() override;
    void Update() override;
    // The drops' material (the target's renderer's own copy) and the parked drops.
    void SetupFlow();
    // One frame of the drops.
    void Step(float dt);
};

} // namespace Gruvio
