// Geometry from a path:
//
//   MeshFollowPath    repeats a base mesh along a path, bending every copy to it, and combines the
//                     copies into one mesh whose first UV runs along the path (x: the fraction of
//                     the path's length; y: from the base mesh's outline). It is an assembling tool:
//                     while the game plays it switches itself off when it first runs, and the
//                     mesh it built (Rebuild, called by whoever assembles the scene) is what shows.
//   PopulateOverPath  places clones of a template at even spacing over a stretch of a path, once,
//                     when it first runs.
//   CubicBezier       cubic Bezier evaluators for floats, 2- and 3-vectors, t not limited.
//
// A path that cannot be evaluated (Spline.h's Check) is refused: nothing is built and the fault is
// logged once. A rebuild makes at most 10,000 copies and a population at most 10,000 clones.
#pragma once

#include "games/sushi/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Mesh;
} // namespace engine

namespace Maroki {

class PlaygroundSpline;
class SplineExtensionValueCurve;

enum class MeshDistributionMode { SpatiallyDistributed = 0, TemporalDistributed = 1 };
enum class CloneRotationMode { None = 0, Direction = 1, Normal = 2 };

struct UVRemap {
    engine::Vector2 referencePoint{0.0f};
    float startOffset = 0.0f, endOffset = 0.0f;
    int mappingDimension = 0;
};

class GAMES_SUSHI_API MeshFollowPath : public engine::Component {
public:
    MeshFollowPath() = default;
    MeshFollowPath(const MeshFollowPath& o);

    static constexpr float MAX_CLAMPED_VALUE = 0.9999f;

    engine::Ref<engine::Mesh> baseMesh;
    engine::Ref<PlaygroundSpline> path;
    engine::Vector3 offset{0.0f};
    engine::Vector3 scale{1.0f};
    MeshDistributionMode distributionMode = MeshDistributionMode::SpatiallyDistributed;
    float temporalInterval = 0.1f;
    float spatialInterval = 0.1f;
    bool _initialized = false;
    bool _triggerUpdate = false;
    int _splineChangeHash = 0;

    void UpdateMesh() { _triggerUpdate = true; }
    void Init() {}
    // The parameter where the copy starting at `time` ends.
    float GetNextTime(float time);
    // Builds the combined mesh now and gives it to the mesh filter on this object (added when
    // missing); none (logged) when the path or the base mesh is missing or unusable.
    engine::Ref<engine::Mesh> Rebuild();
    // The start parameters of the copies the last rebuild made (for checks).
    const std::vector<float>& CopyStarts() const { return m_CopyStarts; }

    void Start() override;
    void Update() override;

private:
    engine::Matrix4x4 GetTRS(float t, float zScale);
    std::vector<float> m_CopyStarts;
};

class GAMES_SUSHI_API PopulateOverPath : public engine::Component {
public:
    PopulateOverPath() = default;
    PopulateOverPath(const PopulateOverPath& o);

    engine::Ref<PlaygroundSpline> spline;
    engine::Ref<SplineExtensionValueCurve> populationArea;
    engine::Ref<engine::GameObject> cloneObject;
    float spacing = 1.0f;
    engine::Vector3 offset{0.0f};
    engine::Vector3 normalOffset{0.0f};
    CloneRotationMode rotationMode = CloneRotationMode::None;

    // Places the clones (once; later calls do nothing); how many it placed.
    int Populate();
    void Start() override { Populate(); }

private:
    bool m_Done = false;
};

struct GAMES_SUSHI_API CubicBezier {
    static float CubicBezierEvaluator1D(float p0, float p1, float p2, float p3, float t);
    static engine::Vector2 CubicBezierEvaluator2D(const engine::Vector2& p0, const engine::Vector2& p1,
                                                  const engine::Vector2& p2, const engine::Vector2& p3, float t);
    static engine::Vector3 CubicBezierEvaluator3D(const engine::Vector3& p0, const engine::Vector3& p1,
                                                  const engine::Vector3& p2, const engine::Vector3& p3, float t);
};

struct CubicBezier1D {
    float p0 = 0, p1 = 0, p2 = 0, p3 = 0;
    engine::Vector4 p() const { return {p0, p1, p2, p3}; }
    float Evaluate(float t) const { return CubicBezier::CubicBezierEvaluator1D(p0, p1, p2, p3, t); }
};
struct CubicBezier2D {
    engine::Vector2 p0{0.0f}, p1{0.0f}, p2{0.0f}, p3{0.0f};
    engine::Vector2 Evaluate(float t) const { return CubicBezier::CubicBezierEvaluator2D(p0, p1, p2, p3, t); }
    float EvaluateX(float t) const { return Evaluate(t).x; }
    float EvaluateY(float t) const { return Evaluate(t).y; }
};
struct CubicBezier3D {
    engine::Vector3 p0{0.0f}, p1{0.0f}, p2{0.0f}, p3{0.0f};
    engine::Vector3 Evaluate(float t) const { return CubicBezier::CubicBezierEvaluator3D(p0, p1, p2, p3, t); }
};

} // namespace Maroki
