// ConveyorBelt: carries the finished dish from the plating table to the counter. A turntable
// travels along the belt to whichever of the two stations the child is at; when the customer can
// take a plate, the turntable tips it off, the plate rides along the belt to the customer, and the
// belt's texture scrolls while its motor sounds. The paths are reached through BeltPath, which the
// scenes fill from the game's splines (or from a polyline of points).
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/counter/Meal.h"
#include "games/sushi/counter/PresentationPlate.h"
#include "games/sushi/interface/AudioHubs.h"
#include "games/sushi/kit/AnimationCurveHubLayout.h"
#include "games/sushi/kit/Lifecycle.h"
#include "games/sushi/stations/Station.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animation;
class Material;
class Transform;
} // namespace engine

namespace Maroki {

class StationManager;

// A path along the belt, time 0 at the counter's end and 1 at the plating table's. Either the two
// functions are given (a spline), or the points make a polyline evaluated by its length.
struct GAMES_SUSHI_API BeltPath {
    std::function<engine::Vector3(float t)> point;
    std::function<float(const engine::Vector3& p)> closestTime;
    std::vector<engine::Vector3> points;

    engine::Vector3 GetPoint(float t) const;
    // The time in 0..1 of the path's point nearest p.
    float ClosestTimeFromPoint(const engine::Vector3& p, int precisionSteps) const;
};

class GAMES_SUSHI_API ConveyorBelt : public MasterBehaviour {
public:
    ConveyorBelt() = default;
    ConveyorBelt(const ConveyorBelt& o)
        : MasterBehaviour(o), turntableTransform(o.turntableTransform), turntableSpline(o.turntableSpline),
          plateSpline(o.plateSpline), meal(o.meal), conveyorBeltMaterial(o.conveyorBeltMaterial),
          turntableAnimation(o.turntableAnimation), turntableTiltPlateClip(o.turntableTiltPlateClip),
          curves(o.curves), scrollSpeed(o.scrollSpeed), plateJumpTime(o.plateJumpTime) {}

    engine::Ref<engine::Transform> turntableTransform;
    BeltPath turntableSpline, plateSpline;
    Meal* meal = nullptr;
    engine::Ref<engine::Material> conveyorBeltMaterial;
    engine::Ref<engine::Animation> turntableAnimation;
    std::string turntableTiltPlateClip = "turntable_tilt_plate";
    curve_groups::ConveyorBelt curves;
    StationManager* stationManager = nullptr;
    float scrollSpeed = 1.0f;
    float plateJumpTime = 0.4f;

    bool IsMoving() const;
    bool ShouldScroll() const;
    void TryDeliverServingPlate();
    void MiddleDelivery();
    void EndDelivery();
    void OnStationSelect();
    // One late tick with the frame time dt (the tick passes the engine's).
    void Step(float dt);

    float turntablePosition() const { return _turntablePositionInConveyorBelt; }
    bool isTurntableMoving() const { return _turntableConveyorAnimationTime >= 0.0f; }
    bool isMovingBack() const { return _isMovingBackTurntable; }
    bool canTryDeliver() const { return _canTryDeliverServingPlate; }
    StationType previousStation() const { return _previousStation; }
    const engine::Ref<PresentationPlate>& ridingPlate() const { return _conveyorPresentationPlate; }
    float scrollAmount() const { return _scrollingAmount; }
    float scrollPhase() const { return _scrollingT; }
    // Frames the motor loop was refreshed (the session's check and the tests read it).
    int motorLoopFrames() const { return _motorLoopFrames; }

protected:
    void Setup() override;
    void LateSetup() override;
    void LateTick() override;
    void Unsetup() override;

private:
    StationType CurrentStation() const;
    bool PlatingHasMainPlate() const;
    int PlatingFoodsCount() const;

    engine::Ref<PresentationPlate> _conveyorPresentationPlate;
    float _turntablePositionInConveyorBelt = 1.0f;
    float _turntableConveyorAnimationTime = -1.0f;
    float _turntableConveyorAnimationDuration = 0.0f;
    float _turntableConveyorAnimationStartTime = 1.0f, _turntableConveyorBeltAnimationEndTime = 1.0f;
    float _platePositionInConveyorBelt = 0.0f;
    float _plateConveyorAnimationTime = -1.0f;
    float _plateConveyorAnimationDuration = 0.0f;
    float _plateConveyorAnimationStartTime = 0.0f, _plateConveyorAnimationEndTime = 1.0f;
    float _plateJumpT = 0.0f;
    float _plateInitPosY = 0.0f;
    bool _isServingStation = false;
    const engine::AnimationCurve* _conveyorCurve = nullptr;
    const engine::AnimationCurve* _conveyorRotationCurve = nullptr;
    engine::Ref<SASource> _conveyorBeltLoopSource;
    bool _canTryDeliverServingPlate = false;
    bool _isMovingBackTurntable = false;
    StationType _previousStation = StationType::None;
    engine::Vector4 _tileAndScrolling{1, 1, 0, 0};
    float _scrollingT = 0.0f;
    float _scrollingAmount = 0.0f;
    float _turntableVolume = 0.0f;
    int _motorLoopFrames = 0;
    bool _subscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Maroki
