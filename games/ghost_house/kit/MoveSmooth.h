// Touch-following movement: MoveSmooth aims at the finger (a little above it, by the same
// physical distance on every screen) and closes a fraction of the way at each physics step;
// TiltFromMove leans the object into its flight; ScaleOnTouch eases the scale to a goal;
// MoveToTransform places an object on a named one. Easing functions in the (t, b, c, d) form.
#pragma once

#include "games/ghost_house/Export.h"

#include "games/ghost_house/kit/VirtualTouch.h"

#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

namespace Wispen {

class GAMES_GHOST_HOUSE_API MoveSmooth {
public:
    enum class HorizontalDirection { RIGHT = 0, LEFT = 1 };

    MoveSmooth(engine::Transform* transform, float moveSpeed, float closeEnough, float onHoldOffsetMax,
               float onHoldOffsetMin, bool limitBounds);

    bool movementAllowed = true;
    std::function<void(engine::Vector3)> OnMovedToPos, OnMovedDelta;
    std::function<void(HorizontalDirection)> ChangedHorizontalDirectionDelegate;
    std::function<void()> OnDestinationKindOfReached;

    bool TryMove(const VirtualTouch::VTouchPtr& touch);
    void ForceMovePos(engine::Vector3 position, float newSpeed);
    void ForcePosition(engine::Vector3 position);
    void MoveLoop(float stepTime);
    float GetScreenAndHeightRelativeOffset() const;
    void SetMinX(float v) { minX = v; }
    void SetMaxX(float v) { maxX = v; }
    void SetMinY(float v) { minY = v; }
    void SetMaxY(float v) { maxY = v; }
    engine::Vector3 target() const { return moveToPos; }
    float moveSpeedDynamic = 0;
    float dpiOffSet = 0;

private:
    engine::Transform* myTransform;
    HorizontalDirection horizontalDirection = HorizontalDirection::RIGHT;
    float moveSpeed = 5;
    engine::Vector3 moveToPos{0.0f};
    float closeEnough;
    float screenBottom = 0, screenTop = 0;
    float onHoldOffsetMax, onHoldOffsetMin;
    float maxY = 0, minY = 0, maxX = 0, minX = 0;
    // Where the main camera stood when the bounds were taken: a camera panned sideways since (the
    // attic's, over its wider room) carries the side bounds along, so what it shows can be reached.
    float boundsCameraX = 0;
    bool limitBounds;
};

class GAMES_GHOST_HOUSE_API TiltFromMove {
public:
    TiltFromMove(engine::Transform* transform, float tiltSpeed = 5, float tiltMultiplier = 100, float tiltMax = 40)
        : myTransform(transform), tiltSpeed(tiltSpeed), tiltMultiplier(tiltMultiplier), tiltMax(tiltMax) {}
    void TiltSmooth(engine::Vector3 moveDiff);
    void TiltSmooth(float angle) {
        forceTilt = true;
        endAngle = angle;
    }
    void StopForceTilt() { forceTilt = false; }
    // One frame of the endless tilting (the owner calls it every frame).
    void TiltStep(float frameTime);
    float angle() const { return prevDiff; }
    float target() const { return endAngle; }

private:
    engine::Transform* myTransform;
    float tiltSpeed, tiltMultiplier, tiltMax;
    float prevDiff = 0;
    bool forceTilt = false;
    float endAngle = 0;
};

// The swoosh of a flight: volume and pitch follow the horizontal speed, changing by at most
// soundChangeSpeed per second, kept within their ranges. Without an audio source it is silent.
class GAMES_GHOST_HOUSE_API MovementSound {
public:
    MovementSound(engine::Transform* transform, float soundChangeSpeed, float volumeMultiplier,
                  engine::Vector2 volumeRange, engine::Vector2 pitchRange, float moveMultiplier,
                  engine::AudioSource* source);
    float pitchMultiplier = 1;
    void MoveSound(engine::Vector3 moveDiff, float stepTime);

private:
    float soundChangeSpeed, volumeMultiplier;
    engine::Vector2 volumeRange, pitchRange;
    float moveMultiplier;
    engine::AudioSource* moveAudioSource;
    float targetVolume = 0, targetPitch = 0;
};

class GAMES_GHOST_HOUSE_API ScaleOnTouch {
public:
    ScaleOnTouch(engine::Transform* transform, float scaleTime);
    void SetScale(engine::Vector3 goal) { goalScale = goal; }
    void ScaleLoop(float stepTime);

private:
    engine::Transform* myTransform;
    engine::Vector3 goalScale;
    float scaleTime;
};

class MoveToTransform {
public:
    explicit MoveToTransform(engine::Transform* transform, MoveSmooth* moveSmooth = nullptr)
        : myTransform(transform), moveSmooth(moveSmooth) {}
    void MoveToTransformOfName(const std::string& name);
    void MoveToGivenTransform(const engine::Transform& t);
    void MoveIt(engine::Vector3 position);

private:
    engine::Transform* myTransform;
    MoveSmooth* moveSmooth;
};

struct Ease {
    static constexpr double TWO_PI = 6.283185307179586;
    static constexpr double HALF_PI = 1.5707963267948966;
};
struct Linear : Ease {
    static double EaseNone(double t, double b, double c, double d) { return c * t / d + b; }
    static double EaseIn(double t, double b, double c, double d) { return c * t / d + b; }
    static double EaseOut(double t, double b, double c, double d) { return c * t / d + b; }
    static double EaseInOut(double t, double b, double c, double d) { return c * t / d + b; }
};
struct Cubic : Ease {
    static double EaseOut(double t, double b, double c, double d) {
        const double u = t / d - 1;
        return c * (u * u * u + 1) + b;
    }
};
struct Bezier {
    static engine::Vector3 Bezier3D(engine::Vector3 s, engine::Vector3 st, engine::Vector3 et, engine::Vector3 e,
                                    float t) {
        const float u = 1 - t;
        return s * (u * u * u) + st * (3 * u * u * t) + et * (3 * u * t * t) + e * (t * t * t);
    }
};

} // namespace Wispen
