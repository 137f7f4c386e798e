// PlaygroundSpline: the game's authored path, a chain of cubic Bezier curves held in the
// component's local space and evaluated in world space through a cached translation-rotation-scale
// matrix of its transform. The customers walk along them, the belt carries plates along one, meshes
// bend along them and clones are scattered over them.
//
// The parameter t runs 0 (start) to 1 (end), shared evenly among the curves (curve k of n covers
// [k / n, (k + 1) / n]), not by length. Below 0 it wraps once by +1 (t = -0.05 is the point at
// 0.95, also on an open spline); 1 and above give the end. `reverse` runs from the end, and
// `timeModulus` shifts by `timeOffset` and wraps modulo 1.
//
// Points: a spline of n curves holds 3n + 1 points; point 3k is node k, 3k + 1 and 3k + 2 the
// handles between node k and k + 1. A point may be bound to a scene transform (TransformNode).
//
// The matrix and the bound points are refreshed only by UpdateSpline (run once by the first
// evaluation, afterwards by whoever moves the spline): a moved spline keeps evaluating where it
// was until someone asks.
//
// A spline needs at least one curve (4 points). Check() says what is wrong with one that has
// fewer (or holds a number that is not one); such a spline evaluates at its transform's place, is
// 0 long, and its owners refuse it at set-up with that message.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace Maroki {

class PlaygroundSpline;

enum class BezierControlPointMode { Aligned = 0, Mirrored = 1, Free = 2 };
enum class SplineScaleMode { Local = 0, Lossy = 1 };
enum class SplineMode { Vector3 = 0, Transform = 1 };

// Bernstein-form Bezier curves; u is the parameter limited to [0, 1] except where said.
struct GAMES_SUSHI_API Bezier {
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                    float t);
    // Not limited: 2 (1 - t)(p1 - p0) + 2 t (p2 - p1).
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, float t);
    static engine::Vector3 GetPoint(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                    const engine::Vector3& p3, float t);
    static engine::Vector3 GetFirstDerivative(const engine::Vector3& p0, const engine::Vector3& p1,
                                              const engine::Vector3& p2, const engine::Vector3& p3, float t);
};

// Binds one point of a spline to a scene transform.
struct GAMES_SUSHI_API TransformNode {
    bool enabled = false;
    engine::Ref<engine::Transform> transform;
    bool isAvailable = false;
    engine::Vector3 position{0.0f};
    engine::Vector3 inversePosition{0.0f}; // position in the spline's local space
    engine::Vector3 previousPosition{0.0f};

    // Reads the bound transform (true) or marks the node unavailable (false).
    bool Update(const engine::Ref<engine::Transform>& splineTransform);
    bool IsAvailable() const { return enabled && isAvailable; }
    engine::Vector3 GetPosition() const { return position; }
    engine::Vector3 GetInvsersePosition() const { return inversePosition; }
    void SetPosition(const engine::Vector3& p);
    void Translate(const engine::Vector3& d);
    engine::Vector3 GetPositionDelta() const { return previousPosition - position; }
};

struct SplinePositionTime {
    engine::Vector3 position{0.0f};
    float time = 0.0f;
};

struct AxisConstraints {
    bool x = false, y = false, z = false;
};

// Extra data laid over stretches of a spline, addressed by its parameter.
class GAMES_SUSHI_API SplineExtension : public engine::Component {
public:
    SplineExtension() = default;
    SplineExtension(const SplineExtension& o) : engine::Component(o), spline(o.spline) {}

    engine::WeakRef<PlaygroundSpline> spline;

    // Sets the spline and registers with it.
    virtual void Init(const engine::Ref<PlaygroundSpline>& onSpline);
    // Recomputes what the extension derives from the spline (nothing here).
    virtual void RefreshFromSpline() {}
};

class GAMES_SUSHI_API PlaygroundSpline : public engine::Component {
public:
    PlaygroundSpline() = default;
    PlaygroundSpline(const PlaygroundSpline& o);

    using OnTriggerUpdateDelegate = std::function<void()>;

    // Authored.
    std::vector<engine::WeakRef<SplineExtension>> splineExtensions;
    bool hasSplineExtensions = false; // the list exists (made by the first registration)
    std::vector<engine::Vector3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;
    std::vector<TransformNode> transformNodes;
    bool reverse = false;
    bool timeModulus = false;
    float timeOffset = 0.0f;
    engine::Vector3 positionOffset{0.0f};
    engine::Ref<engine::Transform> splineTransform;
    engine::Matrix4x4 splineTransformMx{0.0f};
    float fixedVelocityOnNewNode = 0.5f;
    bool moveTransformsAsBeziers = false;
    bool exportWithNodeStructure = false;
    SplineScaleMode scaleMode = SplineScaleMode::Local;
    SplineMode splineMode = SplineMode::Vector3;
    AxisConstraints axisConstraints;
    // Subscribers of the update event (each with the handle it was added under).
    std::vector<std::pair<const void*, OnTriggerUpdateDelegate>> onTriggerUpdate;
    int lastChangeHash = 0;

    // Set by the matrix refresh.
    engine::Vector3 previousPosition{0.0f};
    engine::Quaternion previousRotation{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Vector3 previousScale{0.0f};
    bool isReady = false;
    bool _updated = false;

    // Empty when the spline can be evaluated; else why not (fewer than 4 points, a point that is
    // not a number, modes or transform nodes not matching the points).
    std::string Check() const;

    // Evaluation, world space.
    engine::Vector3 GetPoint(float t);
    engine::Vector3 GetVelocity(float t);
    engine::Vector3 GetDirection(float t, bool clampDirection);
    engine::Vector3 GetNormal(float t, bool clampDirection);
    float GetLength(int resolution);
    // The parameter of the nearest spline point: a coarse pass of 10 samples, then four passes of
    // precisionSteps around the best, each a ninth as wide. On an open spline the answer is limited
    // to [0, 1] (near the start the search can land slightly below 0, which would evaluate at the
    // far end); on a loop it wraps into [0, 1).
    float ClosestTimeFromPoint(const engine::Vector3& aP, int precisionSteps);
    engine::Vector3 ClosestPointFromPosition(const engine::Vector3& aP, int precisionSteps);
    SplinePositionTime ClosestSplinePositionAndTime(const engine::Vector3& aP, int precisionSteps);
    int NodeCount() const { return points.empty() ? 0 : (static_cast<int>(points.size()) - 1) / 3; }
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    static int GetNode(int k) { return 3 * k; }
    bool IsReady() const { return isReady; }
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    engine::Vector3 GetTransformPosition() const { return previousPosition; }
    engine::Quaternion GetTransformRotation() const { return previousRotation; }
    engine::Vector3 GetTransformScale() const { return previousScale; }

    // Updating.
    void UpdateSpline(bool triggerUpdateEvent);
    void SetMatrix(bool triggerUpdateEvent);
    void RegisterSplineChange();
    void TriggerUpdateEvent();
    // Adds the handler under `handle` unless a handler is already there under that handle.
    void AddDelegateIfNotAdded(const void* handle, OnTriggerUpdateDelegate handler);
    void RemoveDelegate(const void* handle);

    // Extensions.
    void RegisterSplineExtension(const engine::Ref<SplineExtension>& e);
    void UnregisterSplineExtension(const SplineExtension* e);
    void RefreshSplineExtensions();

    // Point access and authoring (index: a point index; nodeIndex: a node index).
    engine::Vector3 GetPointAt(int index) const;
    engine::Vector3 GetControlPoint(int index) const { return GetPointAt(index); }
    engine::Vector3 GetInversePoint(int index) const;
    engine::Vector3 GetPointWorldSpace(int index) const;
    void SetPoint(int index, const engine::Vector3& position);
    bool PointHasTransform(int index) const;
    void TranslatePoint(int index, const engine::Vector3& d);
    void TranslateSpline(const engine::Vector3& d);
    void SetPoints(const std::vector<engine::Vector3>& vectors);
    void SetControlPoint(int index, const engine::Vector3& point);
    void SetControlPoint(int index, const engine::Vector3& point, const engine::Vector3& offset) {
        SetControlPoint(index, point - offset);
    }
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    void EnforceMode(int index);
    void AddNode() { AddNode(NodeCount()); }
    void AddNode(int nodeIndex);
    void RemoveNode(int nodeIndex);
    void RemoveFirst() { RemoveNode(0); }
    void RemoveLast() { RemoveNode(NodeCount()); }
    void ReverseAllNodes();
    std::vector<engine::Vector3> ExportToVector3() const;
    void Reset();

    // Stores points (3n + 1 of them), one Aligned mode per node and unbound transform nodes.
    void SetAuthoredPoints(std::vector<engine::Vector3> localPoints, bool isLoop = false);

private:
    engine::Vector3 EvaluateLocal(float s, bool derivative) const;
    engine::Vector3 StoredToWorld(const engine::Vector3& local) const;
    float CPOB(const engine::Vector3& aP, float aStart, float aEnd, int aSteps);
    bool PointMayMove(int index) const;
    void AddDelta(int index, const engine::Vector3& delta);
    engine::Vector3 FallbackPoint() const;
    bool m_LoggedUnusable = false;
};

} // namespace Maroki
