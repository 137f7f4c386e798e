// The knife: a quick swipe across a table food cuts it in two along the swipe's line (the line on
// the tool's plane, carried into the food's own x-y). Both parts are foods of the same kind with
// their share of the mesh (the mesh slicer's halves, each re-centred on its own origin) and of the
// collider outline; they squash, fly apart and spin, the finger's trail streaks through the cut,
// bits of the food burst out and the food's cut sound plays. A slow drag cuts nothing. Parts too
// small to keep are thrown away, one food falls into at most the manager's number of pieces, and
// trash pieces riding on a food (a shell, a stem) fall off once their cuts are used up.
//
// The knife leans on the food manager for every piece it makes or ends, on the slicer for the mesh
// and on the hooks the scenes hand in for what lives above this floor (the play statistics).
//
// [SECTION] the gesture: OnTouchStart, OnTouchUpdate, OnTouchEnd, TryCut
// [SECTION] the cut's geometry: SliceHull, SliceHullPaths, MeshSlice, BuildMesh, SliceTrashFood
#pragma once

#include "games/sushi/Export.h"

#include "games/sushi/tools/Tool.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Mesh;
}

namespace Maroki {

class FoodInstance;
class FoodManager;
class SliceGroup;
class SlicingToolAudioController;

class GAMES_SUSHI_API SlicingTool : public Tool {
public:
    using HullPaths = std::vector<std::vector<engine::Vector2>>;

    // One split of an outline: the points on either side of the line (one array each, crossing
    // points on both) and the mean of each side's points.
    struct HullPathSliceResult {
        HullPaths hullPathsA, hullPathsB;
        engine::Vector2 hullPathsACenter{0.0f}, hullPathsBCenter{0.0f};
    };
    // One split of a mesh: the piece cut and the new one (none when the cut could not be made),
    // how far each part's vertices moved to centre it, and, for a root, its attached pieces by side.
    struct MeshSliceResult {
        FoodInstance* oldFoodInstance = nullptr;
        std::shared_ptr<FoodInstance> newFoodInstance;
        engine::Vector3 oldFoodInstanceOffset{0.0f}, newFoodInstanceOffset{0.0f};
        const std::vector<FoodInstance*>* oldFoodAttachments = nullptr;
        const std::vector<FoodInstance*>* newFoodAttachments = nullptr;
    };

    SlicingTool();
    SlicingTool(const SlicingTool& o);

    // A frame's swipe faster than this (squared world distance per second) cuts.
    static constexpr float kMinCutSpeed = 0.1f;
    // Two cuts are at least this many seconds apart.
    static constexpr float kCutInterval = 0.2f;
    // How far ahead of the finger the knife looks for a food.
    static constexpr float kCutReach = 0.3f;
    // A side test below this magnitude decides nothing.
    static constexpr float MIN_VALID_SIGN = 0.01f;

    // The tool curves of the game's curve hub: the swipe's strength and the trail's streak.
    engine::AnimationCurve cuttingSpeedToStrengthCurve;
    engine::AnimationCurve cutTrailReachTargetCurve;
    // The limits hub's sizes: a piece under any of them is thrown away.
    float minFoodArea = 0.1f;
    float minFoodMeshArea = 0.01f;
    float minFoodColliderSqrArea = 0.05f;
    // Told of every successful cut (the play statistics count them).
    std::function<void()> onCut;
    // The swoosh and the board's knock as the finger sweeps (none: silent); it sounds from the trail.
    engine::Ref<SlicingToolAudioController> audioController;

    void Init() override;
    bool IsInterestedInReceivingTouchFromStation(const STTouch&) override { return true; }
    void OnTouchStart(STTouch& touch) override;
    void OnTouchUpdate(STTouch& touch) override;
    void OnTouchEnd(STTouch& touch) override;
    void Tick() override;

    // One cut along the world segment (its whole line, really) through the first food a short ray
    // from its start meets.
    void TryCut(engine::Vector3 startCut, engine::Vector3 endCut, float normalizedSpeed, bool animateTrail);
    // Splits the piece along the world line; the new piece, or none.
    std::shared_ptr<FoodInstance> SliceFood(FoodInstance& foodInstance, engine::Vector3 startCut,
                                            engine::Vector3 sliceDirection);
    static engine::Plane SliceToPlane(engine::Vector3 startCut, engine::Vector3 endCut);
    // Throws a piece under the minimum sizes away; true when it did.
    bool CheckMinArea(FoodInstance* foodInstance, const engine::Plane& slicePlane, bool checkColliderArea);
    // Cuts the piece along the line and keeps only its upper part: the part kept, or none.
    std::shared_ptr<FoodInstance> ShortenFood(const std::shared_ptr<FoodInstance>& foodInstance,
                                              engine::Vector3 startCut, engine::Vector3 endCut);

    // [SECTION] the cut's geometry
    std::shared_ptr<FoodInstance> SliceHull(FoodInstance& foodInstance, engine::Vector2 localStart,
                                            engine::Vector2 localEnd);
    HullPathSliceResult SliceHullPaths(const HullPaths& hullPaths, const engine::Ray& ray);
    MeshSliceResult MeshSlice(FoodInstance& oldFoodInstance, engine::Vector3 localStart,
                              engine::Vector3 localSliceDirection);
    // Knocks a trash piece off once its cuts are used up; true when it did.
    bool SliceTrashFood(FoodInstance& attachmentFood, engine::Vector3 localStart, engine::Vector3 localEnd,
                        const engine::Matrix4x4& localToWorld);
    // The half's mesh, re-centred on its own origin (meshCenterOffset: how far it moved); none, the
    // offset untouched, when the half is not whole triangles of its own vertices.
    static engine::Ref<engine::Mesh> BuildMesh(SliceGroup& sliceGroup, engine::Vector2& meshCenterOffset);
    static bool ComputeMostSignificantProjection(engine::Vector3 a, engine::Vector3 b, const engine::Bounds& bounds);
    // (point - a) x (b - a) in x-y: the sign tells the side of the line from a to b.
    static float GetSide(engine::Vector2 point, engine::Vector2 rayA, engine::Vector2 rayB);
    static bool RayToSegmentIntersection(const engine::Ray& ray, engine::Vector2 a, engine::Vector2 b,
                                         engine::Vector2& point);
    static engine::Vector2 FindSlicePoint(const engine::Ray& ray, engine::Vector2 a, engine::Vector2 b);

    // What the last swipe frame measured and the trail's streak, for the scenes and their tests.
    float sliceSpeed() const { return _sliceSpeed; }
    bool slicedFromTouch() const { return _slicedFromTouch; }
    float lastCutTime() const { return _lastCutTime; }
    bool IsStreaking() const { return _sliceTrailAnimationTime >= 0.0f; }

private:
    void AfterCut(FoodInstance& oldPiece, FoodInstance& newPiece, engine::Vector3 startCut, engine::Vector3 d,
                  const engine::Plane& plane, float normalizedSpeed, bool animateTrail);
    // The touch's point on the plane the foods lie on (the tool's plane without one).
    engine::Vector3 WorldPoint(engine::Vector2 screen) const;
    // The table food a short 2-D ray from the origin along the direction meets first.
    FoodInstance* RaycastFood(engine::Vector3 origin, engine::Vector3 direction, float distance) const;
    void CompleteSide(FoodInstance& foodInstance, HullPaths& hullPaths, engine::Vector2 offset);

    float _lastCutTime = -1.0e9f;
    float _centerOffsetSign = 0.0f;
    bool _doCutFromFoodTouchDrag = false;
    std::vector<FoodInstance*> attachmentsSideA, attachmentsSideB;
    float _sliceSpeed = 0.0f;
    engine::Vector3 _sliceTrailStartPos{0.0f}, _sliceTrailTarget{0.0f};
    float _sliceTrailAnimationTime = -1.0f;
    float _sliceTrailAnimationDuration = 0.0f;
    bool _slicedFromTouch = false;
    std::vector<engine::Vector2> hullVertsA, hullVertsB;
};

} // namespace Maroki
