// The pot's finger and squash, its halo and the meter dial (see the header).
#include "games/plant_lab/plants/Pot.h"

#include "games/plant_lab/kit/PanState.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/plants/PottedPlant.h"
#include "games/plant_lab/plants/PottedPlantManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Gruvio {

namespace {
// Turns a finger into a potting, a squash or a camera pan. ReceiveTouch holds the finger in a
// retained PanState, and Tick follows it until it lifts or slides away; each path that drops the
// state calls Unretain first. Tick then turns _pressScaleLerp into the scale of the pot and the
// height of the plant, working from the rest values that Setup stores, so Setup has to run before
// it. The meter works apart from this, asking the pot manager for progress at intervals.
constexpr float kRayLength = 200.0f;

// Lands exactly on the target instead of passing it: from 0.95 towards 1 with step 0.08 it returns
// 1.
float PressTowards(float from, float to, float step) {
    if (std::abs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}
} // namespace

// [SECTION] The halo -------------------------------------------------------------------------------

void PottedPlantHalo::Show() {
    if (haloObject) haloObject->SetActive(true);
    _clip = "idle";
}

// Only a halo that has a clip can fade. The object stays active, so shown() holds until Disable.
void PottedPlantHalo::Hide() {
    if (!_clip.empty()) _clip = "end";
}

void PottedPlantHalo::Disable() {
    if (haloObject) haloObject->SetActive(false);
    _clip.clear();
}

bool PottedPlantHalo::shown() const { return haloObject && haloObject->activeSelf(); }

// [SECTION] The pot --------------------------------------------------------------------------------

void Pot::Setup() {
    if (!scalingPivot) scalingPivot = transform();
    // Recorded at rest: running Setup in the middle of a squash would make the squashed size the
    // new normal.
    _originalScale = scalingPivot->localScale();
    if (pottedPlant && pottedPlant->growingPivot)
        _originalGrowthPivotPosition = pottedPlant->growingPivot->localPosition();
}

bool Pot::TouchOverPot(const STTouchRef& touch) const {
    auto cam = engine::Camera::main();
    if (!touch || !collider || !cam) return false;
    engine::RaycastHit hit;
    return collider->Raycast(touch->ToRay(cam.get()), hit, kRayLength);
}

bool Pot::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!seedlingsWaiting || !seedlingsWaiting()) return false;
    return TouchOverPot(touch);
}

void Pot::ReceiveTouch(const STTouchRef& touch) {
    auto ts = TouchSystem::Instance();
    if (!ts) return;
    if (_panState) _panState->Unretain();
    _panState = ts->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [](const STTouch& t) { return PanState::RawPosition(t); });
    _isWaitingToDecideTouchOwnership = true;
    _heldFor = 0.0f;
    if (playSound) playSound("plantFootstepLight");
    Bounce();
}

void Pot::Bounce() {
    if (playSound) playSound("plantFootstepLight");
    _shouldBounce = true;
}

void Pot::Tick() {
    const float dt = engine::Time::deltaTime();
    bool over = false;
    if (_panState) {
        _panState->Update();
        // Copied out of the state because the slide branch clears _panState before it hands the
        // touch on.
        const STTouchRef touch = _panState->Touch;
        over = TouchOverPot(touch);
        auto manager = PottedPlantManager::Current();
        if (_panState->IsEnded()) {
            _panState->Unretain();
            _panState = nullptr;
            // Asked again at the lift, since the seedlings may have gone while the finger was
            // down. Here an unset hook does not block the potting, unlike in ShouldReceiveTouch.
            if (over && (!seedlingsWaiting || seedlingsWaiting())) {
                ++_pottings;
                if (onPotted) onPotted(pottedPlant);
                pottedPlant->halo.Hide();
                if (manager) manager->HidePotIndicators(pottedPlant);
            }
            if (manager) manager->isHaloIndicatorAnimating = false;
        } else {
            if (manager) manager->isHaloIndicatorAnimating = !over;
            _heldFor += dt;
            // The choice stays open only during the tap time. Once that passes without a slide the
            // pot keeps the finger, and later slides no longer reach the camera.
            if (_isWaitingToDecideTouchOwnership && touch) {
                if (touch->Slided()) {
                    // A slide pans the room instead: the camera takes the finger, nothing is potted.
                    _panState->Unretain();
                    _panState = nullptr;
                    _isWaitingToDecideTouchOwnership = false;
                    if (handOverTouch) handOverTouch(touch);
                } else if (!touch->IsInTapTime()) {
                    _isWaitingToDecideTouchOwnership = false;
                }
            }
        }
    }
    // The squash: pressed while held, a full squash and spring back after a tap.
    const bool atRest = std::abs(_pressScaleLerp) < 1e-4f || std::abs(_pressScaleLerp - 1.0f) < 1e-4f;
    // A press starts only from fully up or fully down, and _shouldBounce then carries it to 1 even
    // if the finger has left. Pressing takes 1 / 5 = 0.2 s, springing back about 0.13 s. A finger
    // held over the pot keeps it at 1, because that also counts as rest.
    if ((atRest && over && _panState) || _shouldBounce) {
        _shouldBounce = true;
        _pressScaleLerp = PressTowards(_pressScaleLerp, 1.0f, 5.0f * dt);
        if (std::abs(_pressScaleLerp - 1.0f) < 1e-4f) _shouldBounce = false;
    } else {
        _pressScaleLerp = PressTowards(_pressScaleLerp, 0.0f, 7.5f * dt);
    }
    if (!scalingPivot) return;
    float pulse = 0.0f;
    auto manager = PottedPlantManager::Current();
    // While the indicator is on, the pot swells and shrinks by 4% once a second.
    if (manager && manager->isHaloIndicatorOn)
        pulse = 0.04f * std::sin(std::fmod(engine::Time::time(), 1.0f) * 6.2831853f);
    const float p = std::clamp(_pressScaleLerp, 0.0f, 1.0f);
    // At full press without pulse the height is 0.8 and the width 1.12, which keeps the volume
    // about equal (0.8 x 1.12 x 1.12 = 1.003). Scaling from the stored rest values stops errors
    // from adding up over frames.
    const float sy = 1.0f - 0.2f * p + pulse;
    scalingPivot->SetLocalScale({_originalScale.x * (1.0f + 0.12f * p + pulse), _originalScale.y * sy,
                                 _originalScale.z * (1.0f + 0.12f * p + pulse)});
    // The plant sinks with the squashed pot.
    if (pottedPlant && pottedPlant->growingPivot)
        pottedPlant->growingPivot->SetLocalPosition({_originalGrowthPivotPosition.x,
                                                     _originalGrowthPivotPosition.y * sy * (1.0f - 0.05f * p),
                                                     _originalGrowthPivotPosition.z});
}

void Pot::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    pottedPlant = nullptr;
    seedlingsWaiting = nullptr;
    onPotted = nullptr;
    playSound = nullptr;
    handOverTouch = nullptr;
}

// [SECTION] The meter ------------------------------------------------------------------------------

float PottedPlantMeter::DialAngle(double elapsed, double interval) {
    // 45 of 60 gives 270 degrees and 90 of 60 stops at 360; a negative ratio gives 0.
    if (interval == 0.0 || !std::isfinite(elapsed) || !std::isfinite(interval)) return 0.0f;
    return static_cast<float>(std::clamp(elapsed / interval, 0.0, 1.0) * 360.0);
}

void PottedPlantMeter::Setup() { _org = transform()->localEulerAngles(); }

void PottedPlantMeter::UpdateDial() {
    auto manager = PottedPlantManager::Current();
    const auto [elapsed, interval] =
        manager ? manager->GetPottedPlantNextGrowingSegment() : std::pair<double, double>{0.0, 0.0};
    _angle = DialAngle(elapsed, interval);
    // Turned from the rest angles each time, so repeated updates do not add up.
    transform()->SetLocalEulerAngles(_org + engine::Vector3(0.0f, 0.0f, -_angle));
}

void PottedPlantMeter::Tick() {
    _wait -= engine::Time::deltaTime();
    if (_wait > 0.0f) return;
    // frequency is a wait in seconds, not a rate: 0.5 refreshes the dial about twice a second.
    _wait = frequency;
    UpdateDial();
}

} // namespace Gruvio
