// The conveyor belt (ConveyorBelt.h): the turntable's travel, the tip-off, the plate's ride and the
// belt's scroll.
#include "games/sushi/counter/ConveyorBelt.h"

#include "games/sushi/counter/CounterHooks.h"
#include "games/sushi/interface/AudioManager.h"
#include "games/sushi/stations/StationManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace Maroki {

namespace {
constexpr const char* kTilingAndOffset = "_TilingAndOffset";
// Keeps NaN and infinity from curves and paths out of transforms and sound. The fallback is the
// neutral value for the use: 0 for positions and turns, 1 for volume and pitch.
float Finite(float v, float fallback = 0.0f) { return std::isfinite(v) ? v : fallback; }
} // namespace

engine::Vector3 BeltPath::GetPoint(float t) const {
    t = std::clamp(Finite(t), 0.0f, 1.0f);
    if (point) return point(t);
    if (points.empty()) return engine::Vector3(0.0f);
    if (points.size() == 1) return points.front();
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
    if (total <= 0.0f) return points.front();
    // Time is a share of the whole length, not of the number of points. With points at x = 0, 1
    // and 4 the total is 4, so t = 0.5 gives 2: the first segment uses up 1, and the 1 left is a
    // third of the second, which lands on x = 2.
    float along = t * total;
    for (size_t i = 1; i < points.size(); ++i) {
        const float seg = glm::distance(points[i - 1], points[i]);
        // The last segment takes whatever is left, and min stops rounding from carrying the point
        // past its end. A segment of no length gives its end point, which avoids dividing by 0.
        if (along <= seg || i + 1 == points.size())
            return seg > 0.0f ? points[i - 1] + (points[i] - points[i - 1]) * std::min(along / seg, 1.0f) : points[i];
        along -= seg;
    }
    return points.back();
}

// Without a closestTime function the path is sampled evenly: 10 precision steps make 101 samples,
// 0.01 apart. On a tie the earlier time stays, because the comparison is strict.
float BeltPath::ClosestTimeFromPoint(const engine::Vector3& p, int precisionSteps) const {
    if (closestTime) return std::clamp(Finite(closestTime(p)), 0.0f, 1.0f);
    const int steps = std::max(precisionSteps, 1) * 10;
    float best = 0.0f, bestD = std::numeric_limits<float>::max();
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float d = glm::distance(GetPoint(t), p);
        if (d < bestD) {
            bestD = d;
            best = t;
        }
    }
    return best;
}

StationType ConveyorBelt::CurrentStation() const { return stationManager ? stationManager->type() : StationType::None; }

// A missing meal or an unfilled hook counts as no plate, so the turntable then stays where it is.
bool ConveyorBelt::PlatingHasMainPlate() const {
    return meal && meal->plating.hasMainPlate && meal->plating.hasMainPlate();
}

int ConveyorBelt::PlatingFoodsCount() const {
    return meal && meal->plating.platingFoodsCount ? meal->plating.platingFoodsCount() : 0;
}

void ConveyorBelt::Setup() {
    if (stationManager && !_subscribed) {
        // The handler holds a bare this, so it looks at the shared flag first. An expired flag
        // means the belt was destroyed, a false one that Unsetup has run; in both cases this is
        // not touched.
        stationManager->onStationSelect.push_back([alive = std::weak_ptr<bool>(_alive), this] {
            if (auto a = alive.lock(); a && *a) OnStationSelect();
        });
        _subscribed = true;
    }
    if (turntableTransform)
        _turntablePositionInConveyorBelt = turntableSpline.ClosestTimeFromPoint(turntableTransform->position(), 10);
    _turntableConveyorBeltAnimationEndTime = 1.0f;
    _plateConveyorAnimationDuration = curves.plateConveyorCurve.length();
    if (conveyorBeltMaterial && conveyorBeltMaterial->HasProperty(kTilingAndOffset))
        _tileAndScrolling = conveyorBeltMaterial->GetVector(kTilingAndOffset);
    // These point into this belt's own curves member. The copy constructor leaves them out, so a
    // copy has null pointers until its own Setup, and Step checks _conveyorCurve for that.
    _conveyorCurve = &curves.toPlatingStationCurve;
    _conveyorRotationCurve = &curves.toPlatingStationRotationCurve;
}

void ConveyorBelt::LateSetup() {}

void ConveyorBelt::Unsetup() {
    // The station manager's list keeps the handler; it finds the belt gone and does nothing.
    *_alive = false;
}

void ConveyorBelt::OnStationSelect() {
    const StationType current = CurrentStation();
    auto* customer = GetCounterHooks().Active();
    if (current == StationType::Serving) {
        _isServingStation = true;
        if (PlatingHasMainPlate()) {
            _turntableConveyorBeltAnimationEndTime = 0.0f;
            if (customer) customer->PlateEnterOnConveyorBelt(PlatingFoodsCount() == 0);
        }
        _conveyorCurve = &curves.toServingStationCurve;
        _conveyorRotationCurve = &curves.toServingStationRotationCurve;
    } else {
        // With no plate on its way, the customer's reaction to one is called off. A plate already
        // riding is still delivered, so the reaction stays.
        if (!_conveyorPresentationPlate && customer) customer->CancelReactToPlateEneter();
        // Going between two other stations with the turntable already at the plating end leaves
        // nothing to bring back. _previousStation is not updated on this way out, which does no
        // harm: it is compared with Serving alone, and is not Serving here.
        if (_previousStation != StationType::Serving && _turntablePositionInConveyorBelt >= 0.99f) return;
        _isServingStation = false;
        _canTryDeliverServingPlate = false;
        _turntableConveyorBeltAnimationEndTime = 1.0f;
        _conveyorCurve = &curves.toPlatingStationCurve;
        _conveyorRotationCurve = &curves.toPlatingStationRotationCurve;
    }
    _turntableConveyorAnimationDuration = _conveyorCurve->length();
    // The travel clock starts only with a main plate to carry. It starts from the present
    // position, so changing station in mid-travel turns the table round without a jump.
    if (PlatingHasMainPlate()) {
        _turntableConveyorAnimationTime = 0.0f;
        _isMovingBackTurntable = false;
        _turntableConveyorAnimationStartTime = _turntablePositionInConveyorBelt;
    }
    _previousStation = current;
}

bool ConveyorBelt::IsMoving() const {
    return (_turntableConveyorAnimationTime >= 0.0f && !_isMovingBackTurntable) ||
           (_conveyorPresentationPlate && _plateConveyorAnimationTime >= 0.0f);
}

// Narrower than IsMoving: it needs the serving station, and it counts only the first second of the
// plate's ride. The empty turntable's way back counts in neither.
bool ConveyorBelt::ShouldScroll() const {
    if (CurrentStation() != StationType::Serving) return false;
    return (_turntableConveyorAnimationTime >= 0.0f && !_isMovingBackTurntable) ||
           (_conveyorPresentationPlate && _plateConveyorAnimationTime >= 0.0f && _plateConveyorAnimationTime < 1.0f);
}

void ConveyorBelt::LateTick() { Step(engine::Time::deltaTime()); }

// The order matters: the turntable's arrival opens delivery, delivery may put a plate on the belt,
// and that plate moves in the same step. The turntable's way back, started by the delivery, begins
// with the next step.
void ConveyorBelt::Step(float dt) {
    dt = std::max(Finite(dt), 0.0f);
    // The turntable.
    if (_turntableConveyorAnimationTime >= 0.0f && _conveyorCurve) {
        _turntableConveyorAnimationTime += dt;
        const float p = Finite(_conveyorCurve->Evaluate(_turntableConveyorAnimationTime));
        // Moves from start to end by the curve's share p: from 1 to 0 with p = 0.25 the position
        // is 0.75.
        _turntablePositionInConveyorBelt =
            _turntableConveyorAnimationStartTime +
            p * (_turntableConveyorBeltAnimationEndTime - _turntableConveyorAnimationStartTime);
        if (turntableTransform) {
            const engine::Vector3 at = turntableSpline.GetPoint(_turntablePositionInConveyorBelt);
            turntableTransform->SetPosition({at.x, turntableTransform->position().y, at.z});
            const float turn = Finite(_conveyorRotationCurve ? _conveyorRotationCurve->Evaluate(_turntableConveyorAnimationTime) : 0.0f);
            turntableTransform->SetRotation(engine::Quat::AngleAxis(turn, engine::Vec3::up) * turntableTransform->rotation());
        }
        const StationType current = CurrentStation();
        if (current == StationType::Serving || current == StationType::PlatePresentation) {
            auto hub = AudioHub::restaurant();
            _turntableVolume = Finite(curves.conveyorVolumeCurve.Evaluate(p), 1.0f);
            const float pitch = curves.conveyorPitchCurve.keyCount() ? Finite(curves.conveyorPitchCurve.Evaluate(p), 1.0f)
                                                                     : AudioManager::kOwnPitch;
            if (hub && turntableTransform)
                _conveyorBeltLoopSource = AudioManager::PlayLoop(hub->presentation.conveyorBeltLoop, _conveyorBeltLoopSource,
                                                                 turntableTransform->position(), _turntableVolume, pitch);
            ++_motorLoopFrames;
        }
        // -1 marks a turntable at rest. An end time other than 1 means it reached the counter, so
        // delivery may be tried; the trip back ends at 1 and does not open it again.
        if (_turntableConveyorAnimationTime > _turntableConveyorAnimationDuration) {
            _turntableConveyorAnimationTime = -1.0f;
            _isMovingBackTurntable = false;
            if (_turntableConveyorBeltAnimationEndTime != 1.0f) _canTryDeliverServingPlate = true;
        }
    }
    // Tried again in each step until the meal can take the plate, or until another station is
    // chosen and clears the flag.
    if (_canTryDeliverServingPlate) TryDeliverServingPlate();
    // The riding plate.
    if (_conveyorPresentationPlate && _plateConveyorAnimationTime >= 0.0f) {
        const float before = _plateConveyorAnimationTime;
        _plateConveyorAnimationTime += dt;
        const float time = _plateConveyorAnimationTime;
        const float q = Finite(curves.plateConveyorCurve.Evaluate(time));
        _platePositionInConveyorBelt =
            _plateConveyorAnimationStartTime + q * (_plateConveyorAnimationEndTime - _plateConveyorAnimationStartTime);
        // Fades in the plate's offset on the belt: with plateJumpTime 0.4, a step of 0.1 s adds
        // 0.25. A time of 0 or less applies it in full at once.
        _plateJumpT = plateJumpTime > 0.0f ? std::min(_plateJumpT + dt / plateJumpTime, 1.0f) : 1.0f;
        if (auto t = _conveyorPresentationPlate->instanceTransform) {
            const engine::Vector3 at = plateSpline.GetPoint(_platePositionInConveyorBelt);
            t->SetPosition(engine::Vector3(at.x, Finite(curves.plateJumpCurve.Evaluate(time)) + _plateInitPosY, at.z) +
                           _plateJumpT * _conveyorPresentationPlate->conveyorBeltOffset);
            t->SetRotation(engine::Quat::AngleAxis(Finite(curves.plateRotationCurve.Evaluate(time)), engine::Vec3::forward) *
                           _conveyorPresentationPlate->rotationOnTurntable);
        }
        const float middle = std::max(_plateConveyorAnimationDuration - 1.0f, 0.0f);
        // True in the one step that crosses the mark: with a length of 3 s the mark is 2, and a
        // step from 1.95 to 2.05 passes it. For a length of 1 s or less the mark is 0, so the
        // first step with time in it fires. A long step may pass both marks, and the middle still
        // comes before the end.
        if (before <= middle && time > middle) MiddleDelivery();
        if (time > _plateConveyorAnimationDuration) EndDelivery();
    }
    // The belt's scroll.
    if (ShouldScroll()) {
        // The phase climbs to 0.5 and waits there while the belt runs. Once it stops, the branch
        // below runs the phase on to 1 and back to 0, so the scroll curve's second half is the
        // slowing down.
        _scrollingT = std::min(_scrollingT + (scrollSpeed > 0.0f ? dt / scrollSpeed : 1.0f), 0.5f);
    } else if (_scrollingT > 0.0f && _scrollingT < 1.0f) {
        _scrollingT += scrollSpeed > 0.0f ? dt / scrollSpeed : 1.0f;
        if (_scrollingT > 1.0f) _scrollingT = 0.0f;
    } else {
        _scrollingT = 0.0f;
        return;
    }
    // While the turntable is between the ends, the scroll follows its position, so 0.25 gives
    // -0.5. Otherwise the curve's value is added up over time, going on from the last amount.
    if (_turntablePositionInConveyorBelt > 0.0f && _turntablePositionInConveyorBelt < 1.0f && !_isMovingBackTurntable)
        _scrollingAmount = _turntablePositionInConveyorBelt * -2.0f;
    else
        _scrollingAmount += Finite(curves.conveyorScrollCurve.Evaluate(_scrollingT)) * dt;
    _tileAndScrolling.z = _scrollingAmount;
    if (conveyorBeltMaterial) conveyorBeltMaterial->SetVector(kTilingAndOffset, _tileAndScrolling);
}

void ConveyorBelt::TryDeliverServingPlate() {
    // The customer must have no plate and no food left, and the plating table must hold food. When
    // this or the transfer below fails, the flag stays set and the next step tries again.
    if (!meal || meal->ServingHasPresentationPlate() || meal->GetFoodCount() != 0 || PlatingFoodsCount() <= 0) return;
    auto plate = meal->DoPointOfNoReturnPlateTransfer();
    if (!plate) return;
    _conveyorPresentationPlate = plate;
    plate->rotationOnTurntable = plate->instanceTransform->rotation();
    _plateInitPosY = plate->instanceTransform->position().y;
    _plateConveyorAnimationTime = 0.0f;
    _plateJumpT = 0.0f;
    if (turntableAnimation && turntableAnimation->HasClip(turntableTiltPlateClip))
        turntableAnimation->Play(turntableTiltPlateClip);
    // Sends the emptied turntable back to the plating end while the child is still at the serving
    // station. _isMovingBackTurntable keeps this trip out of IsMoving and ShouldScroll.
    _turntableConveyorAnimationTime = 0.0f;
    _turntableConveyorBeltAnimationEndTime = 1.0f;
    _turntableConveyorAnimationStartTime = _turntablePositionInConveyorBelt;
    _conveyorCurve = &curves.turntableDeliveredCurve;
    _conveyorRotationCurve = &curves.turntableDeliveredRotationCurve;
    _turntableConveyorAnimationDuration = _conveyorCurve->length();
    _canTryDeliverServingPlate = false;
    _isMovingBackTurntable = true;
    meal->FoodJump();
    if (auto hub = AudioHub::restaurant()) {
        if (turntableTransform)
            AudioManager::PlayEffect(hub->presentation.turntableThrowingOffPlate, turntableTransform->position(), -1.0f,
                                     -1.0f);
        const auto& impact = plate->plateType == PresentationPlate::PlateType::Porcelain
                                 ? hub->presentation.platePorcelainOnConveyorBeltImpact
                                 : hub->presentation.plateWoodOnConveyorBeltImpact;
        AudioManager::PlayEffect(impact, plate->instanceTransform->position(), -1.0f, -1.0f);
    }
}

void ConveyorBelt::MiddleDelivery() {
    if (meal) meal->SetFullyDeliveredPresentationPlate();
}

void ConveyorBelt::EndDelivery() {
    // Let go before the meal is told, so ridingPlate() is already null during its calls. Step
    // calls this last in the plate's block, after its final use of the plate.
    _conveyorPresentationPlate = nullptr;
    _plateJumpT = 0.0f;
    _plateConveyorAnimationTime = -1.0f;
    if (meal) {
        meal->SetFinalDeliveredPresentationPlate();
        meal->FoodBounce();
    }
}

} // namespace Maroki
