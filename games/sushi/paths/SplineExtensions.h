// Extra data laid over stretches of a path, addressed by its parameter t:
//
//   SplineExtensionDirectionVector  direction keys at path times (a fixed vector, a look-at target
//                                   or an axis of the path), interpolated between keys; on a loop
//                                   the stretch after the last key runs on to the first
//   SplineExtensionTriggerArea      a stretch [startTime, endTime], optionally within a radius
//   SplineExtensionEventArea        a trigger area firing enter, update and exit for its agents
//   SplineExtensionValueCurve       a keyed curve laid over a stretch
//
// Direction keys are recomputed only by a setter or RefreshFromSpline. Interpolating an empty
// key list answers (0, 0, 0) and is logged once; Check names the fault for the set-up to refuse.
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/paths/Spline.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace Maroki {

enum class DirectionMode { Vector3 = 0, Transform = 1, Predefined = 2 };
enum class PredefinedDirectionModes { Forward = 0, Back = 1, Left = 2, Right = 3, Up = 4, Down = 5 };

struct GAMES_SUSHI_API DirectionVector {
    float time = 0.0f;
    engine::Vector3 direction{0, 0, 1};
    engine::Vector3 directionOffset{0.0f};
    engine::Vector3 cachedDirection{0, 0, 1};
    engine::Ref<engine::Transform> lookAtTransform;
    PredefinedDirectionModes predefinedDirectionMode = PredefinedDirectionModes::Forward;
    DirectionMode directionMode = DirectionMode::Vector3;

    DirectionVector() = default;
    DirectionVector(float atTime, const engine::Vector3& towards) : time(atTime), direction(towards) {}

    // Recomputes the direction from the target or the path's axes (false: nothing to compute).
    bool Update(PlaygroundSpline& spline);
};

class GAMES_SUSHI_API SplineExtensionDirectionVector : public SplineExtension {
public:
    SplineExtensionDirectionVector();
    SplineExtensionDirectionVector(const SplineExtensionDirectionVector& o)
        : SplineExtension(o), directionVectors(o.directionVectors) {}

    std::vector<DirectionVector> directionVectors;

    int DirectionVectorsCount() const { return static_cast<int>(directionVectors.size()); }
    void InsertDirectionVector(int index, const DirectionVector& key);
    void AddDirectionVector(float time, const engine::Vector3& direction);
    DirectionVector* GetDirectionVector(int index);
    std::vector<DirectionVector>& GetDirectionVectors() { return directionVectors; }
    void SetDirectionVector(int index, float time, const engine::Vector3& direction);
    void SetDirectionTransform(int index, float time, const engine::Ref<engine::Transform>& target);
    void SetPredefinedDirectionMode(int index, float time, PredefinedDirectionModes mode);
    void SetDirectionMode(int index, float time, DirectionMode mode);
    void RemoveDirectionVector(int index);
    void RefreshFromSpline() override;
    // The direction at t between the keys around it (not normalised).
    engine::Vector3 GetInterpolatedDirectionVector(float t);
    // Empty when the keys can be interpolated; else why not.
    std::string Check() const;

private:
    bool m_LoggedEmpty = false;
};

class GAMES_SUSHI_API SplineExtensionTriggerArea : public SplineExtension {
public:
    SplineExtensionTriggerArea() = default;
    SplineExtensionTriggerArea(const SplineExtensionTriggerArea& o)
        : SplineExtension(o), startTime(o.startTime), endTime(o.endTime), radius(o.radius), useRadius(o.useRadius) {}

    float startTime = 0.0f, endTime = 1.0f, radius = 1.0f;
    bool useRadius = true;

    bool IsWithinArea(float splineTime) const { return startTime <= splineTime && splineTime <= endTime; }
    float Evaluate(float splineTime) const;
    bool IsWithinArea(const engine::Vector3& worldPosition);
    float Evaluate(const engine::Vector3& worldPosition);
};

class GAMES_SUSHI_API SplineExtensionEventArea : public SplineExtensionTriggerArea {
public:
    using SplineExtensionEventAreaEvent = std::function<void(const engine::Ref<engine::GameObject>&, float)>;

    SplineExtensionEventArea() = default;
    SplineExtensionEventArea(const SplineExtensionEventArea& o)
        : SplineExtensionTriggerArea(o), eventTriggerAgents(o.eventTriggerAgents), onEnter(o.onEnter),
          onUpdate(o.onUpdate), onExit(o.onExit) {}

    std::vector<engine::Ref<engine::Transform>> eventTriggerAgents;
    SplineExtensionEventAreaEvent onEnter, onUpdate, onExit;
    std::vector<bool> _isInArea;

    void Start() override;
    void Update() override;
    void UpdateArea(bool init);

private:
    bool m_Started = false;
};

class GAMES_SUSHI_API SplineExtensionValueCurve : public SplineExtension {
public:
    SplineExtensionValueCurve();
    SplineExtensionValueCurve(const SplineExtensionValueCurve& o)
        : SplineExtension(o), valueCurve(o.valueCurve), startTime(o.startTime), endTime(o.endTime) {}

    engine::AnimationCurve valueCurve;
    float startTime = 0.0f, endTime = 1.0f;

    bool IsWithin(float splineTime) const { return startTime <= splineTime && splineTime <= endTime; }
    float Evaluate(float splineTime) const;
};

} // namespace Maroki
