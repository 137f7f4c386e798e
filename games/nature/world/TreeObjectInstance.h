// A tree: a plain record standing on one terrain segment with two circles in the collision index
// (its crown and its stem). It grows while the planting tool holds on it, shrinks and dies when it
// stays small or stands under water, falls when it is cut and offers perches to birds.
#pragma once

#include "games/nature/Export.h"

#include "games/nature/world/NatureObject.h"

#include <memory>
#include <vector>

namespace Feldra::Runtime::Nature {

struct TreeBrush;

// A bird as a tree sees it: told when its tree goes.
class TreeBird {
public:
    virtual ~TreeBird() = default;
    virtual void TreeDestroyed(class TreeObjectInstance* tree) = 0;
};

class GAMES_NATURE_API TreeObjectInstance : public NatureObjectInstance {
public:
    // The record of a tree at position; its crown and stem entries are registered to it.
    TreeObjectInstance(VegetationWorld* world, std::shared_ptr<NatureObject> masterObject, engine::Vector3 position,
                       engine::Quaternion rotation, CollisionKey crown, CollisionKey stem);

    // Size, scale and target at once, clamped into [0, MaxGrowth].
    void GrowTo(float growth);
    // One frame of the planting tool on the tree; true when this frame made it full-grown.
    bool Grow();
    // Starts the fall away along normal; false when it is already falling.
    bool CutDown(engine::Vector3 normal);
    // The frame's step; false when the tree is gone (died or fallen) and must be removed.
    bool Update() override;
    void UpdateTransform() override;
    ~TreeObjectInstance() override;
    // Leaves its segment, removes both circles, tells its birds; a second call does nothing.
    void Destroy() override;
    // Leaves the register with both keys and tells no one (the scene is being unloaded).
    void Forget() override;

    // Perches (local space, transforms of the tree applied by the helpers below).
    const BirdPlacement* SubscribeBirdInterest(TreeBird* bird);
    void UnsubscribeBirdInterest(TreeBird* bird);
    bool HasAvailableBirdPlacements() const;
    engine::Vector3 InverseTransformPoint(engine::Vector3 p) const;
    float GetBirdPlacementAltitude(engine::Vector3 p) const;
    engine::Quaternion InverseTransformRotation(engine::Quaternion q) const;

    bool IsDestroyed() const { return destroyed; }
    bool IsCutDown() const { return cutDown; }
    float CutDuration() const { return cutDuration; }
    engine::Vector3 PlantingPosition() const { return plantPos; }

    std::shared_ptr<NatureObject> MasterObject;
    float Growth = 0.25f;
    bool growFlag = false;
    float DeathLimit = 0.13f;
    float DegrowStrength = 1;
    float DegrowLimit = 0.65f;
    float DegrowDelay = 0.72f;
    float MaxGrowth = 1;
    const TreeBrush* OriginTreeBrush = nullptr;
    int Density = 0;
    float Fade = 1;
    float degrowTimer = 0;
    engine::Vector3 Offset{0, 0, 0};
    engine::Vector3 OrgRot{0, 0, 0};
    float targetGrowth = 0;
    float waterLevel = 0;
    CollisionKey StemCollsionRefPtr = 0;

private:
    std::vector<TreeBird*> birds;
    bool destroyed = false;
    float growPower = 0;
    bool cutDown = false;
    float cutTimer = 0;
    engine::Quaternion targetRot{1, 0, 0, 0};
    engine::Quaternion orgRot{1, 0, 0, 0};
    engine::Vector3 orgScale{1, 1, 1};
    float cutDuration = 0;
    engine::Vector3 orgPos{0, 0, 0};
    // The planting position, the tree's key among the trees by x and z (orgPos moves at a cut).
    engine::Vector3 plantPos{0, 0, 0};
    engine::Vector3 toPos{0, 0, 0};
    float prevFade = 1;
    std::vector<TreeBird*> usedPlacements;
};

} // namespace Feldra::Runtime::Nature
