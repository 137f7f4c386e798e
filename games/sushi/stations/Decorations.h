// The restaurant's and the loader's small self-driven set pieces. They are plain engine components,
// not masters: the engine wakes them, starts them and updates them once a frame, and they time
// themselves with the engine's frame time (not the root's clamped time). Angles are degrees.
//   BackgroundDoor       the door at the back of the restaurant, turned about its leaf's y axis
//                        along an open or a close curve; customers open and close it
//   MagicBackgroundWall  the back wall, whose two ends slide apart (and whose texture repeats more)
//                        behind the bench, and back together elsewhere
//   RotateObjects        turns by itself; asked to finish, it stops on its starting heading
//   SinRotateObject, SinRotateObjectInAxis   a prop swaying on a sine
//   SinUpdateMaterialFloat                   a material value pulsing on a sine
//   ScrollTexture        a texture sliding by a fixed speed, its offset kept within (-1, 1)
//   WindTrail            gusts drawn as a trail from a start point to its mirror point, waving,
//                        now and then looping
//   SetRenderQueue       gives its renderer's own material a render queue
// A "routine" here is a small state stepped from Update: a request cancels the running one and
// starts afresh from where the piece stands.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Renderer;
class TrailRenderer;
class Transform;
} // namespace engine

namespace Maroki {

class GAMES_SUSHI_API BackgroundDoor : public engine::Component {
public:
    BackgroundDoor() = default;
    BackgroundDoor(const BackgroundDoor& o)
        : engine::Component(o), openCurve(o.openCurve), openDuration(o.openDuration), closeCurve(o.closeCurve),
          closeDuration(o.closeDuration), openAngle(o.openAngle) {}

    engine::Ref<engine::Transform> door;
    engine::AnimationCurve openCurve;
    float openDuration = 0.0f;
    engine::AnimationCurve closeCurve;
    float closeDuration = 0.0f;
    float openAngle = 0.0f;
    // The restaurant's sound of the door (true: opening); only animated moves sound.
    std::function<void(bool open)> playDoorSound;

    void OpenCloseDoor(bool open, bool animate);
    void ToggleDoorState() { OpenCloseDoor(!_doorOpen, true); }
    bool IsDoorOpen() const { return _doorOpen; }
    bool IsDoorInMotion() const { return _doorInMotion; }
    float GetDoorOpenAmount() const { return _doorOpenAmount; }

    void Awake() override;
    void Update() override;

private:
    bool _doorOpen = false;
    bool _doorInMotion = false;
    float _doorOpenAmount = 0.0f;
    void Step();
    // The running routine, and the frame it took its first step in.
    const engine::AnimationCurve* _curve = nullptr;
    int _startFrame = -1;
    float _duration = 0.0f, _t = 0.0f;
    engine::Quaternion _from{1, 0, 0, 0};
};

class GAMES_SUSHI_API MagicBackgroundWall : public engine::Component {
public:
    MagicBackgroundWall() = default;
    MagicBackgroundWall(const MagicBackgroundWall& o)
        : engine::Component(o), tileWidth(o.tileWidth), extendAmount(o.extendAmount), extendDuration(o.extendDuration),
          extendCurve(o.extendCurve) {}

    engine::Ref<engine::Transform> leftJoint, rightJoint;
    float tileWidth = 1.0f;
    engine::Ref<engine::Renderer> wallRenderer;
    float extendAmount = 10.0f;
    float extendDuration = 1.0f;
    engine::AnimationCurve extendCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

    void ExtendWall(bool extend, bool animate);
    bool IsWallExtended() const { return _isWallExtended; }
    bool IsMoving() const { return _running; }
    float TileX() const;

    void Awake() override;
    void Update() override;

private:
    void Step();
    engine::Vector3 _leftStartPos{0.0f}, _rightStartPos{0.0f};
    float _wallDefaultTileX = 1.0f;
    bool _isWallExtended = false;
    bool _running = false;
    float _delay = 0.0f, _t = 0.0f;
    engine::Vector3 _fromLeft{0.0f}, _fromRight{0.0f}, _toLeft{0.0f}, _toRight{0.0f};
    float _fromTile = 1.0f, _toTile = 1.0f;
    int _startFrame = -1;
};

class GAMES_SUSHI_API RotateObjects : public engine::Component {
public:
    RotateObjects() = default;
    RotateObjects(const RotateObjects& o) : engine::Component(o), rotationAxis(o.rotationAxis), speed(o.speed) {}

    // Euler rates relative to speed, about the object's own axes.
    engine::Vector3 rotationAxis{0.0f, 1.0f, 0.0f};
    float speed = 90.0f;

    void FinishRotation() { _finishRotation = true; }
    bool finishing() const { return _finishRotation; }

    void Start() override;
    void Update() override;

private:
    engine::Quaternion _originalRotation{1, 0, 0, 0};
    bool _finishRotation = false;
};

class GAMES_SUSHI_API SinRotateObject : public engine::Component {
public:
    SinRotateObject() = default;
    SinRotateObject(const SinRotateObject& o)
        : engine::Component(o), randomStartTime(o.randomStartTime), moveSpeed(o.moveSpeed),
          rotationMagnitude(o.rotationMagnitude), rotateInAxis(o.rotateInAxis) {}

    bool randomStartTime = false;
    float moveSpeed = 1.0f;
    float rotationMagnitude = 45.0f;
    engine::Vector3 rotateInAxis{0.0f, 1.0f, 0.0f};

    void Start() override;
    void Update() override;

private:
    float _sinTime = 0.0f;
};

class GAMES_SUSHI_API SinRotateObjectInAxis : public engine::Component {
public:
    SinRotateObjectInAxis() = default;
    SinRotateObjectInAxis(const SinRotateObjectInAxis& o)
        : engine::Component(o), randomStartTime(o.randomStartTime), speedMultiplyer(o.speedMultiplyer),
          axisSpeed(o.axisSpeed), axisMagintude(o.axisMagintude) {}

    bool randomStartTime = false;
    float speedMultiplyer = 1.0f;
    engine::Vector3 axisSpeed{1.0f, 1.0f, 1.0f};
    engine::Vector3 axisMagintude{1.0f, 1.0f, 1.0f};

    void Start() override;
    void Update() override;

private:
    engine::Quaternion _initRot{1, 0, 0, 0};
    engine::Vector3 _axisSinTime{0.0f};
};

class GAMES_SUSHI_API SinUpdateMaterialFloat : public engine::Component {
public:
    SinUpdateMaterialFloat() = default;
    SinUpdateMaterialFloat(const SinUpdateMaterialFloat& o)
        : engine::Component(o), speed(o.speed), minMaxValues(o.minMaxValues), propertyName(o.propertyName) {}

    float speed = 1.0f;
    engine::Vector2 minMaxValues{0.0f, 0.0f};
    engine::Ref<engine::Renderer> renderer;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::string propertyName;

    // The value at a phase: halfway between the two at phase 0.
    static float ValueAt(engine::Vector2 minMax, float phase);

    void Start() override;
    void Update() override;

private:
    float _sinTime = 0.0f;
};

class GAMES_SUSHI_API ScrollTexture : public engine::Component {
public:
    ScrollTexture() = default;
    ScrollTexture(const ScrollTexture& o) : engine::Component(o), scrollSpeed(o.scrollSpeed) {}

    engine::Ref<engine::Renderer> rend;
    engine::Vector2 scrollSpeed{0.0f, 0.0f};

    // One step of an offset: past 1 either way it moves 1 back towards 0.
    static float Wrap(float offset);
    engine::Vector2 offset() const { return {_timeX, _timeY}; }

    void Start() override;
    void Update() override;

private:
    float _timeX = 0.0f, _timeY = 0.0f;
};

class GAMES_SUSHI_API WindTrail : public engine::Component {
public:
    WindTrail() = default;
    WindTrail(const WindTrail& o)
        : engine::Component(o), startPos(o.startPos), spred(o.spred), sinSpeed(o.sinSpeed),
          sinMagnitude(o.sinMagnitude), windDuration(o.windDuration), windRepeatWaitTime(o.windRepeatWaitTime),
          loopCurve(o.loopCurve), loopInterval(o.loopInterval), loopDuration(o.loopDuration) {}

    engine::Ref<engine::TrailRenderer> trail;
    engine::Vector3 startPos{0.0f};
    // x: across (along z), y: up (along y).
    engine::Vector2 spred{0.0f, 0.0f};
    float sinSpeed = 10.0f, sinMagnitude = 1.0f;
    engine::Vector2 windDuration{0.0f, 0.0f};
    engine::Vector2 windRepeatWaitTime{0.0f, 0.0f};
    engine::AnimationCurve loopCurve;
    engine::Vector2 loopInterval{0.0f, 0.0f};
    float loopDuration = 2.0f;

    engine::Vector3 endPos() const { return _endPos; }
    bool inGust() const { return _gustT >= 0.0f; }

    void Start() override;
    void Update() override;

private:
    void BeginGust();
    void StepGust(float dt);
    void StepLoop(float dt);
    float _trailWidth = 1.0f;
    engine::Vector3 _endPos{0.0f};
    // The gust: its line, its time (negative while pausing) and wave; the pause left.
    engine::Vector3 _from{0.0f}, _to{0.0f};
    float _gustDuration = 0.0f, _gustT = -1.0f, _wave = 0.0f, _pause = 0.0f;
    // The loop: the wait left, its time (negative while waiting).
    float _loopWait = 0.0f, _loopT = -1.0f;
};

class GAMES_SUSHI_API SetRenderQueue : public engine::Component {
public:
    SetRenderQueue() = default;
    SetRenderQueue(const SetRenderQueue& o) : engine::Component(o), renderQueue(o.renderQueue) {}
    int renderQueue = 0;
    void Start() override;
};

// The engine's registration of the pieces above.
GAMES_SUSHI_API void RegisterDecorations();

} // namespace Maroki
