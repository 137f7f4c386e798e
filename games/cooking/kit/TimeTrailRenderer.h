// TimeTrailRenderer: a ribbon that follows its object and fades with the age of its points (the
// melting butter's streak in the pan). Points are kept newest first; the newest (the head) follows
// the object and a new point is fixed when the object has turned or moved far enough. A point
// older than lifeTime is dropped. Each point gives two vertices across the ribbon, at half the
// width along the point's local y, coloured and sized by its age through `colors` and `widths`.
// Past optimizeCount points the thresholds grow (coarser points on a long trail) for good.
//
// The ribbon's u runs from 0 at the newest point to 1 at the oldest; when all points have the same
// age (the two points of the first frame) every u is 0, never a division by zero.
//
// The ribbon is drawn by an object of its own, so that it stays in the world while its owner moves;
// it is hidden and its points dropped whenever the trail is switched off.
#pragma once

#include "games/cooking/Export.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace Brasko {

struct TrailPoint {
    float timeCreated = 0.0f;
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The ribbon of `points` (newest first) at game time `now`.
struct TrailRibbon {
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Color> colors;
    std::vector<engine::Vector2> uvs;
    std::vector<int> triangles;
};

// A table read at t (0 young ... 1 old): none gives `none`; one entry; two blend; more step through
// the entries; t is clamped to [0, 1].
GAMES_COOKING_API engine::Color TrailColorAt(const std::vector<engine::Color>& colors, float t);
GAMES_COOKING_API float TrailWidthAt(const std::vector<float>& widths, float t);

GAMES_COOKING_API TrailRibbon BuildTrailRibbon(const std::vector<TrailPoint>& points, float now, float lifeTimeRatio,
                                               const std::vector<engine::Color>& colors,
                                               const std::vector<float>& widths);

class GAMES_COOKING_API TimeTrailRenderer : public engine::Component {
public:
    engine::Ref<engine::Material> material;
    bool emit = true; // once false it stays false
    bool emittingDone = false;
    float lifeTime = 1.0f;
    float lifeTimeRatio = 1.0f;
    std::vector<engine::Color> colors;
    std::vector<float> widths;
    float maxAngle = 2.0f; // degrees
    float minVertexDistance = 0.1f;
    float maxVertexDistance = 1.0f;
    float optimizeAngleInterval = 0.1f;
    float optimizeDistanceInterval = 0.05f;
    int optimizeCount = 30;

    const std::vector<TrailPoint>& Points() const { return points; }
    const engine::Ref<engine::Mesh>& RibbonMesh() const { return mesh; }
    const engine::Ref<engine::GameObject>& RibbonObject() const { return trailObj; }

    void Start() override;
    void Update() override;
    // Switched off (or its object), the ribbon goes with it: it lives on an object of its own and
    // would otherwise stay on screen as it was. Switched on again, it starts afresh where it is.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // One frame's work at game time `now` (Update passes the engine's time).
    void Step(float now);

private:
    void InsertPoint(float now);
    void MoveHead(float now);

    engine::Ref<engine::GameObject> trailObj;
    engine::Ref<engine::Mesh> mesh;
    engine::Ref<engine::MeshRenderer> ribbonRenderer;
    engine::Ref<engine::Material> instanceMaterial;
    float accumulatedMovement = 0.0f;
    engine::Vector3 prevPosition{0.0f};
    std::vector<TrailPoint> points;
};

} // namespace Brasko
