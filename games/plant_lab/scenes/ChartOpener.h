// ChartOpener: the rolled-up chart hanging from the lab's top edge, seen through the interface
// camera: a chain of three bodies (the handle, a connector and the chart, hinged together) that a
// finger pulls down by the handle. A tap, a downward flick or a pull beyond 30 % of the way down
// (not moving up) drops the chart to the screen's bottom and opens "ChartScene" once it lies there
// and at least 0.8 s have passed; a weaker pull springs back to the hanging place. Back from the
// chart it starts lowered and rises after releaseDelay. It hides its handle above the screen while
// told to or while the plant stands tall enough to reach it, nudges the handle every 10 s (then 5 s)
// to invite a pull, plays the pull loop with the chart's speed and fades the lab's ambience as the
// chart comes down.
#pragma once

#include "games/plant_lab/Export.h"

#include "games/plant_lab/base/ITouchReceiver.h"
#include "games/plant_lab/base/IUpdateManaged.h"
#include "games/plant_lab/base/UpdateManagedBehaviour.h"
#include "games/plant_lab/kit/AudioLibrary.h"
#include "games/plant_lab/kit/PanState.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Camera;
class Collider;
class Rigidbody;
class Transform;
} // namespace engine

namespace Gruvio {

class SceneController;

class GAMES_PLANT_LAB_API ChartOpener : public UpdateManagedBehaviour,
                                        public ISetuppable,
                                        public IFixedTickable,
                                        public ILateTickable,
                                        public ITouchReceiver {
public:
    enum class State { Normal = 0, Transitioning = 1 };
    static constexpr float kDropFraction = 0.3f;
    static constexpr float kMinDropTime = 0.8f;

    int priortyLevel = 1;
    engine::Ref<engine::Collider> handleCollider;
    engine::Ref<engine::Rigidbody> handleRigidBody, connectorRigidBody, chartRigidBody;
    engine::Ref<engine::Transform> handleRootTransform;
    std::vector<engine::Ref<engine::Transform>> chartDivisions;
    engine::AnimationCurve chartAngleDivision = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);
    float backToTopForce = 16000.0f;
    float downToBottomForce = 20000.0f;
    float handleForce = 32000.0f;
    float chartRotationSpeed = 0.5f;
    engine::AnimationCurve angleClampingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 10.0f, 12.0f);
    float releaseDelay = 0.3f;
    float marginToBottom = 0.5f;

    // Whether a finger lifting with this speed after pulling this fraction of the way down drops
    // the chart (a tap always does).
    static bool ShouldDropOnRelease(bool tapped, float speedY, float pulledFraction);

    void Setup() override;
    int GetPriortyLevel() override { return priortyLevel; }
    void FixedTick() override;
    void LateTick() override;
    bool ShouldReceiveTouch(const STTouchRef& touch) override;
    void ReceiveTouch(const STTouchRef& touch) override;
    int GetTouchPriority() const override { return static_cast<int>(TouchPriority::Gui); }
    void AnimateDownChart(bool isEvolution);
    void HideHandle() { _isHidingHandle = true; }
    void ShowHandle() { _isHidingHandle = false; }
    bool isHidingHandle() const { return _isHidingHandle; }

    State state() const { return _state; }
    float PulledFraction() const;
    float hangingY() const { return _originalChartPosition.y; }
    float bottomOfScreen() const { return _bottomOfScreen; }
    bool isMovedToBottom() const { return _isMovedToBottom; }
    float dropStartTime() const { return _chartAnimateDownPlayTime; }
    bool holdsFinger() const { return static_cast<bool>(_panState); }
    float topOfScreen() const { return _topOfScreen; }
    float yToStartHandleAutoHide() const { return _yToStartHandleAutoHide; }

protected:
    void Destroy() override;

private:
    void MoveToTargetPosition(engine::Vector3 target, bool clampPosition, bool makeSound, float dt);
    // The height a plant's top may reach before the handle rises out of its way: nine tenths of the
    // room's height (never, without the lab's collisions).
    static float AutoHideHeight();
    // How far the current plant's top reaches above that height (0 when it does not, or without one).
    float PlantTopOverAutoHide() const;
    void RotateChart(float dt);
    engine::Vector3 TouchToPosition(const STTouch& touch) const;
    engine::Camera* InterfaceCamera() const;

    State _state = State::Normal;
    std::shared_ptr<PanState> _panState;
    engine::Vector3 _smoothedPanSpeed{0.0f};
    engine::Plane _interactionPlane;
    engine::Ref<SceneController> _sceneController;
    engine::Vector3 _originalChartPosition{0.0f};
    float _bottomOfScreen = 0.0f, _topOfScreen = 0.0f, _yToStartHandleAutoHide = 0.0f;
    bool _inLab = false;
    engine::Ref<engine::Transform> _chartTransform, _handleTransform, _connectorTransform;
    float _moveToBottomStartTime = 0.0f;
    bool _isMovedToBottom = false;
    bool _isHidingHandle = false;
    float _lastHandleHintTime = 0.0f;
    bool _isHandleHinting = false;
    float _audioSpeedRef = 0.0f;
    engine::Ref<SASource> _loopingSource, _pullSource;
    float _chartAnimateDownPlayTime = 0.0f;
};

} // namespace Gruvio
