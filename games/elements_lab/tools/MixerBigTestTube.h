// MixerBigTestTube: the mixer's big tube, where the creature sits and the poured liquid gathers. Each
// frame it raises its liquid body with its fill (the water surface the creature floats on sits 2H + 2
// above it), writes the liquid's height, waves, phase and colour into its material, lets the liquid's
// activity (raised by each drop that lands, PushWater) calm down, and, once the explosion has begun,
// jitters its shake objects sideways and overflows up to a fill of 1.2. It never calms again in a visit.
#pragma once

#include "games/elements_lab/Export.h"

#include "games/elements_lab/kit/SingleBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Material;
class Transform;
} // namespace engine

namespace Zintra {

class BlobWaterLimit;

class GAMES_ELEMENTS_LAB_API MixerBigTestTube : public SingleBehaviour<MixerBigTestTube> {
public:
    static constexpr float kMaxOverflow = 1.2f;

    // ---- Authored ----
    engine::Ref<BlobWaterLimit> WaterLimit;
    engine::Ref<engine::Transform> Fluid;
    std::vector<engine::Ref<engine::Transform>> ShakeObjects;

    // ---- State ----
    std::vector<engine::Vector3> shakeOrgPos;
    engine::Ref<engine::Material> fluidMat;
    float Fill = 0.0f;
    engine::Color Color{1, 1, 1, 1};
    engine::Vector3 fluidOrgPos{0.0f};
    float waterActivity = 0.0f;
    float t = 0.0f;
    bool shakeing = false;
    bool maxingOut = false;
    float maxOutFill = 0.0f;

    MixerBigTestTube() = default;
    MixerBigTestTube(const MixerBigTestTube& o)
        : SingleBehaviour<MixerBigTestTube>(o), WaterLimit(o.WaterLimit), Fluid(o.Fluid), ShakeObjects(o.ShakeObjects) {
    }

    // A drop landed: activity + 0.05, at most 1.
    void PushWater();
    // Starts the jitter from where the shake objects stand now (logs "SHAKE").
    void Shake();
    // Starts overflowing from the current fill.
    void MaxOut();

    // The liquid's "_Height" for a fill: 0 up to 0.3, then up to 2.42 at a full tube.
    static float LiquidHeight(float fill);
    // How far the liquid body sinks below its rest place for a fill (4 when empty, 0 from 0.3).
    static float LiquidDrop(float fill);

    void Start() override;
    void Update() override;
};

} // namespace Zintra
