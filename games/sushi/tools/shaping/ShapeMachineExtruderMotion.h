// The extruder's two moving parts, run by the extruder every frame it stands at its station, the
// mouth first: the mouth's nozzle turns with the twist (-90 degrees at none, +90 at full) and
// swells with the girth (0.75 to 1.3 times its rest size, sprung, and never under 0.75 across),
// its screw thickening and its nozzle sliding forward as the girth grows; the body sways in answer
// to how fast the mouth turns and swells. Springs run on the smoothed frame time.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/kit/AnimationCurves.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshFilter;
class Transform;
} // namespace engine

namespace Maroki {

class FoodExtrusionShapeInfo;
class ShaperTool;
class ShapeMachineExtruderBody;

// A damped spring step: the speed loses its damped share and gains factor x (target - value), is
// clamped to +-maxSpeed, and moves the value.
GAMES_SUSHI_API void StepExtruderSpring(float& value, float& speed, float target, float factor, float damp,
                                        float maxSpeed, float dt);

class GAMES_SUSHI_API ShapeMachineExtruderMouth {
public:
    float nozzleMinScale = 0.75f, nozzleMaxScale = 1.3f;
    float nozzleScaleAnimationSpringMaxSpeed = 20.0f;
    float nozzleScaleAnimationSpringFactor = 1000.0f, nozzleScaleAnimationSpringDamp = 300.0f;
    float nozzleScaleYAnimationSpringFactor = 1000.0f, nozzleScaleYAnimationSpringDamp = 300.0f;
    float nozzleOffsetAnimationSpringFactor = 500.0f, nozzleOffsetAnimationSpringDamp = 30.0f;
    float nozzleTwistAnimationSpringFactor = 1000.0f, nozzleTwistAnimationSpringDamp = 30.0f;
    static constexpr float kTwistMaxSpeed = 12.0f;
    static constexpr float kLeastScale = 0.75f;

    // While the tool shapes the mouth squeezes: the load's time curve (from the shaping's start)
    // picks the squeeze added to its size, across twice and along; as the shaping ends the last
    // squeeze fades by the release's curve over the release's time curve.
    engine::AnimationCurve loadTimeCurve, releaseTimeCurve;
    Vector2AnimationCurve loadScaleCurve, releaseScaleCurve;

    // A new shape: the mouth draws in by the retract's curves (across twice and along) while its
    // shaped nozzle shrinks away; at the retract's end the nozzle takes the shape selected then and
    // the mouth comes back out by the appear's curves (the drawn-in size fading away) with the
    // shaped nozzle growing back to its rest size.
    engine::AnimationCurve retractTimeCurve, appearTimeCurve, shapeNozzleRetractScaleCurve, shapeNozzleAppearScaleCurve;
    Vector2AnimationCurve retractScaleCurve, appearScaleCurve;

    // The parts it moves (any may be missing: that part stays).
    engine::Ref<engine::Transform> nozzleTransform, screwTransform, rotationGroup, translationGroup, scaleGroup;
    // The nozzle piece in the selected shape and its look (the shape's cross-section model).
    engine::Ref<engine::Transform> shapeNozzleTransform;
    engine::Ref<engine::MeshFilter> shapeNozzleFilter;

    // Records the rest poses; the springs start at rest (the girth's at its middle).
    void Setup();
    void OnStationUpdate(const ShaperTool& tool, ShapeMachineExtruderBody* body);

    float scaleValue() const { return _scaleAnimationValue; }
    float scaleYValue() const { return _scaleYAnimationValue; }
    float scaleTarget() const { return _scaleLerpedTarget; }
    float twistValue() const { return _springTwistValue; }
    const engine::Vector3& startScale() const { return _startScale; }
    const engine::Quaternion& startRotation() const { return _startRotation; }
    bool loading() const { return _loadTime >= 0.0f; }
    bool retracting() const { return _retractTime >= 0.0f; }
    bool appearing() const { return _appearTime >= 0.0f; }
    // The catalogue shape the nozzle shows (none before the first shows).
    const FoodExtrusionShapeInfo* shownShape() const { return _shownShape; }
    // Starts the retract (unless it runs), cancelling an appear.
    void OnShapeChanged();
    bool releasing() const { return _releaseTime >= 0.0f; }

private:
    bool _setUp = false;
    engine::Quaternion _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 _startScale{1.0f}, _startPosition{0.0f}, _nozzleStartPosition{0.0f}, _screwStartScale{1.0f};
    float _scaleLerpedTarget = 1.0f, _scaleAnimationValue = 1.0f, _scaleAnimationSpeed = 0.0f;
    float _scaleYAnimationValue = 1.0f, _scaleYAnimationSpeed = 0.0f;
    float _nozzleOffsetAnimationValue = 0.0f, _nozzleOffsetAnimationSpeed = 0.0f;
    float _springTwistValue = 0.5f, _springTwistSpeed = 0.0f;
    float _loadTime = -1.0f, _releaseTime = -1.0f;
    engine::Vector3 _loadScale{0.0f};
    // Shows the tool's selected shape on the nozzle piece.
    void ShowShape(const ShaperTool& tool);
    float _retractTime = -1.0f, _appearTime = -1.0f;
    engine::Vector3 _changeScale{0.0f}, _appearScale{0.0f}, _shapeNozzleStartScale{1.0f};
    float _shapeNozzleAppearScale = 1.0f, _shapeNozzleRetractFactor = 1.0f;
    const FoodExtrusionShapeInfo* _shownShape = nullptr;
    const FoodExtrusionShapeInfo* _seenShape = nullptr;
};

// The body's sway: while the mouth swells or turns (it tells the body how fast, -1..1, each frame)
// the matching reaction plays its time curve and the body takes the offset and turn its curves give
// at that time, scaled in their alternating parts by the reaction's speed. On top of those: a new
// shape leans it back as the mouth draws in and lets it spring back as the mouth comes out; a
// food bumping into the machine rocks it, away from the side it came from and harder the faster
// it came; while the tool shapes it strains (harder at a thicker girth) and lets go as it stops.
class GAMES_SUSHI_API ShapeMachineExtruderBody {
public:
    engine::Ref<engine::Transform> bodyGroup;
    engine::AnimationCurve scaleChangeTimeCurve, twistChangeTimeCurve;
    Vector3AnimationCurve scaleChangeOffsetCurve, scaleChangeRotationCurve;
    Vector3AnimationCurve twistChangeOffsetCurve, twistChangeRotationCurve;
    // A new shape: the retract's and appear's time curves are the mouth's; the appear's offset and
    // turn are shares (per axis) of where the retract left the body.
    engine::AnimationCurve shapeChangeRetractTimeCurve, shapeChangeAppearTimeCurve;
    Vector3AnimationCurve shapeChangeRetractOffsetCurve, shapeChangeRetractRotationCurve;
    Vector3AnimationCurve shapeChangeAppearOffsetCurve, shapeChangeAppearRotationCurve;
    // A food's bump: the rock's time curve, offset and turn (its z turn times the bump's factor),
    // the factor by the contact's squared speed and by its distance across from the body.
    engine::AnimationCurve foodImpactTimeCurve, foodImpactSpeedCurve, foodImpactDistanceCurve;
    Vector3AnimationCurve foodImpactOffsetCurve, foodImpactRotationCurve;
    static constexpr float kFoodImpactAnimationSpeed = 1.0f;
    // The strain while shaping and its letting go (the release's parts are shares of the strain's).
    engine::AnimationCurve loadTimeCurve, releaseTimeCurve;
    Vector3AnimationCurve loadOffsetCurve, loadRotationCurve, releaseOffsetCurve, releaseRotationCurve;

    void Setup();
    void ReactToScale(float velocity);
    void ReactToTwist(float velocity);
    // Starts the lean of a new shape unless it runs, cancelling its spring back.
    void OnShapeChanged();
    // A bump at `point` (world x, y) with the food's speed against the body; ignored while a bump
    // plays. Without a contact the rock plays unscaled in its turn.
    void OnCollision(bool hasContact, engine::Vector2 point, engine::Vector2 relativeVelocity, float bodyX);
    void OnStationUpdate(const ShaperTool& tool);

    bool scaleReactionRuns() const { return _scale.timer >= 0.0f; }
    bool twistReactionRuns() const { return _twist.timer >= 0.0f; }
    float twistReactionSpeed() const { return _twist.speed; }
    bool retracting() const { return _retractTime >= 0.0f; }
    bool appearing() const { return _appearTime >= 0.0f; }
    bool impactRuns() const { return _impactTime >= 0.0f; }
    float impactFactor() const { return _impactFactor; }
    bool loading() const { return _loadTime >= 0.0f; }
    bool releasing() const { return _releaseTime >= 0.0f; }

private:
    struct Reaction {
        float timer = -1.0f, speed = 0.0f, target = 0.0f;
        bool detector = false, lastDetector = false;
    };
    // Advances one reaction; true when it ran this frame (its parts are then added).
    static bool Step(Reaction& r, const engine::AnimationCurve& time, const Vector3AnimationCurve& offset,
                     const Vector3AnimationCurve& rotation, engine::Vector3& outOffset,
                     engine::Quaternion& outRotation);

    Reaction _scale, _twist;
    float _retractTime = -1.0f, _appearTime = -1.0f;
    engine::Vector3 _changeOffset{0.0f}, _changeRotation{0.0f}, _appearOffset{0.0f}, _appearRotation{0.0f};
    float _impactTime = -1.0f, _impactFactor = 0.0f;
    float _loadTime = -1.0f, _releaseTime = -1.0f, _loadStrength = 0.0f;
    engine::Vector3 _loadOffset{0.0f}, _loadRotation{0.0f};
};

// Passes the 2D contacts beginning on its object (the machine's body, where foods land and bump)
// to the extruder's body.
class GAMES_SUSHI_API ShapeMachineCollisionDetector : public engine::Component {
public:
    ShapeMachineExtruderBody* body = nullptr;
    // The body's middle across, in world x: contacts left of it rock it the other way.
    engine::Ref<engine::Transform> bodyCentre;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

} // namespace Maroki
