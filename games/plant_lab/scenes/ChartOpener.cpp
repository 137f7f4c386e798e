// The lab's hanging chart (see the header).
#include "games/plant_lab/scenes/ChartOpener.h"

#include "games/plant_lab/base/LabServices.h"
#include "games/plant_lab/character/CharacterPlant.h"
#include "games/plant_lab/chart_and_toys/ChartParts.h"
#include "games/plant_lab/game/GameManager.h"
#include "games/plant_lab/kit/AudioHub.h"
#include "games/plant_lab/kit/AudioManager.h"
#include "games/plant_lab/kit/TouchSystem.h"
#include "games/plant_lab/scenes/LabController.h"
#include "games/plant_lab/scenes/SceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Gruvio {

using engine::Vector3;

namespace {
// Seconds without a pull before the handle is nudged. The first pull or nudge sets
// _isHandleHinting, which is not cleared again, so the shorter interval holds from then on.
constexpr float kFirstHandleHintInterval = 10.0f;
constexpr float kFollowingHandleHintsInterval = 5.0f;
constexpr float kHandleHintForce = 400.0f;
} // namespace

// A speed of -1.5 drops the chart after a pull of only 5 %, a finger at rest needs more than 30 %,
// and one moving up at 0.2 lets it spring back even from 80 %.
bool ChartOpener::ShouldDropOnRelease(bool tapped, float speedY, float pulledFraction) {
    return tapped || speedY < -1.0f || (speedY <= 0.0f && pulledFraction > kDropFraction);
}

engine::Camera* ChartOpener::InterfaceCamera() const {
    if (_sceneController && _sceneController->guiCamera) return _sceneController->guiCamera.get();
    return nullptr;
}

float ChartOpener::AutoHideHeight() {
    const auto collisions = CollisionManager::Instance();
    if (!collisions) return std::numeric_limits<float>::infinity();
    const engine::Bounds& room = collisions->sceneBounds;
    return room.min().y + 0.9f * room.size().y;
}

float ChartOpener::PlantTopOverAutoHide() const {
    if (!_sceneController || !_sceneController->currentPlant) return 0.0f;
    const auto& plant = _sceneController->currentPlant;
    if (!plant->collider) return 0.0f;
    const float over = plant->collider->bounds().max().y - _yToStartHandleAutoHide;
    // Without a collision manager the threshold is infinite and the difference is minus infinity,
    // which counts as 0 here. A plant below the threshold gives a negative number, so callers test
    // for more than 0.
    return std::isfinite(over) ? over : 0.0f;
}

void ChartOpener::Setup() {
    if (chartRigidBody) _chartTransform = chartRigidBody->transform();
    if (handleRigidBody) _handleTransform = handleRigidBody->transform();
    if (connectorRigidBody) _connectorTransform = connectorRigidBody->transform();
    // Without a chart body nothing below is set, and FixedTick and LateTick both stop at the same
    // null check.
    if (!_chartTransform) return;
    _interactionPlane = engine::Plane({0.0f, 0.0f, -1.0f}, _chartTransform->position());
    _sceneController = SceneController::Current();
    _originalChartPosition = _chartTransform->position();
    if (auto* camera = InterfaceCamera()) {
        // The bottom lies marginToBottom below the visible edge, so a dropped chart hangs past it.
        // This height is the zero point for the pull fraction, the lean limit and the ambience.
        _bottomOfScreen = camera->ViewportToWorldPoint({0.0f, 0.0f, camera->farClipPlane()}).y - marginToBottom;
        _topOfScreen = camera->ViewportToWorldPoint({0.0f, 1.0f, camera->farClipPlane()}).y;
    } else {
        _bottomOfScreen = _originalChartPosition.y - 10.0f;
        _topOfScreen = _originalChartPosition.y + 1.0f;
    }
    _inLab = _sceneController && _sceneController->SceneKind() == LabSceneKind::Lab;
    if (_inLab) _yToStartHandleAutoHide = AutoHideHeight();
    if (ChartBetweenScenesData::shouldMoveUpCurtain) {
        // The flag is set by the chart scene on its way out and used up here, so a later visit to
        // the lab starts with the chart hanging as usual.
        ChartBetweenScenesData::shouldMoveUpCurtain = false;
        _isMovedToBottom = true;
        _moveToBottomStartTime = engine::Time::time();
        // Kinematic, so neither forces nor the hinges move the chart until FixedTick releases it
        // after releaseDelay. Body and transform are both placed, which keeps physics and picture
        // together from the first frame.
        chartRigidBody->SetIsKinematic(true);
        Vector3 p = _chartTransform->position();
        p.y = _bottomOfScreen;
        chartRigidBody->SetPosition(p);
        _chartTransform->SetPosition(p);
        if (handleRootTransform) handleRootTransform->SetPosition(p);
    }
}

float ChartOpener::PulledFraction() const {
    if (!_chartTransform) return 0.0f;
    const float span = _originalChartPosition.y - _bottomOfScreen;
    // Hanging at 4 with the bottom at -6, a chart at 1 is pulled 0.3 of the way. A span of zero
    // counts as not pulled.
    return span != 0.0f ? (_originalChartPosition.y - _chartTransform->position().y) / span : 0.0f;
}

Vector3 ChartOpener::TouchToPosition(const STTouch& touch) const {
    return STTouch::RayOnPlane(touch.ToRay(InterfaceCamera()), _interactionPlane);
}

bool ChartOpener::ShouldReceiveTouch(const STTouchRef& touch) {
    if (!touch || touch->Used || touch->State != STTouchState::Press || _state != State::Normal || !handleCollider ||
        _panState || !InterfaceCamera() || _isMovedToBottom)
        return false;
    engine::RaycastHit hit;
    return handleCollider->Raycast(touch->ToRay(InterfaceCamera()), hit, 100.0f);
}

void ChartOpener::ReceiveTouch(const STTouchRef& touch) {
    auto ts = TouchSystem::Instance();
    if (!ts) return;
    // The state is retained for as long as the finger holds the handle. FixedTick gives it back
    // when the touch ends, and Destroy does so if the opener goes first.
    _panState = ts->AcquireRetainedTouchState<PanState>();
    _panState->Setup(touch, [this](const STTouch& t) { return TouchToPosition(t); });
    _smoothedPanSpeed = Vector3(0.0f);
}

void ChartOpener::MoveToTargetPosition(Vector3 target, bool clampPosition, bool makeSound, float dt) {
    if (!handleRigidBody || !_handleTransform) return;
    // Keeps a finger from dragging the handle above the chart's hanging height. The callers that
    // lift the handle off the screen pass false.
    if (clampPosition) target.y = std::min(target.y, _originalChartPosition.y);
    const Vector3 at = _handleTransform->position();
    // The pull grows with the distance to the target and acts on the handle alone; connector and
    // chart follow through their hinges. Two units away with the default force and dt 0.02 this is
    // 1280.
    handleRigidBody->AddForce(Vector3(target.x - at.x, target.y - at.y, 0.0f) * handleForce * dt);
    if (makeSound && chartRigidBody)
        _audioSpeedRef +=
            (std::abs(chartRigidBody->velocity().y) - _audioSpeedRef) * std::clamp(10.0f * dt, 0.0f, 1.0f);
}

void ChartOpener::RotateChart(float dt) {
    if (!_chartTransform || !_connectorTransform) return;
    // By default the allowed lean grows from 0 degrees at the bottom to 12 at ten units above it,
    // so the chart comes to lie straight as it lands. Five units up it is 6.
    const float aMax =
        angleClampingCurve.Evaluate(std::clamp(_chartTransform->position().y - _bottomOfScreen, 0.0f, 10.0f));
    Vector3 toConnector = _connectorTransform->position() - _chartTransform->position();
    toConnector.z = 0.0f;
    float wanted = 0.0f;
    if (glm::length(toConnector) > 1e-6f) {
        const Vector3 dir = glm::normalize(toConnector);
        const float angle = glm::degrees(std::acos(std::clamp(dir.y, -1.0f, 1.0f)));
        wanted = std::min(aMax, angle / 3.0f) * (toConnector.x >= 0.0f ? 1.0f : -1.0f);
    }
    const float k = std::clamp(chartRotationSpeed * dt, 0.0f, 1.0f);
    float z = engine::Quat::ToEuler(_chartTransform->rotation()).z;
    // Brings the angle into -180 to 180: 350 becomes -10. Otherwise the clamp below would throw a
    // slight lean to the left over to the right.
    if (z > 180.0f) z -= 360.0f;
    z = z + (0.0f - z) * k;
    z = z + (wanted - z) * k;
    z = std::clamp(z, -aMax, aMax);
    _chartTransform->SetRotation(engine::Quat::Euler(0.0f, 0.0f, z));
    for (size_t i = 0; i < chartDivisions.size(); ++i)
        if (chartDivisions[i])
            chartDivisions[i]->SetLocalRotation(
                engine::Quat::Euler(0.0f, 0.0f, z * chartAngleDivision.Evaluate(static_cast<float>(i))));
}

void ChartOpener::FixedTick() {
    if (!GameManager::Instance() || !_chartTransform || !chartRigidBody) return;
    const float dt = engine::Time::fixedDeltaTime();
    const float now = engine::Time::time();
    // 1. Lowered, back from the chart: it waits, then rises.
    if (_isMovedToBottom) {
        if (now - _moveToBottomStartTime > releaseDelay) {
            chartRigidBody->SetIsKinematic(false);
            _isMovedToBottom = false;
            if (AudioHub::general) AudioManager::PlayEffect(AudioHub::general->chartUp, 0.0f, -1.0f, -1.0f);
        }
        // While the chart waits lowered, the springs, hints, sounds and ambience below are all
        // skipped.
        return;
    }
    if (_state == State::Transitioning) {
        RotateChart(dt);
        const float d = _chartTransform->position().y - _bottomOfScreen;
        // The distance counts as at least 2, so the force does not fade out over the last stretch.
        if (handleRigidBody)
            handleRigidBody->AddForce(Vector3(0.0f, -1.0f, 0.0f) * downToBottomForce * dt * std::max(d, 2.0f));
        // The chart lies exactly at the bottom only after the branch below has pinned it there, so
        // the scene opens in a later step than the landing, and not before kMinDropTime.
        if (std::abs(d) <= 1e-5f && now - _chartAnimateDownPlayTime > kMinDropTime) {
            if (_sceneController) _sceneController->LoadPreparedScene(SceneController::kChartSceneName);
        } else if (d < 0.1f) {
            // The landing branch can run again in the steps until kMinDropTime is over; the body
            // is kinematic by then, so the thud sounds once.
            if (!chartRigidBody->isKinematic()) {
                if (AudioHub::general) AudioManager::PlayEffect(AudioHub::general->chartDownEnd, 0.0f, -1.0f, -1.0f);
                if (_pullSource) _pullSource->Stop();
            }
            chartRigidBody->SetIsKinematic(true);
            Vector3 p = _chartTransform->position();
            p.y = _bottomOfScreen;
            chartRigidBody->SetPosition(p);
            _chartTransform->SetPosition(p);
        }
    } else if (_panState) {
        _panState->Update();
        // Half the gap is closed in a step, so a single jumpy sample at the moment of lifting
        // counts for less in the drop decision.
        _smoothedPanSpeed += (_panState->GetSpeed() - _smoothedPanSpeed) * 0.5f;
        MoveToTargetPosition(_panState->CurrentTransformedPosition, true, true, dt);
        RotateChart(dt);
        if (_panState->IsEnded()) {
            const bool tapped = _panState->Touch && _panState->Touch->Tapped();
            if (ShouldDropOnRelease(tapped, _smoothedPanSpeed.y, PulledFraction())) AnimateDownChart(false);
            _panState->Unretain();
            _panState = nullptr;
        }
        _lastHandleHintTime = now;
        _isHandleHinting = true;
    } else {
        if (_inLab && _handleTransform) {
            const Vector3 at = _handleTransform->position();
            // A request to hide wins over the plant's height. Both targets lie above the screen's
            // top and hence are not clamped.
            if (_isHidingHandle) {
                MoveToTargetPosition({at.x, _topOfScreen + 4.0f, at.z}, false, false, dt);
            } else if (const float over = PlantTopOverAutoHide(); over > 0.0f) {
                // A plant grown tall enough to reach the handle: the handle rises out of its way.
                MoveToTargetPosition({at.x, _topOfScreen + over, at.z}, false, false, dt);
            }
        }
        const float interval = _isHandleHinting ? kFollowingHandleHintsInterval : kFirstHandleHintInterval;
        if (now - _lastHandleHintTime > interval && handleRigidBody) {
            _lastHandleHintTime = now;
            _isHandleHinting = true;
            handleRigidBody->AddTorque({0.0f, 0.0f, kHandleHintForce});
        }
        RotateChart(dt);
    }
    // 5. Back up towards the hanging place.
    if (_state == State::Normal) {
        const Vector3 way = _originalChartPosition - _chartTransform->position();
        const float distance = glm::length(way);
        if (distance > 1e-5f) {
            // While a finger holds the handle the spring pulls with a factor of 1 at most; once
            // free it is 4 times the distance. At 2 units that is 1 against 8.
            const float m = _panState ? std::min(distance, 1.0f) : 4.0f * distance;
            chartRigidBody->AddForce(way / distance * backToTopForce * dt * m);
        }
    }
    // 6. The pull loop.
    if (!_panState) _audioSpeedRef += (0.0f - _audioSpeedRef) * std::clamp(10.0f * dt, 0.0f, 1.0f);
    if (_audioSpeedRef > 0.01f && AudioHub::general) {
        // A smoothed speed of 5 gives v = 0.5 and a last argument of 1.0; from 10 upwards they
        // stay at 1 and 1.3.
        const float v = std::clamp(_audioSpeedRef / 10.0f, 0.0f, 1.0f);
        _loopingSource =
            AudioManager::PlayLoop(AudioHub::general->chartPullLoop, _loopingSource, 0.0f, v, 0.6f * v + 0.7f);
    }
    // 7. The lab's ambience fades as the chart comes down.
    if (_sceneController) {
        const float span = _originalChartPosition.y - _bottomOfScreen;
        _sceneController->SetAmbientVolume(
            span != 0.0f ? std::clamp((_chartTransform->position().y - _bottomOfScreen) / span, 0.0f, 1.0f) : 0.0f);
    }
}

void ChartOpener::LateTick() {
    if (!_chartTransform) return;
    Vector3 p = _chartTransform->position();
    // Physics can carry the chart past the bottom between steps, so it is set back here after the
    // frame's movement.
    if (p.y < _bottomOfScreen) {
        p.y = _bottomOfScreen;
        _chartTransform->SetPosition(p);
        if (chartRigidBody) chartRigidBody->SetPosition(p);
    }
}

void ChartOpener::AnimateDownChart(bool isEvolution) {
    if (!_sceneController) _sceneController = SceneController::Current();
    // A load already being prepared makes a second call do nothing, so a release and an evolution
    // cannot both start the drop.
    if (!_sceneController || _sceneController->IsPreparingSceneLoad()) return;
    _sceneController->PrepareSceneLoad();
    if (auto lab = LabController::Current()) lab->HideInterfaceForChart();
    gameObject()->SetActive(true);
    // Read by the chart scene's LateSetup, which then shows the new plant as a silhouette and
    // reveals it with a poof.
    ChartBetweenScenesData::openWithEvolvedPlant = isEvolution;
    _state = State::Transitioning;
    if (AudioHub::general) _pullSource = AudioManager::PlayEffect(AudioHub::general->chartDown, 0.0f, -1.0f, -1.0f);
    _chartAnimateDownPlayTime = engine::Time::time();
}

void ChartOpener::Destroy() {
    if (_panState) _panState->Unretain();
    _panState = nullptr;
    _sceneController = nullptr;
}

} // namespace Gruvio
