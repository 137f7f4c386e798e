// GroundDeformer: the lab floor's mound of earth under a dragging finger. While the plant's lab
// locomotion holds a finger that started on the floor (not on the plant), it hands the finger's
// floor point here every frame (SetTarget). A drag that begins more than 0.1 s after the last point
// first lets the old mound sink away; the mound then jumps under the finger and swells in
// (bulgeAppearCurve), follows it smoothly and keeps low near the plant (distanceToStrengthCurve of
// the plant's distance across the floor; its radius from distanceToDistanceCurve). 0.4 s after the
// finger has gone it relaxes away. The earth's rustle (the lab hub's labDirtTouch loop) plays while
// a drag lasts and while the mound relaxes, louder with the mound's strength.
// The floor's renderers share a copy of floorMaterial whose "_DeformWorldPos" (the mound's middle
// and strength) and "_Distance" (its radius) this sets each frame.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/AudioLibrary.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Material;
class Renderer;
class Transform;
} // namespace engine

namespace Gruvio {

class GAMES_PLANT_LAB_API GroundDeformer : public UpdateManagedBehaviour, public ISetuppable, public ITickable {
public:
    // A drag pausing longer than this starts a new mound; a finger gone this long lets it relax.
    static constexpr float kNewDragGap = 0.1f;
    static constexpr float kFingerGone = 0.4f;
    // A relaxing mound lower than this is silent.
    static constexpr float kSilentStrength = 0.005f;

    std::vector<engine::Ref<engine::Renderer>> affectedRenderers;
    engine::Ref<engine::Material> floorMaterial;
    int priortyLevel = 1;
    // The mound's strength by the plant's distance across the floor (0 under the plant).
    engine::AnimationCurve distanceToStrengthCurve{{{0.0f, 0.0f}, {0.5f, 0.35f}, {1.2f, 0.8f}, {2.5f, 1.0f}}};
    // The swell of a new mound over its time (a little past full, then settling).
    engine::AnimationCurve bulgeAppearCurve{{{0.0f, 0.0f}, {0.12f, 1.2f}, {0.25f, 1.0f}}};
    // The mound's radius by the plant's distance.
    engine::AnimationCurve distanceToDistanceCurve{{{0.0f, 0.25f}, {1.5f, 0.45f}, {4.0f, 0.55f}}};

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void Tick() override;
    void SetTarget(const engine::Vector3& target);

    const engine::Ref<engine::Material>& material() const { return _material; }
    float strength() const { return _strength; }
    float distance() const { return _distance; }
    bool deflating() const { return _deflating; }
    bool inflating() const { return _goingToInflatedValue; }
    bool targeted() const { return _goingToTarget; }
    // The rustle's source while it is requested (null before the first drag).
    const engine::Ref<SASource>& loopSource() const { return _loopSource; }
    int loopRequests() const { return _loopRequests; }

protected:
    void Destroy() override;

private:
    float PlantDistance(const engine::Vector3& at) const;
    void RequestLoop(float volume, float pitch);

    engine::Ref<engine::Material> _material;
    int _distanceID = 0, _localPosID = 0;
    engine::WeakRef<engine::Transform> _plant;
    float _strength = 0.0f, _distance = 0.01f;
    engine::Vector3 _targetPos{0.0f};
    float _setTargetTime = -1000.0f;
    float _distancetoPlant = 0.0f;
    bool _goingToTarget = false, _deflating = false, _goingToInflatedValue = false;
    float _inflatedValue = 0.0f, _goingToInflationTime = 0.0f;
    engine::Ref<SASource> _loopSource;
    float _volumeMultiplier = 1.0f;
    int _loopRequests = 0;
};

} // namespace Gruvio
